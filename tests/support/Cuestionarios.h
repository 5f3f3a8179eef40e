// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quizzes the tests lean on, by their global index k.

namespace tavirindo::prueba {

inline constexpr int kHistoria1 = 27; // every definition takes one term
inline constexpr int kHistoria2 = 28;
inline constexpr int kMatematica1 = 41; // its definition "0" (row 8) takes every term, "1" (row 1) none
inline constexpr int kMiscelania28 = 81; // Emoticones I: its boxes in the emoticon fonts

} // namespace tavirindo::prueba
