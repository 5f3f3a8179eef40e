// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a file was when a list was read from it or saved to it, to notice that someone
// else (a colleague on a shared folder) changed it since: its size and a hash of its
// content. Its time is kept to be shown, not trusted: a copy or a backup touches it
// without a change, and two writes within one tick of the clock leave it as it was.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tavirindo {

struct Huella
{
    bool existe = false;
    qint64 tamano = -1;
    QDateTime modificado;
    QByteArray sha256; // SHA-256 of the content
};

// The file as it is now; a file that is missing, no regular file or unreadable gives a
// print that does not exist.
Huella huellaDe(const QString &ruta);

// Whether the file holds something else than it held when antes was taken. A file
// that is gone now has nothing to lose, and has not changed in that sense.
bool cambioDesde(const Huella &antes, const QString &ruta);

} // namespace tavirindo
