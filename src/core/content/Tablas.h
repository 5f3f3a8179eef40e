// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Looking up a quiz's content record, and the rule that turns it into box
// rectangles (twips, relative to the quiz window's client area).

#include "core/content/Contenido.h"
#include "core/content/Unidades.h"

#include <vector>

namespace tavirindo {

struct RectTwips
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(const RectTwips &, const RectTwips &) = default;
};

constexpr QRect pixeles(const RectTwips &r) { return pixeles(r.left, r.top, r.width, r.height); }

struct Disposicion
{
    std::vector<RectTwips> terminos; // row order
    std::vector<RectTwips> definiciones; // row order
};

const ContenidoCuestionario &contenido(int k); // 1..94
Disposicion disponer(const ContenidoCuestionario &c);

// The fonts a record asks for, row by row (undefined = the window's standard font).
Fuente fuenteTermino(const ContenidoCuestionario &c, int fila); // fila 1-based
Fuente fuenteDefinicion(const ContenidoCuestionario &c, int fila); // fila 1-based

} // namespace tavirindo
