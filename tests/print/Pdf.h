// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a PDF file says, through Poppler's command-line tools (pdftotext, pdfinfo,
// pdffonts, Debian's poppler-utils). Lengths are PostScript points, from the top left.

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

namespace pdf {

// The tools are installed (the tests skip without them).
bool hayPoppler();

int paginas(const QString &ruta);
QSizeF tamano(const QString &ruta); // of the first page

// The words of a page (1-based) as pdftotext -layout reads them, within recorte (the
// whole page when empty), compatibility-normalised (a ligature becomes its letters).
QStringList palabras(const QString &ruta, int pagina, const QRectF &recorte = {});

struct Palabra
{
    QString texto;
    QRectF caja;
};
// Every word of a page with its place.
QList<Palabra> cajas(const QString &ruta, int pagina);

struct FuentePdf
{
    QString nombre;
    bool incrustada = false;
};
QList<FuentePdf> fuentes(const QString &ruta);

// Where a text gives its words: split at white space and after hyphens and slashes (where
// a line may break), normalised as palabras() does.
QStringList separar(const QString &texto);

// The position of the first place where seguidas occur one after another in todas, from
// desde on; -1 if they do not.
qsizetype buscar(const QStringList &todas, const QStringList &seguidas, qsizetype desde = 0);

} // namespace pdf
