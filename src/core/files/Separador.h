// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which character separates the columns of a delimited text.

#include <QChar>
#include <QStringView>

namespace tavirindo {

// The rule: a candidate (tab, then semicolon, then comma) is taken when at least half
// of the non-blank lines split into one same number of fields, two or more, with every
// quoted field ending at a separator or at the end of the line; the first candidate
// that does is used. When none does, the one that gives the most such lines of two
// fields or more is used (tab on a tie). Each candidate is one counting pass over the
// text; nothing of it is kept.
QChar elegirSeparador(QStringView texto);

} // namespace tavirindo
