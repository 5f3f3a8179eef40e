// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A test's own files, written and read back in one call.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavirindo::prueba {

// Writes datos as the whole of ruta, making its folder when missing; false when any of
// it could not be written.
inline bool escribir(const QString &ruta, const QByteArray &datos)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace tavirindo::prueba
