// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file of the class folder, read as what it is when opened: only a regular file, never
// through a link, without waiting (a pipe or a device would never answer), no larger
// than asked, and only up to the size it had when opened (a file that keeps growing is
// read as it was then). Every pupil can write in that folder.

#include <QByteArray>
#include <QString>

namespace tavirindo {

struct ArchivoRegular
{
    enum Estado { Leido, NoEsArchivo, Grande, Ilegible };
    Estado estado = Ilegible;
    QByteArray datos;
    qint64 tamano = -1; // as opened
    qint64 ms = 0; // its modification time, milliseconds since the epoch
};

ArchivoRegular leerRegular(const QString &ruta, qint64 maximo);

// A file's size and modification time without following a link; tamano -1 when there is
// no such file.
struct Sello
{
    qint64 tamano = -1;
    qint64 ms = 0;
    bool regular = false;
    bool operator==(const Sello &) const = default;
};
Sello selloDe(const QString &ruta);

} // namespace tavirindo
