// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving to disk safely: the whole content is made in memory, written unbuffered to a
// temporary file beside the target, flushed to the disk and checked, and only then
// renamed over the target. A failure at any step leaves the old file (or none) as it
// was, never half a file, and the message names the true reason.

#include "core/files/Par.h"

#include <QFileDevice>
#include <QStringList>

#include <functional>
#include <optional>

class QSaveFile;

namespace tavirindo {

enum class FormatoDeArchivo { Kvtml, Csv, Texto };

// .kvtml gives KVTML; .txt and .tsv tab-separated text; anything else CSV.
FormatoDeArchivo formatoPorExtension(const QString &ruta);

// The file a save command writes, from the name the chooser gave and the type chosen in
// it. A name that ends in one of the command's extensions keeps it, and that extension
// decides the type; any other name gets the chosen type's extension appended (the
// chooser did not ask about that file: the caller asks, when it exists).
struct NombreElegido
{
    QString ruta;
    int tipo = 0; // index into the command's extensions
    bool extensionAgregada = false;
};
NombreElegido nombreConExtension(const QString &ruta, const QStringList &extensiones, int tipoElegido);

// Why writing the file failed, in Spanish, for a message that names it: what stands in
// the way at its place (no folder, no permission, a read-only medium, a full disk with
// less than bytes free), else what the file reported.
QString motivoDeEscritura(const QFileDevice &archivo, qint64 bytes = 0);

// Where a symbolic link at ruta finally points, as an absolute path, whether that file
// exists or not; nothing when ruta is not a link.
std::optional<QString> destinoDeEnlace(const QString &ruta);

// The Spanish message when saving failed; nothing when it worked.
std::optional<QString> guardar(const QString &ruta, FormatoDeArchivo formato, const ListaDePares &lista);

// How a writer ended: a cancelled one leaves no file and no message.
enum class Escritura { Hecha, Cancelada, Fallida };

// Writes ruta with what escribir puts in the device it is given (a buffer in memory): the
// Spanish message when it failed, nothing when it worked or was cancelled. A symbolic
// link at ruta is refused, naming its target: the caller asks first and passes the
// target itself (see destinoDeEnlace).
std::optional<QString> escribirASalvo(const QString &ruta, const std::function<Escritura(QIODevice &)> &escribir);

// The same through a save file made by the caller (not yet open), for a stand-in that
// fails where a disk would.
std::optional<QString> escribirASalvo(QSaveFile &archivo, const std::function<Escritura(QIODevice &)> &escribir);

} // namespace tavirindo
