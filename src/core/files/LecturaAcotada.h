// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bytes of a small file (a recovery copy, a kept answer, the class list of a shared
// folder), read only when the name is a regular file, without following a link at its end
// and without waiting on whatever it is: a pipe, a device or a kernel file left there is
// refused, not waited on. The reading itself waits on the disk: never on the window's thread.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavirindo {

// Nothing when ruta is not a regular file, is larger than maximo bytes, or cannot be read.
std::optional<QByteArray> leerArchivoComun(const QString &ruta, qint64 maximo);

#ifdef Q_OS_UNIX
// Reads the open file fd into datos, at most datos.size() bytes, until its end; datos is
// cut to the bytes read. False when reading fails. Every reader of a file opened by
// descriptor (checked with fstat) reads through here.
bool leerHastaElFin(int fd, QByteArray &datos);
#endif

} // namespace tavirindo
