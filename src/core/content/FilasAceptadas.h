// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

namespace tavirindo {

// The term rows (0-based, ascending) that one definition accepts: one, several, or none
// for a decoy. Every board, worksheet and writer holds the relation in this form; the
// quizzes' tables write it 1-based (AceptadasEnTabla) and are converted once, in AceptadasEnTabla::aceptadas().
using FilasAceptadas = QList<int>;

} // namespace tavirindo
