// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/PorRectangulos.h"

#include <QPaintEngine>
#include <cmath>

namespace tavirindo {

bool enPixelesDelDispositivo(const QPainter &p)
{
    // The device transform maps the painter's units to device pixels; only an identity or a move
    // by whole pixels passes, so dx 3.0 passes and dx 3.5 fails.
    const QTransform t = p.deviceTransform();
    return p.device() && p.device()->devicePixelRatio() == 1.0 && t.type() <= QTransform::TxTranslate
            && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

std::optional<QImage::Format> formatoDelDispositivo(const QPainter &p)
{
    // The engine's device is where the pixels land in the end (a widget's painter draws on its
    // backing store's image), not p.device().
    const QPaintDevice *destino = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (!destino || destino->devType() != QInternal::Image)
        return std::nullopt;
    return static_cast<const QImage *>(destino)->format();
}

QRegion regionPintable(const QPainter &p)
{
    QRegion region;
    if (const QPaintEngine *motor = p.paintEngine(); motor && !motor->systemClip().isEmpty())
        region = motor->systemClip().translated(-p.deviceTransform().map(QPoint(0, 0)));
    if (p.hasClipping())
        region = region.isEmpty() ? p.clipRegion() : region & p.clipRegion();
    return region;
}

} // namespace tavirindo
