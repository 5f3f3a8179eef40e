// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/score/ImagenEstirada.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

namespace tavirindo {

// Stretching is on from the start, so a new label takes the cached path below unless it is turned
// off.
ImagenEstirada::ImagenEstirada(QWidget *padre) : QLabel(padre) { setScaledContents(true); }

void ImagenEstirada::paintEvent(QPaintEvent *e)
{
    const QPixmap original = pixmap();
    // Every case the cached path does not cover goes to QLabel's own painting: no picture, no
    // stretching, a disabled label (which QLabel draws greyed) or a margin.
    if (original.isNull() || !hasScaledContents() || !isEnabled() || margin() != 0) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect();
    const qreal dpr = devicePixelRatio();
    // The size is in device pixels. A 100×50 area at ratio 2 gives 200×100, so the copy matches
    // the screen's pixels.
    const QSize lado = area.size() * dpr;
    // The same smoothing QLabel applies, done once per picture and size.
    const QString clave = QStringLiteral("tavirindo:estirada:%1:%2x%3")
                                  .arg(original.cacheKey())
                                  .arg(lado.width())
                                  .arg(lado.height());
    // Labels that show the same pixmap at the same size find one shared copy. If the cache has
    // evicted it, the picture is scaled again.
    QPixmap estirada;
    if (!QPixmapCache::find(clave, &estirada)) {
        estirada = QPixmap::fromImage(original.toImage().scaled(lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // With the ratio set, drawItemPixmap draws the copy at the area's logical size, not at
        // double size.
        estirada.setDevicePixelRatio(dpr);
        QPixmapCache::insert(clave, estirada);
    }
    style()->drawItemPixmap(&p, area, QStyle::visualAlignment(layoutDirection(), alignment()), estirada);
}

} // namespace tavirindo
