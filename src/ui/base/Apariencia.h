// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How each category is drawn: the colour behind its quiz windows, behind its quiz picker
// and on its button in the category picker, and the icon in those windows' title bars.

#include <QColor>
#include <QString>

class QWidget;

namespace tavirindo {

struct Categoria;

QColor colorDe(const Categoria &cat);
QString iconoDe(const Categoria &cat); // a resource path without its extension

// Gives a window's surface a colour of its own (its Window role) and, with
// it, the style's own light palette for everything else: a text colour chosen by the
// desktop (white on a dark theme) would not show on these light colours.
void ponerColorPropio(QWidget *superficie, const QColor &color);

} // namespace tavirindo
