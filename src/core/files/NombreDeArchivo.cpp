// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/NombreDeArchivo.h"

#include <QRegularExpression>

namespace tavirindo {

QString nombreDeArchivoPara(const QString &titulo)
{
    constexpr int kMaximo = 100;
    QString nombre;
    for (const QChar c : titulo) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c))
            nombre += u' ';
        else
            nombre += c;
    }
    nombre = nombre.simplified();
    if (nombre.size() > kMaximo)
        nombre.truncate(nombre.at(kMaximo - 1).isHighSurrogate() ? kMaximo - 1 : kMaximo);
    while (nombre.startsWith(u'.'))
        nombre.remove(0, 1);
    while (nombre.endsWith(u'.') || nombre.endsWith(u' '))
        nombre.chop(1);
    if (nombre.isEmpty())
        return QStringLiteral("Cuestionario");
    static const QRegularExpression dispositivo(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (dispositivo.match(nombre).hasMatch())
        nombre.prepend(u'_');
    return nombre;
}

} // namespace tavirindo
