// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/AjustesDeAprendizaje.h"

#include "core/results/Ajustes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tavirindo::ajustes {

namespace {
const QString kClave = QString::fromLatin1(kMostrarRespuesta);
} // namespace

// The school's files are tried in the order given, and the first regular file that holds the key
// decides, marked as the school's; only when none holds it is the user's file read.
AjusteDeRespuesta leerMostrarRespuesta(const QString &usuario, const QStringList &sistema)
{
    for (const QString &ruta : sistema) {
        if (!QFileInfo(ruta).isFile())
            continue;
        const QSettings escuela(ruta, QSettings::IniFormat);
        if (escuela.contains(kClave))
            return {escuela.value(kClave).toBool(), true};
    }
    // With no user's file, the struct's defaults stand: the answer is shown, and not as the
    // school's setting.
    if (!QFileInfo(usuario).isFile())
        return {};
    // A user's file without the key also reads as shown, through the default true.
    return {QSettings(usuario, QSettings::IniFormat).value(kClave, true).toBool(), false};
}

AjusteDeRespuesta leerMostrarRespuesta() { return leerMostrarRespuesta(archivoDelUsuario(), archivosDelSistema()); }

std::optional<QString> guardarMostrarRespuesta(const QString &usuario, bool mostrar)
{
    const QString dentro = QFileInfo(usuario).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made is
    // reported.
    if (!QDir().mkpath(dentro))
        return QStringLiteral("no se pudo crear la carpeta «%1»").arg(QDir::toNativeSeparators(dentro));
    QSettings propio(usuario, QSettings::IniFormat);
    propio.setValue(kClave, mostrar);
    // Writing now makes status() report this write, before the object is gone.
    propio.sync();
    if (propio.status() != QSettings::NoError)
        return QStringLiteral("no se pudo escribir «%1»").arg(QDir::toNativeSeparators(usuario));
    return std::nullopt;
}

} // namespace tavirindo::ajustes
