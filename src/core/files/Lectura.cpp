// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Lectura.h"

#include "core/files/Deteccion.h"
#include "core/files/LectorDelimitado.h"
#include "core/files/LectorKvtml.h"
#include "core/files/Limites.h"
#include "core/files/Mensajes.h"
#include "core/files/Validacion.h"

#include <QFile>
#include <QFileInfo>

namespace tavirindo {

ResultadoDeLectura leerArchivo(const QString &ruta)
{
    const QFileInfo info(ruta);
    const QString nombre = info.fileName();
    if (!info.exists())
        return ErrorDeLectura {mensajes::noExiste(nombre)};
    if (info.isDir())
        return ErrorDeLectura {mensajes::esCarpeta(nombre)};
    // A pipe or a device could block or never end.
    if (!info.isFile())
        return ErrorDeLectura {mensajes::noEsArchivoComun(nombre)};
    if (info.size() > limites::kBytesMaximos)
        return ErrorDeLectura {mensajes::demasiadoGrande(nombre)};

    QFile archivo(ruta);
    // QFile reports a refused open as a plain OpenError; the permission bits tell why.
    if (!archivo.open(QIODevice::ReadOnly))
        return ErrorDeLectura {info.isReadable() ? mensajes::ilegible(nombre) : mensajes::sinPermiso(nombre)};
    // One byte past the limit tells a file that grew since it was measured.
    const QByteArray datos = archivo.read(limites::kBytesMaximos + 1);
    if (archivo.error() != QFileDevice::NoError)
        return ErrorDeLectura {mensajes::ilegible(nombre)};
    return leerDatos(datos, nombre);
}

ResultadoDeLectura leerDatos(const QByteArray &datos, const QString &nombre)
{
    if (datos.size() > limites::kBytesMaximos)
        return ErrorDeLectura {mensajes::demasiadoGrande(nombre)};

    ResultadoDeLectura resultado;
    switch (detectarContenido(datos)) {
    case Contenido::Vacio:
        return ErrorDeLectura {mensajes::vacio(nombre)};
    case Contenido::Binario:
        return ErrorDeLectura {mensajes::noEsCuestionario(nombre)};
    case Contenido::Xml:
        resultado = leerKvtml(datos, nombre);
        break;
    case Contenido::Texto:
        resultado = leerDelimitado(datos, nombre);
        break;
    }
    if (const auto *lista = std::get_if<ListaDePares>(&resultado)) {
        if (auto error = validarLista(*lista, nombre))
            return *error;
    }
    return resultado;
}

} // namespace tavirindo
