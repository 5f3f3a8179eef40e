// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/BarrasDeTitulo.h"

#include "ui/base/PorRectangulos.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace tavirindo {

namespace {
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

BarrasDeTitulo::Guardada &BarrasDeTitulo::guardada(const QStyle &estilo, const QStyleOptionTitleBar &opcion,
                                                   const QWidget *widget)
{
    const Clave clave = claveDe(opcion);
    if (Guardada *hallada = recientes_.buscar([&](const Guardada &g) { return g.clave == clave; }))
        return *hallada;
    QImage pintada(opcion.rect.size(), QImage::Format_ARGB32_Premultiplied);
    pintada.fill(Qt::transparent);
    {
        QPainter q(&pintada);
        q.translate(-opcion.rect.topLeft());
        estilo.drawComplexControl(QStyle::CC_TitleBar, &opcion, &q, widget);
    }
    // A copy to keep: the painted image keeps its paint engine (tens of KB) while it lives.
    return recientes_.guardar(Guardada {clave, pintada.copy(), {}, {}, {}, QImage::Format_Invalid, 0, {}});
}

// The caption drawn on a copy of the bar's pixels under it, in the device's format and
// resolution: the same pixels as drawn on the device over the bar. Only where every pixel
// under it is the bar's own (opaque).
bool BarrasDeTitulo::dibujarRotulo(Guardada &g, const QRect &barra, const Rotulo &r, QImage::Format formato, int dpi)
{
    if (g.texto == r.texto && g.fuente == r.fuente && g.zona == r.zona && g.formato == formato && g.dpi == dpi)
        return !g.rotulo.isNull();
    g.texto = r.texto;
    g.fuente = r.fuente;
    g.zona = r.zona;
    g.formato = formato;
    g.dpi = dpi;
    g.rotulo = QImage();
    const QRect debajo = r.zona.translated(-barra.topLeft());
    if (!g.imagen.rect().contains(debajo))
        return false;
    for (int y = debajo.top(); y <= debajo.bottom(); ++y) {
        const auto *fila = reinterpret_cast<const QRgb *>(g.imagen.constScanLine(y));
        for (int x = debajo.left(); x <= debajo.right(); ++x)
            if (qAlpha(fila[x]) != 255)
                return false;
    }
    QImage rotulo = g.imagen.copy(debajo).convertToFormat(formato);
    const int puntosPorMetro = qRound(dpi / 0.0254);
    rotulo.setDotsPerMeterX(puntosPorMetro);
    rotulo.setDotsPerMeterY(puntosPorMetro);
    {
        QPainter q(&rotulo);
        q.translate(-r.zona.topLeft());
        q.setFont(r.fuente);
        r.dibujar(q);
    }
    g.rotulo = rotulo.copy(); // without the paint engine the painted image keeps
    return true;
}

bool BarrasDeTitulo::pintar(const QStyle &estilo, const QStyleOptionTitleBar &opcion, QPainter &p,
                            const QWidget *widget, const Rotulo *rotulo)
{
    Guardada &barra = guardada(estilo, opcion, widget);
    const QPoint origen = opcion.rect.topLeft();
    porRectangulos(p, opcion.rect, [&](const QRect &) { p.drawImage(origen, barra.imagen); });
    const std::optional<QImage::Format> formato = formatoDelDispositivo(p);
    if (!rotulo || !formato || !dibujarRotulo(barra, opcion.rect, *rotulo, *formato, p.device()->logicalDpiY()))
        return false;
    porRectangulos(p, rotulo->zona, [&](const QRect &) { p.drawImage(rotulo->zona.topLeft(), barra.rotulo); });
    return true;
}

} // namespace tavirindo
