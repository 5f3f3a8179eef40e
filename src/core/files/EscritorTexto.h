// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a list as tab-separated text, what flash-card programs and sites import without
// asking: UTF-8 without a byte-order mark, one pair a line (term, a tab, definition),
// lines ended by LF, no header (unless the first pair
// would read as one). A tab or a line break inside a text becomes a space; a text that starts with a double
// quote is quoted (inner quotes doubled), so that it reads back as written.

#include "core/files/Par.h"

class QIODevice;

namespace tavirindo {

// False when the device refused to take the bytes.
bool escribirTexto(QIODevice &destino, const QList<Par> &pares);

} // namespace tavirindo
