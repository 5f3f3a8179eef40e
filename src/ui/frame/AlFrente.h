// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which quiz the frame's own commands on "a quiz" (export, print a worksheet) act on.

class QMdiArea;

namespace tavirindo {

class Juego;

// The quiz whose window is in front (the area's current child window, when it is a quiz
// window); else the game's active quiz; 0 when there is neither.
int cuestionarioAlFrente(const QMdiArea *area, const Juego &juego);

} // namespace tavirindo
