// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Pendientes.h"

#include "core/files/Guardar.h"
#include "core/results/Ajustes.h"
#include "core/files/LecturaAcotada.h"
#include "core/results/Grabadora.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>

namespace tavirindo::pendientes {

namespace {
// The size bound passed to leerArchivoComun when a kept session file is read back.
constexpr qint64 kMaxReserva = 16 << 20;
constexpr qint64 kMaxSesion = 4 << 20; // a real session is a few kilobytes
} // namespace

QString carpeta()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/tavirindo/pendientes";
}

QString archivoDe(const QString &carpeta, const QString &sesion)
{
    return QDir(carpeta).filePath(sesion + u".json");
}

std::optional<QString> guardar(const QString &ruta, const Reserva &r)
{
    QJsonArray lineas;
    for (const QByteArray &l : r.lineas)
        lineas.append(QString::fromUtf8(l));
    const QJsonObject o {{QStringLiteral("carpeta"), r.carpeta},
                         {QStringLiteral("alumno"), r.alumno},
                         {QStringLiteral("equipo"), r.equipo},
                         {QStringLiteral("inicio"), r.inicio.toString(Qt::ISODateWithMs)},
                         {QStringLiteral("sesion"), r.sesion},
                         {QStringLiteral("lineas"), lineas}};
    const QByteArray datos = QJsonDocument(o).toJson(QJsonDocument::Compact);
    // The parent folder is made first. The write itself goes through escribirASalvo, and its
    // result, nothing or a reason, is returned as it comes.
    if (!QDir().mkpath(QFileInfo(ruta).absolutePath()))
        return QStringLiteral("no se pudo crear la carpeta «%1»")
                .arg(QDir::toNativeSeparators(QFileInfo(ruta).absolutePath()));
    return escribirASalvo(ruta, [&](QIODevice &d) {
        // Only a write of every byte counts as Hecha.
        return d.write(datos) == datos.size() ? Escritura::Hecha : Escritura::Fallida;
    });
}

std::optional<Reserva> leer(const QString &ruta)
{
    const std::optional<QByteArray> datos = leerArchivoComun(ruta, kMaxReserva);
    if (!datos)
        return std::nullopt;
    // Bytes that are not a JSON object give an empty object, so every field below comes out empty
    // and the check at the end refuses it.
    const QJsonObject o = QJsonDocument::fromJson(*datos).object();
    Reserva r;
    r.carpeta = o.value(QStringLiteral("carpeta")).toString();
    r.alumno = o.value(QStringLiteral("alumno")).toString();
    r.equipo = o.value(QStringLiteral("equipo")).toString();
    r.inicio = QDateTime::fromString(o.value(QStringLiteral("inicio")).toString(), Qt::ISODateWithMs);
    r.sesion = o.value(QStringLiteral("sesion")).toString();
    for (const QJsonValue &l : o.value(QStringLiteral("lineas")).toArray())
        r.lineas << l.toString().toUtf8();
    // alumno, equipo and lineas may be empty. A reserve is refused only when it lacks its folder
    // or its session, or when its start time does not parse.
    if (r.carpeta.isEmpty() || r.sesion.isEmpty() || !r.inicio.isValid())
        return std::nullopt;
    return r;
}

int reenviar(const QString &carpeta)
{
    int enviadas = 0;
    // Files are taken in name order. The "*.json" pattern does not match the ".json.lock" files
    // made beside them.
    const QStringList archivos = QDir(carpeta).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &nombre : archivos) {
        const QString ruta = QDir(carpeta).filePath(nombre);
        QLockFile cerrojo(ruta + u".lock");
        // tryLock(0) does not wait. The lock is held until cerrojo is destroyed at the end of this
        // iteration, which comes after the file may have been removed.
        cerrojo.setStaleLockTime(0); // held for as long as its program runs, however long
        if (!cerrojo.tryLock(0))
            continue; // a running session's own
        const std::optional<Reserva> r = leer(ruta);
        // A reserve that cannot be read or is refused stays where it is and is tried again on the
        // next call.
        if (!r)
            continue;
        // What the session's files in the folder already hold is not sent again: the
        // line being written when the folder stopped answering may have arrived.
        const QString prefijo = Grabadora::nombreDeArchivo(r->inicio, r->equipo, r->alumno, QString()).chopped(4);
        QByteArray yaEstan;
        const QDir destino(r->carpeta);
        // Hidden files are included. A file that cannot be read within kMaxSesion adds nothing to
        // yaEstan, so the lines it holds are written again.
        for (const QString &f : destino.entryList({prefijo + u"*.csv"}, QDir::Files | QDir::Hidden, QDir::Name))
            if (const std::optional<QByteArray> d = leerArchivoComun(destino.filePath(f), kMaxSesion))
                yaEstan += *d;
        // Only the default folder is created here. A chosen folder is left as it is.
        if (r->carpeta == ajustes::carpetaPorOmision())
            QDir().mkpath(r->carpeta);
        Grabadora g(Grabadora::Modo::SoloArchivo, r->carpeta, r->alumno, r->equipo, r->inicio, r->sesion);
        int respuestas = 0;
        for (const QByteArray &l : r->lineas) {
            // The match is a substring search over all those files joined together, so a line
            // found anywhere in them is skipped. An empty line is always written.
            if (!l.isEmpty() && yaEstan.contains(l))
                continue;
            // A line counts as an answer when it holds the field ;"respuesta";, and this is what
            // the returned total counts.
            const bool esRespuesta = l.contains(";\"respuesta\";");
            g.escribir(l, esRespuesta);
            respuestas += esRespuesta;
        }
        // Only when the Grabadora has nothing pending is the kept file removed and its answers
        // counted. Otherwise the file stays for the next call, and none of its answers are added,
        // even those already written.
        if (g.pendientes() == 0) {
            QFile::remove(ruta);
            enviadas += respuestas;
        }
    }
    return enviadas;
}

} // namespace tavirindo::pendientes
