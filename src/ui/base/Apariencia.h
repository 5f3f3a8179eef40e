// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How each category is drawn: the colour behind its quiz windows, behind its quiz picker
// and on its button in the category picker, and the icon in those windows' title bars.

#include <QColor>
#include <QString>

namespace tavirindo {

struct Categoria;

QColor colorDe(const Categoria &cat);
QString iconoDe(const Categoria &cat); // a resource path without its extension

} // namespace tavirindo
