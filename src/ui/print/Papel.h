// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The paper a PDF is laid out on when no printer says otherwise.

#include <QLocale>
#include <QPageSize>

namespace tavirindo {

// Letter where the locale's territory uses it (the United States, Canada, Mexico, and the
// Latin American countries that use it, after Unicode's CLDR), A4 everywhere else.
QPageSize::PageSizeId tamanoDePapel(const QLocale &locale);

} // namespace tavirindo
