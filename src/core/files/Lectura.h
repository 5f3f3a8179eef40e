// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening a teacher's word list: KVTML (1.x or 2.0), CSV, TSV or TXT, told apart by
// content. The result is the list, checked against the limits, or a Spanish message
// that names the file.

#include "core/files/Par.h"

#include <QByteArray>

namespace tavirindo {

// comprobar: false gives what the readers made of the file even when it breaks the
// limits (to learn what saving over it would lose).
ResultadoDeLectura leerLista(const QString &ruta, bool comprobar = true);

// The same from bytes already in memory. nombre: the file's name, for messages and
// as the title when the file has none.
ResultadoDeLectura leerDatos(const QByteArray &datos, const QString &nombre, bool comprobar = true);

} // namespace tavirindo
