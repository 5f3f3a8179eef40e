// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a list as KVTML 2.0 with one identifier: each term is the text of
// translation 0 and its definition that translation's comment, the form the
// desktop's vocabulary programs read for a one-language list.

#include "core/files/Par.h"

class QIODevice;

namespace tavirindo {

// False when the device refused to take the bytes.
bool escribirKvtml(QIODevice &destino, const QString &titulo, const QList<Par> &pares);

} // namespace tavirindo
