// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads every results file of a folder into one list of answers. A file is read again
// only when its size or time changed; a cut last line and a line that is not a record
// are left aside; a file that cannot be read is counted. Texts are kept once each, by
// number, so that a school year of answers stays small. Not for two threads at once:
// one reading at a time, then its result is the caller's.

#include "core/game/Anotador.h"
#include "core/results/Numeracion.h"

#include <QHash>
#include <QList>
#include <vector>

namespace tavirindo {

struct RespuestaLeida
{
    qint64 msUtc = 0;
    qint32 offset = 0; // the writer's offset from UTC, in seconds
    quint32 alumno = 0; // indices into Clase::textos
    quint32 cuestionario = 0; // the quiz's key: category, number and fingerprint
    quint32 titulo = 0;
    quint32 terminos = 0; // line-separated
    quint32 esperadas = 0; // line-separated, one per term
    quint32 definicion = 0;
    Veredicto veredicto = Veredicto::SinTermino;
};

struct Clase
{
    QList<QByteArray> textos; // UTF-8
    QList<RespuestaLeida> respuestas; // file by file, each in its order
    int archivos = 0;
    int ilegibles = 0; // files that could not be read
    quint64 version = 0; // the same from one reading to the next while nothing changed
    QString texto(quint32 i) const { return QString::fromUtf8(textos.at(i)); }
};

class LectorDeCarpeta
{
public:
    LectorDeCarpeta();
    Clase leer(const QString &carpeta);
    // How many files the last reading had to read (not kept from before).
    int leidosUltimaVez() const { return leidos_; }

private:
    struct Entrada
    {
        qint64 tamano = -1;
        qint64 ms = 0;
        bool legible = false;
        std::vector<RespuestaLeida> respuestas;
    };

    QString carpeta_;
    QHash<QString, Entrada> cache_;
    QList<QByteArray> textos_; // every text met, numbered by numeracion_
    Numeracion numeracion_;
    QList<RespuestaLeida> todas_; // their answers, kept while nothing changes
    quint64 version_ = 0;
    int leidos_ = 0;
};

} // namespace tavirindo
