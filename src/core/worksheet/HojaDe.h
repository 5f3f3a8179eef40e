// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet of a built-in quiz or of a board from a teacher's file.

#include "core/files/Tableros.h"
#include "core/worksheet/Hoja.h"

namespace tavirindo {

// A built-in quiz (k = 1..94): row i gives term i and definition i, each definition
// with the term rows its key accepts, and the fonts the record asks for.
Hoja hojaDe(int k);

// A file board: its terms in file order, its definitions in the board's own order.
Hoja hojaDe(const TableroDeArchivo &t);

// The booklet of a category (0..5, as catalogo::categorias()): its quizzes in the order
// of its menu, as the teacher finds them in the program.
QList<Hoja> hojasDeCategoria(int categoria);

} // namespace tavirindo
