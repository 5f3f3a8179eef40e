// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Huella.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace tavirindo {

namespace {

QByteArray sha256De(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&archivo))
        return {};
    return hash.result();
}

} // namespace

Huella huellaDe(const QString &ruta)
{
    const QFileInfo info(ruta);
    // Only a regular file is opened: a pipe put in its place would wait for ever.
    if (!info.isFile())
        return {};
    Huella h {true, info.size(), info.lastModified().toUTC(), sha256De(ruta)};
    if (h.sha256.isEmpty())
        return {};
    return h;
}

bool cambioDesde(const Huella &antes, const QString &ruta)
{
    const QFileInfo info(ruta);
    if (!info.isFile())
        return false;
    if (!antes.existe)
        return true;
    if (info.size() != antes.tamano)
        return true;
    const QByteArray ahora = sha256De(ruta);
    return ahora.isEmpty() || ahora != antes.sha256;
}

} // namespace tavirindo
