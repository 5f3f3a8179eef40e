// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/DondeGuardar.h"

#include "core/files/Mensajes.h"
#include "core/files/NombreDeArchivo.h"
#include "ui/base/Dialogos.h"
#include "ui/base/Mensajero.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavirindo {
namespace {

QString sugerido(const PedidoDeGuardado &pedido, const QString &carpeta)
{
    // A tipo outside the request's list gives a default TipoDeArchivo, whose extension is then
    // empty.
    const QString extension = pedido.tipos.value(pedido.tipo).extension;
    // With libre, nombreLibre picks a name that no file in carpeta takes yet, built from the safe
    // name and the dotted extension.
    if (pedido.libre)
        return nombreLibre(carpeta, nombreDeArchivoPara(pedido.nombre), u'.' + extension);
    return archivoPara(carpeta, pedido.nombre, extension);
}

// The questions the chooser could not have asked: about a link, and about a file whose
// name got its extension after the chooser answered.
std::optional<QString> confirmar(Mensajero &mensajero, QWidget *padre, const QString &titulo,
                                 const NombreElegido &elegido)
{
    const QFileInfo info(elegido.ruta);
    // A link is asked about by naming its target and saying whether that target exists. Once
    // agreed to, the target is what gets written, and it is not asked about again as a
    // replacement.
    if (const std::optional<QString> destino = destinoDeEnlace(elegido.ruta)) {
        const bool existe = QFileInfo::exists(*destino);
        if (!mensajero.confirmar(padre, titulo,
                                 mensajes::preguntaEnlace(info.fileName(), QDir::toNativeSeparators(*destino), existe)))
            return std::nullopt;
        return *destino;
    }
    // The question comes only when the extension was added after the chooser answered, so the
    // chooser never saw that name, and an existing file, not a folder, has it.
    if (elegido.extensionAgregada && info.exists() && !info.isDir()
        && !mensajero.confirmar(padre, titulo, mensajes::preguntaReemplazar(info.fileName())))
        return std::nullopt;
    return elegido.ruta;
}

} // namespace

QString archivoPara(const QString &carpeta, const QString &nombre, const QString &extension)
{
    // QDir::filePath joins the folder and the file name. For example, carpeta "/home/a", extension
    // "csv" and nombre "Verbos" give "/home/a/" followed by nombreDeArchivoPara("Verbos") and
    // ".csv".
    return QDir(carpeta).filePath(nombreDeArchivoPara(nombre) + u'.' + extension);
}

std::optional<Guardado> elegirDondeGuardar(Dialogos &dialogos, Mensajero &mensajero, QWidget *padre,
                                           const PedidoDeGuardado &pedido, QString &carpeta)
{
    // An empty carpeta, the first time, starts the chooser in the documents folder.
    if (carpeta.isEmpty())
        carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::optional<Dialogos::Destino> destino
            = dialogos.elegirDestino(padre, pedido.titulo, pedido.tipos, pedido.tipo, sugerido(pedido, carpeta));
    if (!destino)
        return std::nullopt;
    // carpeta keeps the chooser's folder as soon as it answers, even when a later question is
    // answered no.
    carpeta = QFileInfo(destino->ruta).absolutePath();
    // The extensions follow the order of tipos, so the type nombreConExtension picks is an index
    // into the request's tipos.
    QStringList extensiones;
    for (const TipoDeArchivo &t : pedido.tipos)
        extensiones << t.extension;
    const NombreElegido elegido = nombreConExtension(destino->ruta, extensiones, destino->tipo);
    const std::optional<QString> ruta = confirmar(mensajero, padre, pedido.titulo, elegido);
    if (!ruta)
        return std::nullopt;
    // The type comes from elegido and not from the chooser, because a typed extension may choose a
    // different type than the filter did.
    return Guardado {*ruta, elegido.tipo};
}

} // namespace tavirindo
