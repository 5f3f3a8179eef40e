// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
// Checked by what was opened, not by the path, which can be swapped in between.
std::optional<QByteArray> leerArchivoComun(const QString &ruta, qint64 maximo)
{
    const QByteArray local = QFile::encodeName(ruta);
    // O_NOFOLLOW makes the open fail when the last part of the path is a link, and O_NONBLOCK lets
    // it return at once on a pipe with no writer, which the fstat check then refuses.
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct Cerrar
    {
        int fd;
        ~Cerrar() { ::close(fd); }
    } cerrar {fd};
    struct stat estado
    { };
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode) || estado.st_size > maximo)
        return std::nullopt;
    // One byte past the limit tells a file that grew since it was measured.
    QByteArray datos(maximo + 1, Qt::Uninitialized);
    // With maximo 100 the buffer holds 101 bytes; filling all 101 means the file grew after fstat,
    // and it is refused.
    if (!leerHastaElFin(fd, datos) || datos.size() > maximo)
        return std::nullopt;
    return datos;
}

bool leerHastaElFin(int fd, QByteArray &datos)
{
    qsizetype leidos = 0;
    // read may return fewer bytes than asked, so it loops: 0 ends the file, EINTR retries, and any
    // other error (EAGAIN too) fails. A 40-byte file in a 101-byte buffer ends cut to 40.
    while (leidos < datos.size()) {
        const ssize_t n = ::read(fd, datos.data() + leidos, size_t(datos.size() - leidos));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        leidos += n;
    }
    datos.truncate(leidos);
    return true;
}
#else
std::optional<QByteArray> leerArchivoComun(const QString &ruta, qint64 maximo)
{
    const QFileInfo info(ruta);
    // Checked by path here, and a link at the end is refused, as O_NOFOLLOW refuses it on Unix.
    if (info.isSymLink() || !info.isFile() || info.size() > maximo)
        return std::nullopt;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray datos = archivo.read(maximo + 1);
    if (archivo.error() != QFileDevice::NoError || datos.size() > maximo)
        return std::nullopt;
    return datos;
}
#endif

} // namespace tavirindo
