// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a printed worksheet back out of its PDF and holding it against the Hoja it
// came from. Each check gives an empty string when it holds, else what is wrong.

#include "core/worksheet/Hoja.h"

#include <QRectF>
#include <QStringList>

namespace comprobar {

// "3." and the term's words; "c)" and the definition's words; "c)" and its key.
QStringList termino(const tavirindo::Hoja &h, int i);
QStringList definicion(const tavirindo::Hoja &h, int j);
QStringList respuestaEsperada(const tavirindo::Hoja &h, int j);

// The x where the definitions' column begins on a sheet's page: left of its first
// letter's box, found by the word "a)" (the box itself holds no text).
double inicioDeDefiniciones(const QString &ruta, int pagina);

// The sheet printed on pages desde..hasta (1-based): every term in the left column and
// every definition in the right one, numbered and lettered, in order, each row whole
// on one page, nothing else between two of them.
QString hoja(const QString &ruta, int desde, int hasta, const tavirindo::Hoja &h);

// The key of a sheet in a list of words: the caption, then each letter with its numbers.
QString respuestasEn(const QStringList &palabras, const tavirindo::Hoja &h);

// Every word of every page at least margenPt from the paper's edges.
QString dentroDeLosMargenes(const QString &ruta, double margenPt);

} // namespace comprobar
