// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Twips (1/1440 inch) to logical pixels: the program lays out at 96 logical dots per
// inch, so 15 twips make one pixel. Qt scales logical pixels on HiDPI screens.

#include <QRect>
#include <cmath>

namespace tavirindo {

inline constexpr double kTwipsPorPixel = 1440.0 / 96.0;

constexpr int px(int twips)
{
    const double v = twips / kTwipsPorPixel;
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

constexpr int twips(int pixels) { return int(pixels * kTwipsPorPixel); }

// A rectangle given in twips, in logical pixels.
constexpr QRect pixeles(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

} // namespace tavirindo
