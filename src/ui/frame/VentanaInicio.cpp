// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/VentanaInicio.h"

#include "core/content/Unidades.h"
#include "core/content/Version.h"
#include "ui/base/Plataforma.h"

#include <QImageReader>
#include <QPainter>

namespace tavirindo {
// The splash's pictures are kept raw in the resources (PPM, written by the build from
// their PNGs) and read by Qt's own PPM reader: no inflating of PNG rows and no image
// plugin asked about the format on the way to the first paint.
QPixmap VentanaInicio::imagen(bool doble)
{
    QImageReader lector(doble ? QStringLiteral(":/splash@2x.ppm") : QStringLiteral(":/splash.ppm"), "ppm");
    lector.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lector.read());
}

VentanaInicio::VentanaInicio(std::function<void()> alVencer)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      imagen_(imagen(false)),
      etiquetaVersion_(new QLabel(kVersionMostrada, this)),
      temporizador_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmInicio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(px(2445), px(1455), px(7440), px(5745));

    etiquetaVersion_->setObjectName(QStringLiteral("lblVersión"));
    etiquetaVersion_->setGeometry(px(3240), px(1440), px(1335), px(255));
    etiquetaVersion_->setAlignment(Qt::AlignCenter);
    etiquetaVersion_->setFont(fuente("MS Sans Serif", 9.75, true));
    etiquetaVersion_->setAutoFillBackground(true);
    QPalette p = etiquetaVersion_->palette();
    p.setColor(QPalette::WindowText, QColor(0x09, 0x60, 0x0D));
    p.setColor(QPalette::Window, QColor(0xD3, 0xFA, 0x1D));
    etiquetaVersion_->setPalette(p);

    temporizador_->setObjectName(QStringLiteral("temporizador"));
    temporizador_->setInterval(2000);
    temporizador_->setSingleShot(true);
    connect(temporizador_, &QTimer::timeout, this, std::move(alVencer));
    temporizador_->start();
}

void VentanaInicio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Unscaled, from the top-left corner. On a dense screen the picture of twice the
    // pixels, read there only, at its first paint.
    QPixmap cuadro = imagen_;
    if (devicePixelRatioF() > 1.0) {
        if (imagenDoble_.isNull())
            imagenDoble_ = imagen(true);
        if (!imagenDoble_.isNull()) {
            cuadro = imagenDoble_;
            cuadro.setDevicePixelRatio(2.0);
        }
    }
    p.drawPixmap(0, 0, cuadro);
}

} // namespace tavirindo
