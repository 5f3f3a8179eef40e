// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small disk of a test's own: a tmpfs mounted on a temporary folder, where the system
// lets the test mount one (as root, outside a locked-down container), unmounted when it
// goes. A test that needs a disk that fills up or refuses writes uses it, or skips with
// the reason it could not be had.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tavirindo::prueba {

class DiscoPequeno
{
public:
    // bytes: its size; soloLectura: mounted read-only (a locked medium).
    explicit DiscoPequeno(qint64 bytes, bool soloLectura = false)
    {
        if (!carpeta_.isValid()) {
            motivo_ = QStringLiteral("no temporary folder");
            return;
        }
        if (::geteuid() != 0) {
            motivo_ = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        const QByteArray donde = QFile::encodeName(carpeta_.path());
        const QByteArray opciones = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", donde.constData(), "tmpfs", soloLectura ? MS_RDONLY : 0, opciones.constData()) != 0) {
            motivo_ = QStringLiteral("mount(tmpfs) failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        montado_ = true;
    }
    ~DiscoPequeno()
    {
        if (montado_)
            ::umount2(QFile::encodeName(carpeta_.path()).constData(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno &) = delete;
    DiscoPequeno &operator=(const DiscoPequeno &) = delete;

    bool montado() const { return montado_; }
    QString motivo() const { return motivo_; }
    QString ruta(const QString &nombre) const { return carpeta_.filePath(nombre); }

    qint64 libres() const
    {
        struct statvfs s = {};
        if (::statvfs(QFile::encodeName(carpeta_.path()).constData(), &s) != 0)
            return -1;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
    }

    // Fills the disk with a file "relleno" until no more than quedan bytes are free.
    bool llenar(qint64 quedan)
    {
        QFile relleno(ruta(QStringLiteral("relleno")));
        if (!relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray bloque(4096, 'x');
        while (libres() > quedan)
            if (relleno.write(bloque) != bloque.size())
                break;
        return libres() <= quedan;
    }

private:
    QTemporaryDir carpeta_;
    bool montado_ = false;
    QString motivo_;
};

} // namespace tavirindo::prueba
