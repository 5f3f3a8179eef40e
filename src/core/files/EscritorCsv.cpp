// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/EscritorCsv.h"

#include "core/files/Encabezado.h"
#include "core/files/Texto.h"

#include <QIODevice>

namespace tavirindo {

QByteArray campoCsv(const QString &texto)
{
    QByteArray s = texto.toUtf8();
    s.replace('"', "\"\"");
    return '"' + s + '"';
}

namespace {

// A list's texts go out as the readers keep them.
QByteArray registro(const QString &primero, const QString &segundo)
{
    return campoCsv(normalizarTexto(primero)) + ';' + campoCsv(normalizarTexto(segundo)) + "\r\n";
}

} // namespace

bool escribirCsv(QIODevice &destino, const QList<Par> &pares, const QList<Idioma> &idiomas)
{
    // Names that read back as a header; others would become the first pair.
    const bool propios = idiomas.size() == 2
            && esEncabezado({normalizarTexto(idiomas.at(0).nombre), normalizarTexto(idiomas.at(1).nombre)}, {});
    // The byte-order mark tells a spreadsheet the text is UTF-8, not the old code page.
    QByteArray bytes = kBomUtf8.toByteArray()
            + (propios ? registro(idiomas.at(0).nombre, idiomas.at(1).nombre)
                       : registro(QStringLiteral("Término"), QStringLiteral("Definición")));
    for (const Par &par : pares)
        bytes += registro(par.termino, par.definicion);
    return destino.write(bytes) == bytes.size();
}

} // namespace tavirindo
