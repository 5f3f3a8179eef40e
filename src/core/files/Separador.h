// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which character separates the columns of a delimited text.

#include <QChar>
#include <QStringView>

namespace tavirindo {

// The rule: a candidate (tab, then semicolon, then comma) is consistent when at least
// half of the non-blank lines split into one same number of fields, two or more, not
// counting lines where a quoted field goes on past its closing quote. The first
// consistent candidate that leaves no such loose quote is used; else the first
// consistent one; when none is, the one that gives the most lines of two fields or
// more (tab on a tie). Each candidate is one counting pass over the
// text; nothing of it is kept.
QChar elegirSeparador(QStringView texto);

} // namespace tavirindo
