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
    // A new copy in carpeta (nothing written yet), locked for this program; null when
    // the folder cannot be made.
    static std::unique_ptr<Recuperacion> nueva(const QString &carpeta);
    // The copies in carpeta that no running program holds, oldest first, each now held
    // by this one.
    static std::vector<std::unique_ptr<Recuperacion>> huerfanas(const QString &carpeta);

    ~Recuperacion(); // lets go of the lock and leaves the copy where it is

    const QString &archivo() const { return archivo_; }
    std::optional<CopiaDeRecuperacion> leer() const;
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
