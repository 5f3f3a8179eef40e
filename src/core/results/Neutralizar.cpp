// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Neutralizar.h"

namespace tavirindo {

QString neutralizado(const QString &texto)
{
    // front() below needs a character, so an empty text comes back unchanged.
    if (texto.isEmpty())
        return texto;
    const QChar c = texto.front();
    // Only the first character is looked at: "-5" becomes "'-5", while "a=b" stays as it is.
    if (c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c.category() == QChar::Other_Control)
        return u'\'' + texto;
    return texto;
}

} // namespace tavirindo
