// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Cuenta.h"

#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace tavirindo {

QString nombreDeLaCuenta()
{
#ifdef Q_OS_UNIX
    // Only the first comma-separated part of the comment field is used; when it is empty the login
    // name is returned.
    if (const passwd *pw = getpwuid(getuid())) {
        // The comment field: "Full Name,room,phone,...".
        const QString completo = QString::fromLocal8Bit(pw->pw_gecos).section(u',', 0, 0).trimmed();
        if (!completo.isEmpty())
            return completo;
        return QString::fromLocal8Bit(pw->pw_name);
    }
#endif
    // With no password entry, USER is tried, then USERNAME, then a fixed Spanish placeholder.
    const QString usuario = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return usuario.isEmpty() ? QStringLiteral("(sin nombre)") : usuario;
}

QString nombreDelEquipo() { return QSysInfo::machineHostName(); }

} // namespace tavirindo
