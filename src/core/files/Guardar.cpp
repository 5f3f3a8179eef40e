// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Guardar.h"

#include "core/files/EscritorCsv.h"
#include "core/files/EscritorKvtml.h"
#include "core/files/Mensajes.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tavirindo {

QString motivoDeEscritura(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("no hay permiso para escribir en esa carpeta");
    case QFileDevice::OpenError:
        return QStringLiteral("no se pudo crear el archivo (¿existe la carpeta?)");
    case QFileDevice::ResourceError:
        return QStringLiteral("no queda espacio en el disco");
    default:
        return QStringLiteral("el sistema no permitió escribir el archivo");
    }
}

FormatoDeArchivo formatoPorExtension(const QString &ruta)
{
    return QFileInfo(ruta).suffix().compare(u"kvtml", Qt::CaseInsensitive) == 0 ? FormatoDeArchivo::Kvtml
                                                                                : FormatoDeArchivo::Csv;
}

std::optional<QString> guardar(const QString &ruta, FormatoDeArchivo formato, const ListaDePares &lista)
{
    const QString nombre = QFileInfo(ruta).fileName();
    if (QFileInfo(ruta).isDir())
        return mensajes::noSePudoGuardar(nombre, QStringLiteral("ya existe una carpeta con ese nombre"));

    return escribirASalvo(ruta, [&](QSaveFile &archivo) {
        const bool escrito = formato == FormatoDeArchivo::Kvtml ? escribirKvtml(archivo, lista.titulo, lista.pares)
                                                                : escribirCsv(archivo, lista.pares);
        return escrito ? Escritura::Hecha : Escritura::Fallida;
    });
}

std::optional<QString> escribirASalvo(const QString &ruta, const std::function<Escritura(QSaveFile &)> &escribir)
{
    const QString nombre = QFileInfo(ruta).fileName();
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return mensajes::noSePudoGuardar(nombre, motivoDeEscritura(archivo.error()));
    const Escritura escritura = escribir(archivo);
    if (escritura == Escritura::Cancelada) {
        archivo.cancelWriting();
        return std::nullopt;
    }
    if (escritura == Escritura::Fallida || archivo.error() != QFileDevice::NoError) {
        const QFileDevice::FileError error = archivo.error();
        archivo.cancelWriting();
        return mensajes::noSePudoGuardar(nombre, motivoDeEscritura(error));
    }
    if (!archivo.commit())
        return mensajes::noSePudoGuardar(nombre, motivoDeEscritura(archivo.error()));
    return std::nullopt;
}

} // namespace tavirindo
