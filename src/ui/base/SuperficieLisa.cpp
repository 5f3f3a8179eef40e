// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/SuperficieLisa.h"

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
    const QRegion &region = e->region();
    if (region.rectCount() == 1 || fondo.style() != Qt::SolidPattern) {
        p.fillRect(region.boundingRect(), fondo);
        return;
    }
    for (const QRect &trozo : region) {
        p.setClipRect(trozo);
        p.fillRect(trozo, fondo);
    }
}

} // namespace tavirindo
