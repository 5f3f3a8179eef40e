// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Ajustes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tavirindo::ajustes {

namespace {

// The path is relative, and it is joined under each configuration folder.
const QString kArchivo = QStringLiteral("tavirindo/tavirindo.conf");

QString clave(const char *k) { return QString::fromLatin1(k); }

} // namespace

QString archivoDelUsuario()
{
    // This is the account's own configuration location.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + kArchivo;
}

QStringList archivosDelSistema()
{
    // Read anew each time: $XDG_CONFIG_DIRS, else /etc/xdg.
    QStringList carpetas = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    // An unset or empty variable falls back to /etc/xdg.
    if (carpetas.isEmpty())
        carpetas << QStringLiteral("/etc/xdg");
    QStringList archivos;
    for (const QString &c : std::as_const(carpetas))
        archivos << QDir(c).filePath(kArchivo);
    return archivos;
}

QString carpetaPorOmision()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/tavirindo/resultados";
}

AjustesDeResultados leer(const QString &usuario, const QStringList &sistema)
{
    AjustesDeResultados a;
    bool carpeta = false;
    bool nombre = false;
    bool noRegistrar = false;
    // The system files are read in order, and the first one holding a key sets it. Later files,
    // and the account's file, cannot change that key.
    for (const QString &ruta : sistema) {
        if (!QFileInfo(ruta).isFile())
            continue;
        // Missing paths and folders are skipped. Each file is opened read-only as INI.
        const QSettings escuela(ruta, QSettings::IniFormat);
        if (!carpeta && escuela.contains(clave(kCarpeta))) {
            a.carpeta = escuela.value(clave(kCarpeta)).toString().trimmed();
            a.carpetaDeLaEscuela = carpeta = true;
        }
        if (!nombre && escuela.contains(clave(kPreguntarNombre))) {
            a.preguntarNombre = escuela.value(clave(kPreguntarNombre)).toBool();
            a.nombreDeLaEscuela = nombre = true;
        }
        if (!noRegistrar && escuela.contains(clave(kNoRegistrar))) {
            a.noRegistrarEnEstaCuenta = escuela.value(clave(kNoRegistrar)).toBool();
            noRegistrar = true;
        }
    }
    // The account's file fills only the keys no system file set. Without the account's file, those
    // keys keep the struct's values.
    if (QFileInfo(usuario).isFile()) {
        const QSettings propio(usuario, QSettings::IniFormat);
        if (!carpeta)
            a.carpeta = propio.value(clave(kCarpeta)).toString().trimmed();
        if (!nombre)
            a.preguntarNombre = propio.value(clave(kPreguntarNombre), true).toBool();
        if (!noRegistrar)
            a.noRegistrarEnEstaCuenta = propio.value(clave(kNoRegistrar), false).toBool();
    }
    return a;
}

AjustesDeResultados leer() { return leer(archivoDelUsuario(), archivosDelSistema()); }

std::optional<QString> guardar(const QString &usuario, const QString &carpeta, bool preguntarNombre)
{
    // The folder that holds the file is created first, because QSettings cannot write into a
    // missing folder.
    const QString dentro = QFileInfo(usuario).absolutePath();
    if (!QDir().mkpath(dentro))
        return QStringLiteral("no se pudo crear la carpeta «%1»").arg(QDir::toNativeSeparators(dentro));
    QSettings propio(usuario, QSettings::IniFormat);
    // Only the folder and the name question are written. The not-recording key is left as it is in
    // the file.
    propio.setValue(clave(kCarpeta), carpeta.trimmed());
    propio.setValue(clave(kPreguntarNombre), preguntarNombre);
    // Syncing makes the write happen now, so its status can be checked. On failure the function
    // returns a message, and on success it returns nullopt.
    propio.sync();
    if (propio.status() != QSettings::NoError)
        return QStringLiteral("no se pudo escribir «%1»").arg(QDir::toNativeSeparators(usuario));
    return std::nullopt;
}

} // namespace tavirindo::ajustes
