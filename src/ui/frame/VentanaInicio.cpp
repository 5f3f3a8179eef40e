// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/VentanaInicio.h"

#include "core/content/Unidades.h"
#include "core/content/Version.h"
#include "ui/base/Plataforma.h"

#include <QPainter>
#include <QResource>

namespace tavirindo {
namespace {

// A picture kept as binary PPM in the resources, exactly as the build writes it
// ("P6\n<width> <height>\n255\n", then the rows): a QImage over its pixels needs neither
// decoding nor the image-format plugins, which for a PNG were a third of all the work to
// the splash's first paint.
QPixmap imagenSinDecodificar(const QString &recurso)
{
    const QByteArray datos = QResource(recurso).uncompressedData();
    qsizetype pos = 0;
    auto linea = [&] {
        const qsizetype fin = datos.indexOf('\n', pos);
        if (fin < 0)
            return QByteArray();
        const QByteArray l = datos.mid(pos, fin - pos);
        pos = fin + 1;
        return l;
    };
    if (linea() != "P6")
        return {};
    const QList<QByteArray> medidas = linea().split(' ');
    if (medidas.size() != 2 || linea() != "255")
        return {};
    const int ancho = medidas[0].toInt();
    const int alto = medidas[1].toInt();
    if (ancho <= 0 || alto <= 0 || datos.size() - pos != qsizetype(ancho) * alto * 3)
        return {};
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(datos.constData() + pos), ancho, alto,
                                     qsizetype(ancho) * 3, QImage::Format_RGB888));
}

} // namespace

QPixmap VentanaInicio::imagen(bool doble)
{
    return imagenSinDecodificar(doble ? QStringLiteral(":/splash@2x.ppm") : QStringLiteral(":/splash.ppm"));
}

VentanaInicio::VentanaInicio(std::function<void()> alVencer)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      imagen_(imagen(false)),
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
    // The picture of twice the pixels is read on a dense screen only, at its first paint there.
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
