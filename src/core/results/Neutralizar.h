// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text written into a results file, made safe for a spreadsheet: a cell that starts with
// = + - @, a tab or a line break is taken for a formula by the spreadsheets a teacher opens
// the results in, so such a text gets a leading apostrophe, which they show as text. A text
// that starts with an apostrophe gets one more, so that reading back (desneutralizado)
// gives exactly the text written. Names that could start so are refused where they are
// typed (problemaDeNombre); this catches what reaches a file some other way.

#include <QString>
#include <optional>

namespace tavirindo {

inline constexpr int kMaxNombreDeAlumno = 80;

bool pareceFormula(const QString &texto);
QString neutralizado(const QString &texto);
QString desneutralizado(const QString &texto);

// Why a pupil's name cannot be used, in a sentence for the player; nothing when it can.
std::optional<QString> problemaDeNombre(const QString &nombre);

} // namespace tavirindo
