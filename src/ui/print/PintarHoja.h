// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One worksheet on paper: the caption, lines for the pupil's name and the date, then
// the terms numbered on the left and the definitions lettered on the right, each
// definition with an empty box for the number of its term.

#include "core/worksheet/Hoja.h"

namespace tavirindo {

class Lienzo;

// Starts on a new page. A row never breaks across pages: one that no longer fits goes
// to the next page, under the caption again.
void pintarHoja(Lienzo &lienzo, const Hoja &hoja);

} // namespace tavirindo
