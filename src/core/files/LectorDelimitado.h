// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word lists as delimited text: CSV, TSV or TXT, one pair a line, the term in the
// first column and the definition in the second (further columns are ignored).
// Gives every usable pair; the limits are checked afterwards (validarLista).

#include "core/files/Par.h"

#include <QStringView>

namespace tavirindo {

// texto: the file decoded (decodificarTexto). nombre: the file's name, for messages; its
// base name is the list's title.
ResultadoDeLectura leerDelimitado(QStringView texto, const QString &nombre);

} // namespace tavirindo
