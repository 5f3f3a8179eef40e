// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small file of a shared folder, read only when it is a regular file: opened without
// waiting and checked by what was opened, so that a pipe or a device put in its place
// cannot hang the reading. Nothing when it is not there, not a regular file, larger than
// maximo bytes or unreadable.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavirindo {

std::optional<QByteArray> leerArchivoComun(const QString &ruta, qint64 maximo);

} // namespace tavirindo
