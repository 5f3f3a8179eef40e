// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/ArchivoComun.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavirindo {

std::optional<QByteArray> leerArchivoComun(const QString &ruta, qint64 maximo)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps open from blocking on a pipe with no writer; the file's type is then
    // checked on the opened descriptor by fstat, not on the path.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Closes the descriptor on every return below, the early ones included.
    struct Cerrar
    {
        int fd;
        ~Cerrar() { ::close(fd); }
    } cerrar {fd};
    struct stat estado {};
    if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode) || estado.st_size > maximo)
        return std::nullopt;
    // Up to the size seen: a file that grows while read is not followed.
    QByteArray datos(qsizetype(estado.st_size), Qt::Uninitialized);
    qsizetype leidos = 0;
    // A read may return fewer bytes than asked, so the loop goes on until the buffer is full, the
    // file ends, or an error other than an interrupted call.
    while (leidos < datos.size()) {
        const ssize_t n = ::read(fd, datos.data() + leidos, size_t(datos.size() - leidos));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        leidos += n;
    }
    // A file that shrank while read ends at what was read: 100 bytes seen and 60 read before the
    // end give 60.
    datos.truncate(leidos);
    return datos;
#else
    const QFileInfo info(ruta);
    // Here the type and size are checked by path before opening, and the read is capped at maximo.
    if (!info.isFile() || info.size() > maximo)
        return std::nullopt;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    return archivo.read(maximo);
#endif
}

} // namespace tavirindo
