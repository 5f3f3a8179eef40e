// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The recovery copy of a list being edited: kept in a folder of its own while the
// editor is open, locked by the program that keeps it, so that a copy nobody holds at
// the next start was left by a program that stopped without saving it.

#include "core/files/Par.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace tavirindo {

struct CopiaDeRecuperacion
{
    QString titulo;
    QList<Par> filas; // every row, empty and half-written ones too
    QString ruta; // the file the list was opened from or saved to, or empty
};

QByteArray datosDeCopia(const CopiaDeRecuperacion &copia);
std::optional<CopiaDeRecuperacion> copiaDeDatos(const QByteArray &datos);

class Recuperacion
{
public:
    // The most a copy may take: every pair of the longest list, escaped, and room to
    // spare. Anything larger is no copy of ours.
    static constexpr qint64 kBytesMaximos = 16 * 1024 * 1024;

    // A new copy in carpeta (nothing written yet), locked for this program; null when
    // the folder cannot be made or written, and then porQue says why, in Spanish.
    static std::unique_ptr<Recuperacion> nueva(const QString &carpeta, QString *porQue = nullptr);
    // The copies in carpeta that no running program holds, oldest first, each now held
    // by this one.
    static std::vector<std::unique_ptr<Recuperacion>> huerfanas(const QString &carpeta);

    ~Recuperacion(); // lets go of the lock and leaves the copy where it is

    const QString &archivo() const { return archivo_; }
    // Read only from a regular file of at most kBytesMaximos, never waiting on what the
    // name points to (a pipe, a device); nothing when it is not a copy that can be read.
    std::optional<CopiaDeRecuperacion> leer() const;
    // A copy that cannot be read is set aside beside the others, renamed "….dañada" (no
    // longer taken for a copy), for whoever wants to look at it. Its new path, or empty
    // when it could not be renamed.
    QString apartar();
    // Written safely; the Spanish message when it failed.
    std::optional<QString> escribir(const CopiaDeRecuperacion &copia);
    // The list was saved or discarded: the copy goes.
    void quitar();

private:
    Recuperacion(QString archivo, std::unique_ptr<QLockFile> cerrojo);

    QString archivo_;
    std::unique_ptr<QLockFile> cerrojo_;
};

} // namespace tavirindo
