// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/EscritorCsv.h"

#include "core/files/Texto.h"

#include <QIODevice>

namespace tavirindo {

namespace {

QByteArray campo(const QString &texto)
{
    QString entre = normalizarTexto(texto);
    entre.replace(u'"', QStringLiteral("\"\""));
    return '"' + entre.toUtf8() + '"';
}

QByteArray registro(const QString &primero, const QString &segundo)
{
    return campo(primero) + ';' + campo(segundo) + "\r\n";
}

} // namespace

bool escribirCsv(QIODevice &destino, const QList<Par> &pares)
{
    // The byte-order mark tells a spreadsheet the text is UTF-8, not the old code page.
    QByteArray bytes = "\xEF\xBB\xBF" + registro(QStringLiteral("Término"), QStringLiteral("Definición"));
    for (const Par &par : pares)
        bytes += registro(par.termino, par.definicion);
    return destino.write(bytes) == bytes.size();
}

} // namespace tavirindo
