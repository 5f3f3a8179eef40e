// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results files: CSV as spreadsheets take it (UTF-8 with a byte-order mark, fields
// separated by semicolons, texts in double quotes with inner quotes doubled, CRLF), a
// header line, then one line per event. Many terms or definitions in one field are
// separated by line breaks, which stay inside the quotes.

#include "core/game/Anotador.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QVarLengthArray>

namespace tavirindo::resultados {

enum Campo {
    Fecha, // ISO 8601 with the offset from UTC
    Sesion,
    Alumno,
    Equipo,
    Evento, // inicio, respuesta, reinicio, fin
    Categoria,
    Numero,
    Titulo,
    Huella,
    Terminos,
    Esperadas, // for each ticked term, the definitions that accept it
    Definicion,
    Resultado, // correcta, incorrecta, sin término
    Correctas,
    Respondidas,
    kCampos
};

// The byte-order mark and the header line: what every file starts with.
QByteArray comienzo();
// One line: the fields quoted where they are text, CRLF at the end.
QByteArray linea(const QStringList &campos);

// An answer's outcome as the files write it: "correcta", "incorrecta", "sin término".
QString textoDe(Veredicto veredicto);

// A date and time as the files write it, and back: milliseconds since the epoch (UTC)
// and the offset in seconds the writer had. False when it is not such a text.
QString fecha(const QDateTime &momento);
bool leerFecha(QByteArrayView texto, qint64 *msUtc, int *offset);

// A record's fields, unquoted: views into the text read where they can be (most fields),
// copies where doubled quotes had to be undone. Valid while that text is.
class Campos
{
public:
    qsizetype size() const { return vistas_.size(); }
    QByteArrayView operator[](qsizetype i) const { return vistas_[i]; }
    void clear() { vistas_.clear(); }

private:
    friend bool leerRegistro(const char **p, const char *fin, Campos &campos);
    QVarLengthArray<QByteArrayView, kCampos> vistas_;
    QVarLengthArray<QByteArray, kCampos> copias_;
};

// Reads the record that starts at *p, up to fin, into campos and moves *p past it. False
// when the record has no line end before fin: a cut last line.
bool leerRegistro(const char **p, const char *fin, Campos &campos);

} // namespace tavirindo::resultados
