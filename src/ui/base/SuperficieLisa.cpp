// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/SuperficieLisa.h"

#include "ui/base/PorRectangulos.h"

#include <QPaintEvent>
#include <QPainter>

namespace tavirindo {

SuperficieLisa::SuperficieLisa(QWidget *padre) : QWidget(padre)
{
    // Filled here, every pixel: Qt paints nothing under it. (Still opaque to Qt, as a
    // surface that fills its background is.)
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SuperficieLisa::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    const QBrush fondo = palette().brush(backgroundRole());
    porRectangulos(p, e->region(), rect(), [&](const QRect &parte) { p.fillRect(parte, fondo); });
}

} // namespace tavirindo
