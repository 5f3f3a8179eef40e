// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file name made from a list's title, safe on every desktop system.

#include <QString>

namespace tavirindo {

// The title without the characters a file name may not hold (/ \ : * ? " < > | and
// control characters), without leading dots or trailing dots and spaces, at most 100
// characters, never a device name of Windows ("CON", "LPT1"); "Cuestionario" when
// nothing is left. No extension.
QString nombreDeArchivoPara(const QString &titulo);

} // namespace tavirindo
