// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// KVTML, the vocabulary format of the desktop's learning programs: version 2.0
// (<entries><entry><translation>) and the older 1.x (<e><o>term</o><t>definition</t></e>).
// Gives every usable pair; the limits are checked afterwards (validarLista).

#include "core/files/Par.h"

#include <QByteArray>

namespace tavirindo {

// datos: the file's bytes; texto: the same decoded (decodificarTexto), which is what is
// read unless the XML declares an encoding of its own. nombre: the file's name, for
// messages and as the title when the file has none.
ResultadoDeLectura leerKvtml(const QByteArray &datos, QStringView texto, const QString &nombre);

} // namespace tavirindo
