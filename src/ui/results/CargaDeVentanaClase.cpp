// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/CargaDeVentanaClase.h"

#include "ui/results/FabricaDeVentanaClase.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace tavirindo {

FabricaDeVentanaClase *fabricaDeVentanaClase(QString *error)
{
    // Only a success is cached in this static. A failed load leaves it null, so every later call
    // tries both folders again.
    static FabricaDeVentanaClase *fabrica = nullptr;
    if (fabrica)
        return fabrica;
    const QString nombre = QStringLiteral("tavirindo_clase");
    const QStringList carpetas {
            QDir(QCoreApplication::applicationDirPath())
                    .filePath(QStringLiteral("../") + QStringLiteral(TAVIRINDO_DIR_MODULOS)),
            QStringLiteral(TAVIRINDO_MODULOS_CONSTRUCCION),
    };
    QString motivo;
    // The installed folder is tried first, then the build tree. Only the first folder's error is
    // kept as the reason, and it is written only when error is not null.
    for (const QString &carpeta : carpetas) {
        QPluginLoader cargador(QDir(carpeta).filePath(nombre)); // the system's suffix is added
        if (QObject *o = cargador.instance()) { // never unloaded: its windows live on
            fabrica = qobject_cast<FabricaDeVentanaClase *>(o);
            if (fabrica)
                return fabrica;
        }
        if (motivo.isEmpty())
            motivo = cargador.errorString();
    }
    if (error)
        *error = motivo;
    return nullptr;
}

} // namespace tavirindo
