// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/EstiloDeVentanas.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavirindo {

EstiloDeVentanas::EstiloDeVentanas() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

QIcon EstiloDeVentanas::standardIcon(StandardPixmap icono, const QStyleOption *opcion, const QWidget *widget) const
{
    // Fusion's and the common style's standard icons depend on the icon and the layout
    // direction alone.
    const bool rtl = opcion ? opcion->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const int clave = int(icono) * 2 + int(rtl);
    auto it = iconos_.constFind(clave);
    if (it == iconos_.constEnd())
        it = iconos_.insert(clave, QProxyStyle::standardIcon(icono, opcion, widget));
    return *it;
}

void instalarEstilo() { QApplication::setStyle(new EstiloDeVentanas); }

} // namespace tavirindo
