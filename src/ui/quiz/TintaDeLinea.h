// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the ink of a line of text can reach, from the glyph box of each of its
// characters: read from the font once per character and kept. A box's caption line
// drawn well inside its row needs no clip at the row's edges, and a clip there costs the
// painter a slow path for every glyph that touches an edge.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStringView>
#include <optional>

namespace tavirindo {

// The rectangle that holds every pixel of `linea` drawn in font `f` (measured by `fm`)
// with its pen starting at (0, 0) on the baseline, for a line whose advance is `ancho`.
// Nothing for a line with a character beyond Latin-1, whose ink this does not know.
std::optional<QRect> tintaDeLinea(const QFont &f, const QFontMetrics &fm, QStringView linea, int ancho);

} // namespace tavirindo
