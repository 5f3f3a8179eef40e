// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pupil's text as a spreadsheet cell that is never a formula: one that starts with
// = + - @, a tab or a control character gets an apostrophe in front.

#include <QString>

namespace tavirindo {

QString neutralizado(const QString &texto);

} // namespace tavirindo
