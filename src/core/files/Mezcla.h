// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The order of a board's definitions: shuffled, but the same every time for the same
// file, so that a teacher who prints or describes a board sees what the class sees.

#include "core/files/Par.h"

#include <QList>

namespace tavirindo {

// A digest of every text of the list (title, terms, definitions), taken once per list,
// and from it the seed of each board: a long list has many boards.
QByteArray sha256De(const ListaDePares &lista);
quint64 semillaDe(const QByteArray &sha256, int tablero);

// A permutation of 0..n-1 drawn from the seed: Fisher-Yates over std::mt19937_64,
// both fixed by the C++ standard, so the order holds across compilers and Qt versions.
// Never the identity when n >= 2 (the definitions would line up with their terms).
QList<int> permutacion(int n, quint64 semilla);

} // namespace tavirindo
