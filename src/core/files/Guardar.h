// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving a list to disk safely: written to a temporary file beside the target, then
// renamed over it, so a failure leaves the old file (or none) and never half a file.

#include "core/files/Par.h"

#include <QFileDevice>

#include <functional>
#include <optional>

class QSaveFile;

namespace tavirindo {

enum class FormatoDeArchivo { Kvtml, Csv };

// .kvtml gives KVTML; anything else CSV.
FormatoDeArchivo formatoPorExtension(const QString &ruta);

// The Spanish message when saving failed; nothing when it worked.
std::optional<QString> guardar(const QString &ruta, FormatoDeArchivo formato, const ListaDePares &lista);

// Why a file could not be written, in Spanish, for a message that names it.
QString motivoDeEscritura(QFileDevice::FileError error);

// How a writer ended: a cancelled one leaves no file and no message.
enum class Escritura { Hecha, Cancelada, Fallida };

// Writes ruta through escribir into a temporary file beside it, renamed over it only when
// the writing is done: the Spanish message when it failed, nothing when it worked or was
// cancelled.
std::optional<QString> escribirASalvo(const QString &ruta, const std::function<Escritura(QSaveFile &)> &escribir);

} // namespace tavirindo
