// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What saving a list over a file would lose, from what its reader left out: notes and
// extra columns of a spreadsheet, comments, lessons, grades, pictures and further
// languages of a vocabulary file. A list of pairs (half-written ones too, which the
// editor shows as rows) loses nothing.

#include "core/files/Par.h"

#include <optional>

namespace tavirindo {

// In plain words, most first: "2 líneas con un solo dato (notas o encabezados), las
// lecciones"; empty when nothing was left out.
QString describirOmisiones(const QMap<Omision, int> &omitido);

// What saving over ruta would lose, in plain words; nothing when the file does not exist,
// holds a list only, or is a list broken beyond reading (the teacher chose to replace it).
std::optional<QString> loQueSePerderia(const QString &ruta);

// The sentence that refuses to save over such a file.
QString noSeReemplaza(const QString &nombre, const QString &queSePerderia);

} // namespace tavirindo
