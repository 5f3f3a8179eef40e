// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a file on disk holds more than a list of pairs, which saving a list over it
// would lose: a vocabulary file of another program with lessons, grades, pictures or
// more than two languages, or a spreadsheet with more than two columns.

#include <QString>

#include <optional>

namespace tavirindo {

// What would be lost, in a few words ("lecciones, notas de práctica"); nothing when the
// file holds pairs only, does not exist or cannot be read (the writing says why then).
std::optional<QString> loQueSePerderia(const QString &ruta);

// The sentence that refuses to save over such a file.
QString noSeReemplaza(const QString &nombre, const QString &queSePerderia);

} // namespace tavirindo
