// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/VentanaInicio.h"

#include "core/content/Unidades.h"
#include "core/content/Version.h"
#include "ui/base/Plataforma.h"

#include <QPainter>

namespace tavirindo {

VentanaInicio::VentanaInicio(std::function<void()> alVencer)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      imagen_(QStringLiteral(":/splash.png")),
      lblVersion_(new QLabel(kVersionMostrada, this)),
      tmr_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmInicio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(px(2445), px(1455), px(7440), px(5745));

    lblVersion_->setObjectName(QStringLiteral("lblVersión"));
    lblVersion_->setGeometry(px(3240), px(1440), px(1335), px(255));
    lblVersion_->setAlignment(Qt::AlignCenter);
    lblVersion_->setFont(fuente("MS Sans Serif", 9.75, true));
    lblVersion_->setAutoFillBackground(true);
    QPalette p = lblVersion_->palette();
    p.setColor(QPalette::WindowText, QColor(0x09, 0x60, 0x0D));
    p.setColor(QPalette::Window, QColor(0xD3, 0xFA, 0x1D));
    lblVersion_->setPalette(p);

    tmr_->setObjectName(QStringLiteral("temporizador"));
    tmr_->setInterval(2000);
    tmr_->setSingleShot(true);
    connect(tmr_, &QTimer::timeout, this, std::move(alVencer));
    tmr_->start();
}

void VentanaInicio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Unscaled, from the top-left corner; on a dense screen, the picture of twice the pixels.
    // The picture of twice the pixels is read on a dense screen only, at its first paint
    // there: decoding it on every start would cost more than all the rest of the start.
    QPixmap imagen = imagen_;
    if (devicePixelRatioF() > 1.0) {
        if (imagenDoble_.isNull())
            imagenDoble_.load(QStringLiteral(":/splash@2x.png"));
        if (!imagenDoble_.isNull()) {
            imagen = imagenDoble_;
            imagen.setDevicePixelRatio(2.0);
        }
    }
    p.drawPixmap(0, 0, imagen);
}

} // namespace tavirindo
