// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Neutralizar.h"

namespace tavirindo {

bool pareceFormula(const QString &texto)
{
    if (texto.isEmpty())
        return false;
    const QChar c = texto.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r' || c == u'\n';
}

QString neutralizado(const QString &texto)
{
    return pareceFormula(texto) || texto.startsWith(u'\'') ? u'\'' + texto : texto;
}

QString desneutralizado(const QString &texto) { return texto.startsWith(u'\'') ? texto.mid(1) : texto; }

std::optional<QString> problemaDeNombre(const QString &nombre)
{
    if (nombre.trimmed().isEmpty())
        return QStringLiteral("Escriba un nombre.");
    if (nombre.size() > kMaxNombreDeAlumno)
        return QStringLiteral("El nombre puede tener hasta %1 caracteres.").arg(kMaxNombreDeAlumno);
    const QChar c = nombre.front();
    if (c == u'=' || c == u'+' || c == u'-' || c == u'@')
        return QStringLiteral("El nombre no puede empezar con «%1».").arg(c);
    for (const QChar ch : nombre)
        if (ch.category() == QChar::Other_Control)
            return QStringLiteral("El nombre no puede tener tabulaciones ni caracteres de control.");
    return std::nullopt;
}

} // namespace tavirindo
