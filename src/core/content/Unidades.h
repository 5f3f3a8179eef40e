#pragma once
// Twips (1/1440 inch) to logical pixels: the program lays out at 96 logical dots per
// inch, so 15 twips make one pixel. Qt scales logical pixels on HiDPI screens.

#include <cmath>

namespace tavirindo {

inline constexpr double kTwipsPorPixel = 1440.0 / 96.0;

constexpr int px(int twips)
{
    const double v = twips / kTwipsPorPixel;
    return int(v < 0 ? v - 0.5 : v + 0.5);
}

constexpr int twips(int pixels) { return int(pixels * kTwipsPorPixel); }

} // namespace tavirindo
