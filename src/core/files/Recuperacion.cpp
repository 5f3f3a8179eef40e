// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Recuperacion.h"

#include "core/files/Guardar.h"
#include "core/files/LecturaAcotada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace tavirindo {

namespace {

// This is both the name a new copy gets and the filter huerfanas() uses. The ".lock" file and a
// copy renamed ".dañada" do not end in it, so neither is taken for a copy.
const QString kExtension = QStringLiteral(".json");

// tryLock(0) gives up at once rather than waiting. Null then means a running program holds the
// lock, or the lock file could not be made.
std::unique_ptr<QLockFile> cerrojoDe(const QString &archivo)
{
    auto cerrojo = std::make_unique<QLockFile>(archivo + QStringLiteral(".lock"));
    // Held as long as the editor is open; only a lock whose program has ended is stale.
    cerrojo->setStaleLockTime(0);
    if (!cerrojo->tryLock(0))
        return nullptr;
    return cerrojo;
}

} // namespace

// Only the term and definition of each row are kept, as a two-string array; their lines are not.
QByteArray datosDeCopia(const CopiaDeRecuperacion &copia)
{
    QJsonArray filas;
    for (const Par &p : copia.filas)
        filas.append(QJsonArray {p.termino, p.definicion});
    const QJsonObject o {{QStringLiteral("titulo"), copia.titulo},
                         {QStringLiteral("ruta"), copia.ruta},
                         {QStringLiteral("filas"), filas}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Only text that is not a JSON object is refused. A missing key or a short row reads as empty
// strings, since QJsonArray::at out of range gives an undefined value.
std::optional<CopiaDeRecuperacion> copiaDeDatos(const QByteArray &datos)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(datos, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    CopiaDeRecuperacion copia {
            o.value(QStringLiteral("titulo")).toString(), {}, o.value(QStringLiteral("ruta")).toString()};
    for (const QJsonValue &v : o.value(QStringLiteral("filas")).toArray()) {
        const QJsonArray celdas = v.toArray();
        copia.filas << Par {celdas.at(0).toString(), celdas.at(1).toString(), 0};
    }
    return copia;
}

Recuperacion::Recuperacion(QString archivo, std::unique_ptr<QLockFile> cerrojo)
    : archivo_(std::move(archivo)), cerrojo_(std::move(cerrojo))
{ }

// Defined here, where QLockFile is complete, because unique_ptr needs the full type to delete it.
Recuperacion::~Recuperacion() = default;

std::unique_ptr<Recuperacion> Recuperacion::nueva(const QString &carpeta, QString *porQue)
{
    auto fallo = [&](const QString &motivo) {
        if (porQue)
            *porQue = motivo;
        return nullptr;
    };
    const QFileInfo info(carpeta);
    const QString nombre = QDir::toNativeSeparators(carpeta);
    // exists() follows links, so a link to a vanished folder looks missing. It is told apart
    // first, before mkpath, which also succeeds when the folder is already there.
    if (info.isSymLink() && !info.exists())
        return fallo(QStringLiteral("«%1» es un enlace a una carpeta que no existe.").arg(nombre));
    if (info.exists() && !info.isDir())
        return fallo(QStringLiteral("«%1» es un archivo, no una carpeta.").arg(nombre));
    if (!QDir().mkpath(carpeta))
        return fallo(QStringLiteral("no se pudo crear la carpeta «%1».").arg(nombre));
    // A fresh UUID name keeps apart the copies of programs running at once. Failing to take its
    // lock is read as the folder not being writable.
    const QString archivo = QDir(carpeta).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + kExtension);
    std::unique_ptr<QLockFile> cerrojo = cerrojoDe(archivo);
    if (!cerrojo)
        return fallo(QStringLiteral("no se puede escribir en la carpeta «%1».").arg(nombre));
    return std::unique_ptr<Recuperacion>(new Recuperacion(archivo, std::move(cerrojo)));
}

std::vector<std::unique_ptr<Recuperacion>> Recuperacion::huerfanas(const QString &carpeta)
{
    std::vector<std::unique_ptr<Recuperacion>> r;
    // QDir::Time sorts newest first, and Reversed turns that into oldest first; hidden files are
    // listed too.
    const QFileInfoList archivos
            = QDir(carpeta).entryInfoList({u'*' + kExtension}, QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
    for (const QFileInfo &f : archivos) {
        // A copy whose lock is held is skipped. One taken here stays locked by this program, so a
        // second program starting now cannot take it too.
        if (std::unique_ptr<QLockFile> cerrojo = cerrojoDe(f.absoluteFilePath()))
            r.push_back(std::unique_ptr<Recuperacion>(new Recuperacion(f.absoluteFilePath(), std::move(cerrojo))));
    }
    return r;
}

std::optional<CopiaDeRecuperacion> Recuperacion::leer() const
{
    const std::optional<QByteArray> datos = leerArchivoComun(archivo_, kBytesMaximos);
    if (!datos)
        return std::nullopt;
    return copiaDeDatos(*datos);
}

QString Recuperacion::apartar()
{
    QString destino = archivo_ + QStringLiteral(".dañada");
    // Tries "….json.dañada", then "….json.2.dañada" and up. A dangling link does not exist() but
    // still takes the name, hence isSymLink as well. archivo_ keeps the old path either way.
    for (int i = 2; QFileInfo(destino).exists() || QFileInfo(destino).isSymLink(); ++i)
        destino = archivo_ + QStringLiteral(".%1.dañada").arg(i);
    return QFile::rename(archivo_, destino) ? destino : QString();
}

std::optional<QString> Recuperacion::escribir(const CopiaDeRecuperacion &copia)
{
    const QByteArray datos = datosDeCopia(copia);
    // A short write counts as a failure.
    return escribirASalvo(archivo_, [&datos](QIODevice &f) {
        return f.write(datos) == datos.size() ? Escritura::Hecha : Escritura::Fallida;
    });
}

void Recuperacion::quitar() { QFile::remove(archivo_); }

} // namespace tavirindo
