// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/Papel.h"

#include <algorithm>
#include <array>

namespace tavirindo {

// The locale's territory is looked up in this list: Mexico or Chile give Letter, Spain gives A4,
// and a locale with no listed territory (such as the C locale) gives A4.
QPageSize::PageSizeId tamanoDePapel(const QLocale &locale)
{
    // CLDR's paper size data, the territories of US-Letter.
    static constexpr std::array kCarta {
            QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Belize,      QLocale::Chile,
            QLocale::Colombia,     QLocale::CostaRica,  QLocale::Guatemala, QLocale::Nicaragua,   QLocale::Panama,
            QLocale::PuertoRico,   QLocale::ElSalvador, QLocale::Venezuela, QLocale::Philippines,
    };
    // A linear search over the fourteen territories; std::find returns end() when the territory is
    // absent.
    const bool carta = std::find(kCarta.begin(), kCarta.end(), locale.territory()) != kCarta.end();
    return carta ? QPageSize::Letter : QPageSize::A4;
}

} // namespace tavirindo
