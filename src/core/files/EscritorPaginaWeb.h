// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A list as one web page that plays it: the page's markup, style and script (src/web/,
// compiled in) with the boards as JSON, all in one file that asks for nothing else. The
// page's Content-Security-Policy allows only its own script and style, by their digests.

#include "core/files/Tableros.h"

class QIODevice;

namespace tavirindo {

struct TableroDePagina
{
    TableroDeArchivo tablero;
    // Which quiz the pupil's answers belong to, as the class results name it.
    QString categoria;
    int numero = 0;
    QString huella;
};

// The boards as the page reads them: JSON in which no text can end the script element
// it sits in (<, >, & and the line separators written as \u escapes).
QByteArray datosDePagina(const QString &titulo, const QList<TableroDePagina> &tableros);

QByteArray paginaWeb(const QString &titulo, const QList<TableroDePagina> &tableros);
bool escribirPaginaWeb(QIODevice &destino, const QString &titulo, const QList<TableroDePagina> &tableros);

} // namespace tavirindo
