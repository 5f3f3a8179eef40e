// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The limits a word list must keep: a board shows at most ten pairs, and a list
// larger than these is a mistake (the wrong file) rather than a quiz.

#include <QtGlobal>

namespace tavirindo::limites {

inline constexpr qint64 kBytesMaximos = 5 * 1024 * 1024; // 5 MB
inline constexpr int kCaracteresMaximos = 500; // per term or definition
inline constexpr int kParesMaximos = 1000;
inline constexpr int kParesMinimos = 2;
inline constexpr int kParesPorTablero = 10;
// Elements inside elements, counted from the one being read: a word list nests a few,
// and a file that nests hundreds is an attack on the reader, not a list.
inline constexpr int kProfundidadXmlMaxima = 64;

} // namespace tavirindo::limites
