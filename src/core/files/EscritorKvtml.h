// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a list as KVTML 2.0 the way the desktop's vocabulary programs lay out a list
// of two columns: two identifiers, and each pair one entry whose translation 0 is the
// term and translation 1 the definition. The identifiers carry the list's own column
// names and locales when it came with them, else "Término" and "Definición" in the
// program's language; a list that came in one lesson is written in that lesson.

#include "core/files/Par.h"

class QIODevice;

namespace tavirindo {

// The program's language, for columns that name none.
inline constexpr QStringView kLocalePropio = u"es";

// False when the device refused to take the bytes.
bool escribirKvtml(QIODevice &destino, const ListaDePares &lista);
bool escribirKvtml(QIODevice &destino, const QString &titulo, const QList<Par> &pares);

} // namespace tavirindo
