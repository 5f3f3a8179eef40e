// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The median of a benchmark's samples: the middle one, or the mean of the two middle
// ones; 0 for none. Other work on the machine only ever adds time, so a median says more
// than a mean.

#include <algorithm>
#include <cstddef>

template<typename Lista>
double mediana(Lista v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto n = std::size_t(v.size());
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
}
