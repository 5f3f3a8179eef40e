// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a list as CSV: UTF-8 without BOM, a header line "Término","Definición",
// comma-separated, every field in double quotes with inner quotes doubled (RFC 4180),
// each record ended by CRLF. Line breaks inside a text stay inside its quotes as LF.

#include "core/files/Par.h"

class QIODevice;

namespace tavirindo {

// False when the device refused to take the bytes.
bool escribirCsv(QIODevice &destino, const QList<Par> &pares);

} // namespace tavirindo
