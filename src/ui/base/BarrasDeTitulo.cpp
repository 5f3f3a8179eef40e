// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/BarrasDeTitulo.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace tavirindo {

namespace {
constexpr size_t kRecientes = 6;
// The colours a title bar is made of, in the option's colour group.
constexpr std::array<QPalette::ColorRole, 6> kPapeles {QPalette::Window,     QPalette::Highlight, QPalette::Button,
                                                       QPalette::WindowText, QPalette::Text,      QPalette::ButtonText};
} // namespace

QRegion regionPintable(const QPainter &p)
{
    QRegion region;
    if (const QPaintEngine *motor = p.paintEngine(); motor && !motor->systemClip().isEmpty())
        region = motor->systemClip().translated(-p.deviceTransform().map(QPoint(0, 0)));
    if (p.hasClipping())
        region = region.isEmpty() ? p.clipRegion() : region & p.clipRegion();
    return region;
}

BarrasDeTitulo::Clave BarrasDeTitulo::claveDe(const QStyleOptionTitleBar &o)
{
    Clave c;
    c.tamano = o.rect.size();
    c.estadoBarra = int(o.titleBarState);
    c.estado = int(o.state);
    c.controles = int(o.subControls);
    c.activos = int(o.activeSubControls);
    c.banderas = int(o.titleBarFlags);
    c.direccion = int(o.direction);
    c.icono = o.icon.isNull() ? 0 : o.icon.cacheKey();
    for (size_t i = 0; i < kPapeles.size(); ++i)
        c.colores[i] = o.palette.color(kPapeles[i]).rgba();
    return c;
}

const QImage &BarrasDeTitulo::imagen(const QStyle &estilo, const QStyleOptionTitleBar &opcion, const QWidget *widget)
{
    const Clave clave = claveDe(opcion);
    auto it = std::find_if(recientes_.begin(), recientes_.end(), [&](const Guardada &g) { return g.clave == clave; });
    if (it != recientes_.end()) {
        std::rotate(recientes_.begin(), it, it + 1);
        return recientes_.front().imagen;
    }
    // Painted on nothing: where the style paints no pixel (outside the rounded corners),
    // the copy leaves the window's own.
    QImage nueva(opcion.rect.size(), QImage::Format_ARGB32_Premultiplied);
    nueva.fill(Qt::transparent);
    {
        QPainter q(&nueva);
        q.translate(-opcion.rect.topLeft());
        estilo.drawComplexControl(QStyle::CC_TitleBar, &opcion, &q, widget);
    }
    if (recientes_.size() == kRecientes)
        recientes_.pop_back();
    recientes_.insert(recientes_.begin(), Guardada {clave, std::move(nueva)});
    return recientes_.front().imagen;
}

void BarrasDeTitulo::pintar(const QStyle &estilo, const QStyleOptionTitleBar &opcion, QPainter &p,
                            const QWidget *widget)
{
    const QImage &barra = imagen(estilo, opcion, widget);
    const QRect r = opcion.rect;
    const QRegion region = regionPintable(p);
    if (region.rectCount() < 2) {
        p.drawImage(r.topLeft(), barra);
        return;
    }
    p.save();
    for (const QRect &trozo : region) {
        const QRect parte = trozo & r;
        if (parte.isEmpty())
            continue;
        p.setClipRect(parte);
        p.drawImage(r.topLeft(), barra);
    }
    p.restore();
}

} // namespace tavirindo
