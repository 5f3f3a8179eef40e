// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which reader a file goes to, decided by what it holds rather than by its extension.

#include <QStringView>

namespace tavirindo {

enum class Contenido {
    Vacio, // no bytes, or only white space
    Binario, // a picture, a document, a spreadsheet: not a list of text
    Xml, // KVTML, either version
    Texto, // CSV, TSV or plain text
};

// texto: the file decoded (decodificarTexto).
Contenido detectarContenido(QStringView texto);

} // namespace tavirindo
