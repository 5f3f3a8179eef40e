// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results files: CSV as spreadsheets take it (UTF-8 with a byte-order mark, fields
// separated by semicolons, texts in double quotes with inner quotes doubled, CRLF), a
// header line, then one line per event. The ticked terms and each one's accepted
// definitions are JSON in their fields, so that no text can break their structure; files
// of the first layout joined them with line breaks, and are read too.

#include "core/files/CamposDelimitados.h"
#include "core/game/Anotador.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>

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
    Terminos, // JSON: ["term", ...]; first layout: line-separated
    Esperadas, // JSON: {"aceptan": [["definition", ...], ...], "pares": n}; first layout: line-separated
    Definicion,
    Resultado, // correcta, incorrecta, sin término
    Correctas,
    Respondidas,
    kCampos
};

// The byte-order mark and the header line: what every file starts with.
QByteArray comienzo();
enum class Disposicion { Ninguna, Lineas, Json };
class Campos;
// Which layout a header line (its fields) announces: Ninguna when it is no results file.
Disposicion disposicionDe(const Campos &cabecera);

// The structured fields, and back. pares: the board's pairs, 0 when not known.
QString campoDeTerminos(const QStringList &terminos);
QString campoDeEsperadas(const QList<QStringList> &aceptan, int pares);
QString campoDeEsperadas(const RespuestaDada &r);
struct Marcado
{
    QString termino;
    QStringList aceptan; // the definitions that accept it
    bool operator==(const Marcado &) const = default;
};
struct Marcados
{
    QList<Marcado> terminos; // in the board's row order, a term written twice twice
    int pares = 0;
};
Marcados leerMarcados(QByteArrayView terminos, QByteArrayView esperadas, Disposicion d);

// A name from the folder as it may be shown: no bidirectional controls or zero-width
// characters, no control characters, blanks simplified, at most kNombreMaximo characters,
// and never the start of a spreadsheet formula.
inline constexpr int kNombreMaximo = 80;
QString nombreLimpio(const QString &nombre);
// Any other text of the folder, to be drawn in a small place: the same, without the
// apostrophe, cut to maximo with an ellipsis.
QString textoVisible(const QString &texto, int maximo = kNombreMaximo);
// One line: the fields quoted where they are text, CRLF at the end.
QByteArray linea(const QStringList &campos);

// An answer's outcome as the files write it: "correcta", "incorrecta", "sin término".
QString textoDe(Veredicto veredicto);

// A date and time as the files write it, and back: milliseconds since the epoch (UTC)
// and the offset in seconds the writer had. False when it is not such a text.
QString fecha(const QDateTime &momento);
bool leerFecha(QByteArrayView texto, qint64 *msUtc, int *offset);

// A record's fields, unquoted: views into the text read where they can be (most fields),
// copies where doubled quotes had to be undone. Valid until the next record is read.
class Campos
{
public:
    qsizetype size() const { return lector_ ? lector_->size() : 0; }
    QByteArrayView operator[](qsizetype i) const { return (*lector_)[i]; }

private:
    friend bool leerFila(const char **p, const char *fin, Campos &campos);
    std::optional<LectorDeCampos<QByteArrayView>> lector_;
    const char *inicio_ = nullptr; // where the reader's text starts
    const char *siguiente_ = nullptr; // where it stands
    const char *fin_ = nullptr;
};

// Reads the record that starts at *p, up to fin, into campos and moves *p past it. False
// when the record has no line end before fin: a cut last line. A record keeps at most
// kCampos + 1 fields (one more says it had too many); the rest is passed over. What
// follows a closing quote is left out.
bool leerFila(const char **p, const char *fin, Campos &campos);

} // namespace tavirindo::resultados
