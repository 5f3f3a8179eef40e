// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a category looks: the colour of its quiz windows, its picker and its button in
// frmMenú, and the icon in their title bars.

#include <QColor>
#include <QString>

namespace tavirindo {

struct Categoria;

QColor colorDe(const Categoria &cat);
QString iconoDe(const Categoria &cat); // a resource path without its extension

} // namespace tavirindo
