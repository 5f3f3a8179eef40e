// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A list made in the program played as the editor's «Probar» plays one: its boards join
// the game as quizzes of their own, through the same open guard.

#include "core/files/Par.h"

#include <QList>

namespace tavirindo {

class Juego;

// Lays the list out as boards ("Title (1 de N)"), puts them in place of the boards of
// an earlier opening (anteriores: their k; those left over are put away) and opens the
// first as the active quiz. Returns the k of each board.
QList<int> abrirTableros(Juego &juego, const ListaDePares &lista, const QList<int> &anteriores);

} // namespace tavirindo
