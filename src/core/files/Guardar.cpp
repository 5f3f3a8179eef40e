// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Guardar.h"

#include "core/files/EscritorCsv.h"
#include "core/files/EscritorKvtml.h"
#include "core/files/EscritorTexto.h"
#include "core/files/Mensajes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace tavirindo {

namespace {

// Written in pieces, so that a device that fails late is seen failing.
constexpr qint64 kBloque = 64 * 1024;

const QString kSinEspacio = QStringLiteral("no queda espacio en el disco");

constexpr qsizetype kBytesDeNombreEnDisco = 255;

QString nativa(const QString &ruta) { return QDir::toNativeSeparators(ruta); }

#ifdef Q_OS_UNIX
// The reason of a failed system call, for the errors a save can meet.
std::optional<QString> motivoDeErrno(int numero, const QString &carpeta)
{
    switch (numero) {
    case ENOSPC:
        return kSinEspacio;
    case EDQUOT:
        return QStringLiteral("se agotó el espacio que el sistema le reserva en el disco (cuota)");
    case EROFS:
        return QStringLiteral("la carpeta «%1» está en un medio de solo lectura").arg(nativa(carpeta));
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso para escribir en la carpeta «%1»").arg(nativa(carpeta));
    case EIO:
        return QStringLiteral("el disco informó un error al escribir");
    default:
        return std::nullopt;
    }
}
#endif

// What stands in the way of writing ruta, found by looking at the place itself: the error
// a save file reports says little (a missing folder and one without permission give the
// same), and a full disk is still full while the temporary file is there.
std::optional<QString> motivoDelLugar(const QString &ruta, qint64 bytes)
{
    const QFileInfo info(ruta);
    const QString carpeta = info.absolutePath();
    const QFileInfo dentro(carpeta);
    // File systems count a name in bytes; the safe write's temporary file adds seven.
    if (const qsizetype largo = QFile::encodeName(info.fileName()).size(); largo > kBytesDeNombreEnDisco - 7)
        return QStringLiteral("el nombre es demasiado largo: ocupa %1 bytes, y el disco admite %2")
                .arg(largo)
                .arg(kBytesDeNombreEnDisco - 7);
    if (info.isDir())
        return QStringLiteral("ya existe una carpeta con ese nombre");
    if (dentro.exists() && !dentro.isDir())
        return QStringLiteral("«%1» no es una carpeta").arg(nativa(carpeta));
    if (!dentro.isDir())
        return QStringLiteral("la carpeta «%1» no existe").arg(nativa(carpeta));
#ifdef Q_OS_UNIX
    const QByteArray c = QFile::encodeName(carpeta);
    struct statvfs disco = {};
    if (::statvfs(c.constData(), &disco) == 0) {
        if (disco.f_flag & ST_RDONLY)
            return motivoDeErrno(EROFS, carpeta);
        if (qint64(disco.f_bavail) * qint64(disco.f_frsize) < bytes || disco.f_bavail == 0)
            return kSinEspacio;
    }
    if (::access(c.constData(), W_OK | X_OK) != 0)
        if (std::optional<QString> motivo = motivoDeErrno(errno, carpeta))
            return motivo;
    if (info.exists() && ::access(QFile::encodeName(ruta).constData(), W_OK) != 0 && errno == EACCES)
        return QStringLiteral("el archivo es de solo lectura");
#else
    if (!dentro.isWritable())
        return QStringLiteral("no hay permiso para escribir en la carpeta «%1»").arg(nativa(carpeta));
    if (info.exists() && !info.isWritable())
        return QStringLiteral("el archivo es de solo lectura");
#endif
    return std::nullopt;
}

} // namespace

// The place first, then what the file said.
QString motivoDeEscritura(const QFileDevice &archivo, qint64 bytes)
{
    if (std::optional<QString> m = motivoDelLugar(archivo.fileName(), bytes))
        return *m;
    switch (archivo.error()) {
    case QFileDevice::ResourceError:
        return kSinEspacio;
    case QFileDevice::PermissionsError:
        return QStringLiteral("no hay permiso para escribir ese archivo");
    case QFileDevice::NoError:
        return QStringLiteral("el sistema no aceptó los datos");
    default:
        return QStringLiteral("el sistema no aceptó los datos (%1)").arg(archivo.errorString());
    }
}

namespace {

// Drops the temporary file: a cancelled save file removes it when asked to commit.
void descartar(QSaveFile &archivo)
{
    archivo.cancelWriting();
    archivo.commit();
}

} // namespace

FormatoDeArchivo formatoPorExtension(const QString &ruta)
{
    const QString sufijo = QFileInfo(ruta).suffix();
    if (sufijo.compare(u"kvtml", Qt::CaseInsensitive) == 0)
        return FormatoDeArchivo::Kvtml;
    if (sufijo.compare(u"txt", Qt::CaseInsensitive) == 0 || sufijo.compare(u"tsv", Qt::CaseInsensitive) == 0)
        return FormatoDeArchivo::Texto;
    return FormatoDeArchivo::Csv;
}

NombreElegido nombreConExtension(const QString &ruta, const QStringList &extensiones, int tipoElegido)
{
    const QString sufijo = QFileInfo(ruta).suffix();
    for (int i = 0; i < extensiones.size(); ++i)
        if (sufijo.compare(extensiones.at(i), Qt::CaseInsensitive) == 0)
            return {ruta, i, false};
    const int tipo = qBound(0, tipoElegido, int(extensiones.size()) - 1);
    return {ruta + u'.' + extensiones.value(tipo), tipo, true};
}

std::optional<QString> destinoDeEnlace(const QString &ruta)
{
    QFileInfo info(ruta);
    if (!info.isSymLink())
        return std::nullopt;
    // A loop of links ends somewhere too: the last one reached is named.
    for (int saltos = 0; saltos < 40 && info.isSymLink(); ++saltos)
        info.setFile(info.symLinkTarget());
    return QDir::cleanPath(info.absoluteFilePath());
}

std::optional<QString> guardar(const QString &ruta, FormatoDeArchivo formato, const ListaDePares &lista)
{
    return escribirASalvo(ruta, [&](QIODevice &destino) {
        bool escrito = false;
        switch (formato) {
        case FormatoDeArchivo::Kvtml:
            escrito = escribirKvtml(destino, lista);
            break;
        case FormatoDeArchivo::Csv:
            escrito = escribirCsv(destino, lista.pares, lista.idiomas);
            break;
        case FormatoDeArchivo::Texto:
            escrito = escribirTexto(destino, lista.pares);
            break;
        }
        return escrito ? Escritura::Hecha : Escritura::Fallida;
    });
}

std::optional<QString> escribirASalvo(const QString &ruta, const std::function<Escritura(QIODevice &)> &escribir)
{
    QSaveFile archivo(ruta);
    return escribirASalvo(archivo, escribir);
}

std::optional<QString> escribirASalvo(QSaveFile &archivo, const std::function<Escritura(QIODevice &)> &escribir)
{
    const QString ruta = archivo.fileName();
    const QString nombre = QFileInfo(ruta).fileName();
    // The save file would write through a link to wherever it points.
    if (const std::optional<QString> destino = destinoDeEnlace(ruta))
        return mensajes::esUnEnlace(nombre, nativa(*destino));
    if (QFileInfo(ruta).isDir())
        return mensajes::noSePudoGuardar(nombre, *motivoDelLugar(ruta, 0));
    // Unbuffered: every write reaches the system at once and its failure is seen here,
    // not lost in the flush inside commit().
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return mensajes::noSePudoGuardar(nombre, motivoDeEscritura(archivo));

    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    const Escritura escritura = escribir(memoria);
    if (escritura != Escritura::Hecha) {
        descartar(archivo);
        if (escritura == Escritura::Cancelada)
            return std::nullopt;
        return mensajes::noSePudoGuardar(nombre, QStringLiteral("no se pudo componer su contenido"));
    }

    const QByteArray &bytes = memoria.data();
    for (qint64 desde = 0; desde < bytes.size(); desde += kBloque) {
        const qint64 n = qMin(kBloque, bytes.size() - desde);
        if (archivo.write(bytes.constData() + desde, n) != n) {
            const QString m = motivoDeEscritura(archivo, bytes.size() - desde);
            descartar(archivo);
            return mensajes::noSePudoGuardar(nombre, m);
        }
    }
#ifdef Q_OS_UNIX
    // On the disk before the rename: a file system that allots space late (network,
    // compressed) reports a full disk only here. The save file's own sync ignores it.
    if (::fsync(archivo.handle()) != 0 && errno != EINVAL) {
        const int numero = errno;
        const QString m = motivoDeErrno(numero, QFileInfo(ruta).absolutePath())
                                  .value_or(QStringLiteral("el disco no confirmó la escritura"));
        descartar(archivo);
        return mensajes::noSePudoGuardar(nombre, m);
    }
#endif
    if (!archivo.commit())
        return mensajes::noSePudoGuardar(nombre, motivoDeEscritura(archivo));
    return std::nullopt;
}

} // namespace tavirindo
