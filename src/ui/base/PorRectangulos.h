// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Painting through a region one rectangle at a time. A window's paint region comes in
// several rectangles (its title bar's rounded corners among them), and whatever the
// painter draws across two of them takes its slow clipped path, row by row or pixel by
// pixel. With one rectangle of the region as the clip, the same drawing takes the plain
// path.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <optional>

namespace tavirindo {

// Whether the painter draws one pixel of the device per unit, moved by whole pixels at
// most (as a child widget's painter is): where a picture painted apart lands on the same
// pixels, and Fusion's one-pixel pens and rectangles cover the same pixels.
bool enPixelesDelDispositivo(const QPainter &p);

// The part of the device a painter may paint, in the painter's own coordinates: the
// window's paint region (the device's system clip) within the painter's clip. Empty where
// neither limits it.
QRegion regionPintable(const QPainter &p);

// The format of the image a painter draws on in the end (a widget's painter draws on its
// window's backing store), where that is an image: a picture painted apart in it and
// copied comes out as if painted there.
std::optional<QImage::Format> formatoDelDispositivo(const QPainter &p);

// Calls pintar(parte) for each part of `area` in a rectangle of `region` (in the
// painter's coordinates), with that part as the painter's clip; once, with the clip as it
// is, where the region is one rectangle or none.
template<typename F>
void porRectangulos(QPainter &p, const QRegion &region, const QRect &area, F pintar)
{
    if (region.rectCount() < 2) {
        pintar(region.isEmpty() ? area : area & region.boundingRect());
        return;
    }
    p.save();
    for (const QRect &trozo : region) {
        const QRect parte = trozo & area;
        if (parte.isEmpty())
            continue;
        p.setClipRect(parte);
        pintar(parte);
    }
    p.restore();
}

// The same through the painter's paintable region. The painter must move by whole device
// pixels.
template<typename F>
void porRectangulos(QPainter &p, const QRect &area, F pintar)
{
    porRectangulos(p, regionPintable(p), area, pintar);
}

} // namespace tavirindo
