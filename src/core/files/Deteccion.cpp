// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Deteccion.h"

#include <QString>

namespace tavirindo {

namespace {

// More than one control character in a hundred (line breaks, tabs and form feeds
// aside) is not something a person typed.
bool tieneDemasiadosControles(QStringView texto)
{
    qsizetype controles = 0;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f') || u == 0x7F)
            ++controles;
    }
    return controles * 100 > texto.size();
}

bool empiezaComoXml(QStringView texto)
{
    return texto.startsWith(u"<?xml", Qt::CaseInsensitive) || texto.startsWith(u"<kvtml")
            || texto.startsWith(u"<!DOCTYPE kvtml", Qt::CaseInsensitive);
}

} // namespace

Contenido detectarContenido(QStringView texto)
{
    if (texto.isEmpty())
        return Contenido::Vacio;
    // Text holds no NUL character (UTF-16 announces itself with a BOM, and is decoded).
    if (texto.contains(QChar(0)) || tieneDemasiadosControles(texto))
        return Contenido::Binario;
    QStringView resto(texto);
    while (!resto.isEmpty() && (resto.front().isSpace() || resto.front() == QChar(0xFEFF)))
        resto = resto.mid(1);
    if (resto.isEmpty())
        return Contenido::Vacio;
    return empiezaComoXml(resto) ? Contenido::Xml : Contenido::Texto;
}

} // namespace tavirindo
