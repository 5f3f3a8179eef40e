// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/EscritorTexto.h"

#include "core/files/Encabezado.h"
#include "core/files/Texto.h"

#include <QIODevice>

namespace tavirindo {

namespace {

QByteArray campo(const QString &texto)
{
    QString s = normalizarTexto(texto);
    for (QChar &c : s) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    // A text that starts with a quote would be read as a quoted field: it is quoted,
    // as the readers of tab text expect.
    if (s.startsWith(u'"'))
        s = u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return s.toUtf8();
}

} // namespace

bool escribirTexto(QIODevice &destino, const QList<Par> &pares)
{
    QByteArray bytes;
    // No header, as the flash-card programs expect; but a first pair that reads like one
    // ("Inglés", "Español") would be taken for it: then a header keeps it a pair.
    if (pares.size() > 1
        && esEncabezado({normalizarTexto(pares.at(0).termino), normalizarTexto(pares.at(0).definicion)},
                        {normalizarTexto(pares.at(1).termino), normalizarTexto(pares.at(1).definicion)}))
        bytes += QStringLiteral("Término\tDefinición\n").toUtf8();
    for (const Par &par : pares)
        bytes += campo(par.termino) + '\t' + campo(par.definicion) + '\n';
    return destino.write(bytes) == bytes.size();
}

} // namespace tavirindo
