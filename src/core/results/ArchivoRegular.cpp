// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/ArchivoRegular.h"

#include "core/files/LecturaAcotada.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavirindo {

#ifdef Q_OS_UNIX

namespace {

// Whole seconds times 1000 plus the nanoseconds cut to milliseconds: 1700000000 s and 250000000 ns
// give 1700000000250.
qint64 msDe(const struct stat &e) { return qint64(e.st_mtim.tv_sec) * 1000 + e.st_mtim.tv_nsec / 1000000; }

} // namespace

ArchivoRegular leerRegular(const QString &ruta, qint64 maximo)
{
    ArchivoRegular a;
    // Checked by what was opened, not by the path, which can be swapped in between.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    // O_NOFOLLOW makes open fail with ELOOP on a symbolic link, which is reported as not a file;
    // any other failure counts as unreadable.
    if (fd < 0) {
        a.estado = errno == ELOOP ? ArchivoRegular::NoEsArchivo : ArchivoRegular::Ilegible;
        return a;
    }
    struct Cerrar
    {
        int fd;
        ~Cerrar() { ::close(fd); }
    } cerrar {fd};
    struct stat estado = {};
    // A failed fstat returns the default state, Ilegible, with no size or time.
    if (::fstat(fd, &estado) != 0)
        return a;
    if (!S_ISREG(estado.st_mode)) {
        a.estado = ArchivoRegular::NoEsArchivo;
        return a;
    }
    // Size and time are filled before the size check, so a Grande result still carries them.
    a.tamano = qint64(estado.st_size);
    a.ms = msDe(estado);
    if (a.tamano > maximo) {
        a.estado = ArchivoRegular::Grande;
        return a;
    }
    a.datos.resize(a.tamano); // up to the size seen: a file growing while read is not followed
    // On a failed read the partial bytes are dropped and the state stays Ilegible.
    if (!leerHastaElFin(fd, a.datos)) {
        a.datos.clear();
        return a;
    }
    a.estado = ArchivoRegular::Leido;
    return a;
}

Sello selloDe(const QString &ruta)
{
    struct stat e = {};
    // lstat describes a link itself, so a link gives regular false; a missing path gives the
    // default stamp with tamano -1.
    if (::lstat(QFile::encodeName(ruta).constData(), &e) != 0)
        return {};
    return {qint64(e.st_size), msDe(e), S_ISREG(e.st_mode)};
}

#else

ArchivoRegular leerRegular(const QString &ruta, qint64 maximo)
{
    ArchivoRegular a;
    const QFileInfo info(ruta);
    // With no descriptor to check, links and anything but a regular file are refused by path.
    if (info.isSymLink() || !info.isFile()) {
        a.estado = ArchivoRegular::NoEsArchivo;
        return a;
    }
    a.tamano = info.size();
    a.ms = info.lastModified().toMSecsSinceEpoch();
    if (a.tamano > maximo) {
        a.estado = ArchivoRegular::Grande;
        return a;
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return a;
    // At most the size seen is read; a read error leaves the state Ilegible.
    a.datos = f.read(a.tamano);
    a.estado = f.error() == QFileDevice::NoError ? ArchivoRegular::Leido : ArchivoRegular::Ilegible;
    return a;
}

Sello selloDe(const QString &ruta)
{
    const QFileInfo info(ruta);
    // exists() follows a link but isSymLink() does not, so a dangling link still gets a stamp,
    // with regular false.
    if (!info.exists() && !info.isSymLink())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch(), info.isFile() && !info.isSymLink()};
}

#endif

} // namespace tavirindo
