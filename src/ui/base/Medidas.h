// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What several windows share: where they open (outer rectangles in twips of the
// frame's client area) and their colours. One home for each.

#include "core/content/Tablas.h"

#include <QColor>

namespace tavirindo {

// A quiz window at its opening place and size.
inline constexpr RectTwips kLugarCuestionario {2200, 0, 7425, 9000};
// The feedback and results windows, frmMenú and the Astronomía picker.
inline constexpr RectTwips kLugarMarcador {3500, 2000, 4770, 3555};

// The category picker's surface and the hover colour of "Siguiente" and "Cerrar".
inline constexpr QColor kCian(0x00, 0xFF, 0xFF);
// The feedback and results windows.
inline constexpr QColor kAmarilloPalido(0xFF, 0xFF, 0xC0);

} // namespace tavirindo
