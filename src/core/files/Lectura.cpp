// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Lectura.h"

#include "core/files/Deteccion.h"
#include "core/files/LectorDelimitado.h"
#include "core/files/LectorKvtml.h"
#include "core/files/LecturaAcotada.h"
#include "core/files/Limites.h"
#include "core/files/Mensajes.h"
#include "core/files/Texto.h"
#include "core/files/Validacion.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavirindo {

namespace {

#ifdef Q_OS_UNIX
// Opened without waiting and checked by what was opened, not by the path: a path
// checked first can be swapped (for a pipe, say) before the open, and a pipe, a device
// or a kernel file that waits for data would hang the program for good.
ResultadoDeLectura leerDescriptor(const QString &ruta, const QString &nombre, bool comprobar)
{
    const QByteArray local = QFile::encodeName(ruta);
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
            return ErrorDeLectura {mensajes::noExiste(nombre)};
        case EACCES:
        case EPERM:
            return ErrorDeLectura {mensajes::sinPermiso(nombre)};
        case EISDIR:
            return ErrorDeLectura {mensajes::esCarpeta(nombre)};
        default:
            return ErrorDeLectura {mensajes::ilegible(nombre)};
        }
    }
    struct Cerrar
    {
        int fd;
        ~Cerrar() { ::close(fd); }
    } cerrar {fd};

    struct stat estado
    { };
    if (::fstat(fd, &estado) != 0)
        return ErrorDeLectura {mensajes::ilegible(nombre)};
    if (S_ISDIR(estado.st_mode))
        return ErrorDeLectura {mensajes::esCarpeta(nombre)};
    if (!S_ISREG(estado.st_mode))
        return ErrorDeLectura {mensajes::noEsArchivoComun(nombre)};
    if (estado.st_size > limites::kBytesMaximos)
        return ErrorDeLectura {mensajes::demasiadoGrande(nombre), true};

    // One byte past the limit tells a file that grew since it was measured. A regular
    // file that has no data yet (some kernel files) answers EAGAIN rather than waiting.
    QByteArray datos(limites::kBytesMaximos + 1, Qt::Uninitialized);
    if (!leerHastaElFin(fd, datos))
        return ErrorDeLectura {mensajes::ilegible(nombre)};
    return leerDatos(datos, nombre, comprobar);
}
#endif

} // namespace

ResultadoDeLectura leerLista(const QString &ruta, bool comprobar)
{
    const QString nombre = QFileInfo(ruta).fileName();
#ifdef Q_OS_UNIX
    return leerDescriptor(ruta, nombre, comprobar);
#else
    const QFileInfo info(ruta);
    if (!info.exists())
        return ErrorDeLectura {mensajes::noExiste(nombre)};
    if (info.isDir())
        return ErrorDeLectura {mensajes::esCarpeta(nombre)};
    if (!info.isFile())
        return ErrorDeLectura {mensajes::noEsArchivoComun(nombre)};
    if (info.size() > limites::kBytesMaximos)
        return ErrorDeLectura {mensajes::demasiadoGrande(nombre), true};
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return ErrorDeLectura {info.isReadable() ? mensajes::ilegible(nombre) : mensajes::sinPermiso(nombre)};
    const QByteArray datos = archivo.read(limites::kBytesMaximos + 1);
    if (archivo.error() != QFileDevice::NoError)
        return ErrorDeLectura {mensajes::ilegible(nombre)};
    return leerDatos(datos, nombre, comprobar);
#endif
}

ResultadoDeLectura leerDatos(const QByteArray &datos, const QString &nombre, bool comprobar)
{
    if (datos.size() > limites::kBytesMaximos)
        return ErrorDeLectura {mensajes::demasiadoGrande(nombre), true};

    // Decoded once; every step below reads this text.
    const QString texto = decodificarTexto(datos);
    ResultadoDeLectura resultado;
    switch (detectarContenido(texto)) {
    case Contenido::Vacio:
        return ErrorDeLectura {mensajes::vacio(nombre)};
    case Contenido::Binario:
        return ErrorDeLectura {mensajes::noEsCuestionario(nombre), true};
    case Contenido::Xml:
        resultado = leerKvtml(datos, texto, nombre);
        break;
    case Contenido::Texto:
        resultado = leerDelimitado(texto, nombre);
        break;
    }
    if (const auto *lista = std::get_if<ListaDePares>(&resultado); lista && comprobar) {
        if (auto error = validarLista(*lista, nombre))
            return *error;
    }
    return resultado;
}

} // namespace tavirindo
