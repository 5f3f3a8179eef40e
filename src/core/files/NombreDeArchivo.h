// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file name made from a list's title, safe on every desktop system.

#include <QString>

namespace tavirindo {

// File systems count a name's length in bytes (255 on Linux, in UTF-8), not characters:
// the name made from a title leaves room in them for an extension (".kvtml"), a number
// that tells it from a name taken (" (12)") and the safe write's temporary suffix.
inline constexpr int kBytesDeNombre = 255 - 7 - 6 - 5; // the temporary ".XXXXXX", ".kvtml", " (99)"

// The title without the characters a file name may not hold (/ \ : * ? " < > | and
// control characters), without leading dots or trailing dots and spaces, at most 100
// characters and kBytesDeNombre bytes of UTF-8 (cut between characters, never inside
// one), never a device name of Windows ("CON", "LPT1"); "Cuestionario" when nothing is
// left. No extension.
QString nombreDeArchivoPara(const QString &titulo);

// A name in carpeta that no file takes yet: nombre + extension, else "nombre (2)" and
// on up to "nombre (99)", which is given even when taken. extension with its dot.
QString nombreLibre(const QString &carpeta, const QString &nombre, const QString &extension);

} // namespace tavirindo
