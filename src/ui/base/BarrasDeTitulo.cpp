// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/BarrasDeTitulo.h"

#include "ui/base/PorRectangulos.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace tavirindo {

namespace {
constexpr size_t kRecientes = 3;
// The colours a title bar is made of, in the option's colour group.
constexpr std::array<QPalette::ColorRole, 6> kPapeles {QPalette::Window,     QPalette::Highlight, QPalette::Button,
                                                       QPalette::WindowText, QPalette::Text,      QPalette::ButtonText};
} // namespace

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

const BarrasDeTitulo::Guardada &BarrasDeTitulo::guardada(const QStyle &estilo, const QStyleOptionTitleBar &opcion,
                                                         const QWidget *widget)
{
    const Clave clave = claveDe(opcion);
    auto it = std::find_if(recientes_.begin(), recientes_.end(), [&](const Guardada &g) { return g.clave == clave; });
    if (it != recientes_.end()) {
        std::rotate(recientes_.begin(), it, it + 1);
        return recientes_.front();
    }
    QImage pintada(opcion.rect.size(), QImage::Format_ARGB32_Premultiplied);
    pintada.fill(Qt::transparent);
    {
        QPainter q(&pintada);
        q.translate(-opcion.rect.topLeft());
        estilo.drawComplexControl(QStyle::CC_TitleBar, &opcion, &q, widget);
    }
    // A copy to keep: the painted image keeps its paint engine (tens of KB) while it lives.
    Guardada g {clave, pintada.copy()};
    if (recientes_.size() == kRecientes)
        recientes_.pop_back();
    recientes_.insert(recientes_.begin(), std::move(g));
    return recientes_.front();
}

void BarrasDeTitulo::pintar(const QStyle &estilo, const QStyleOptionTitleBar &opcion, QPainter &p,
                            const QWidget *widget)
{
    const Guardada &barra = guardada(estilo, opcion, widget);
    const QPoint origen = opcion.rect.topLeft();
    porRectangulos(p, opcion.rect, [&](const QRect &) { p.drawImage(origen, barra.imagen); });
}

} // namespace tavirindo
