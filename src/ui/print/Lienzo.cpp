// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/Lienzo.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextOption>

#include <algorithm>

namespace tavirindo {

namespace {

// Measuring and painting both use this option, so a height from altoDe matches the text later
// drawn with the same font and width.
QTextOption opcion(Qt::Alignment alineacion)
{
    QTextOption o(alineacion | Qt::AlignTop);
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return o;
}

} // namespace

Lienzo::Lienzo(QPagedPaintDevice &dispositivo) : dispositivo_(dispositivo), rango_(dispositivo.pageRanges())
{
    QPageLayout pagina = dispositivo.pageLayout();
    // Millimetres, so kMargenMm compares directly with the printer's minimum margins: a minimum of
    // 5 mm gives 18, one of 20 mm keeps 20.
    pagina.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimos = pagina.minimumMargins();
    pagina.setMargins(QMarginsF(std::max(kMargenMm, minimos.left()), std::max(kMargenMm, minimos.top()),
                                std::max(kMargenMm, minimos.right()), std::max(kMargenMm, minimos.bottom())));
    // The layout is set before begin(), and ancho_ and alto_ are read afterwards, so both measure
    // the area inside these margins.
    dispositivo.setPageLayout(pagina);
    // If begin() fails, dpi_ stays 72 and the sizes stay 0; activo() then reports false.
    if (!pintor_.begin(&dispositivo))
        return;
    dpi_ = dispositivo.logicalDpiY();
    ancho_ = dispositivo.width();
    alto_ = dispositivo.height();
}

void Lienzo::paginaNueva()
{
    // paginas_ counts hidden pages too, so page numbers match the whole document; the first call
    // makes it 1, like the 1-based numbers in QPageRanges.
    ++paginas_;
    if (!visible())
        return;
    // The device already holds a page after begin(), so newPage() comes only before the second
    // page sent; with ranges 3-4, page 3 uses that first page and page 4 calls newPage().
    if (entregadas_ > 0)
        dispositivo_.newPage();
    ++entregadas_;
}

double Lienzo::altoDe(const QFont &fuente, const QString &texto, double ancho)
{
    pintor_.setFont(fuente);
    // The 1e9-tall box lets the text wrap to its full height without being clipped.
    return pintor_.boundingRect(QRectF(0, 0, ancho, 1e9), texto, opcion(Qt::AlignLeft)).height();
}

double Lienzo::pintarTexto(const QFont &fuente, const QString &texto, const QRectF &caja, Qt::Alignment alineacion)
{
    pintor_.setFont(fuente);
    const QTextOption o = opcion(alineacion);
    // The height is measured even on a hidden page, so the layout of the following pages is the
    // same whether or not this one is sent.
    const double alto = pintor_.boundingRect(QRectF(caja.topLeft(), QSizeF(caja.width(), 1e9)), texto, o).height();
    if (visible()) {
        pintor_.setPen(Qt::black);
        pintor_.drawText(QRectF(caja.left(), caja.top(), caja.width(), alto), texto, o);
    }
    return alto;
}

void Lienzo::pintarLinea(const QPointF &desde, const QPointF &hasta, const QColor &color, double grosor)
{
    if (!visible())
        return;
    pintor_.setPen(QPen(color, grosor));
    pintor_.drawLine(desde, hasta);
}

void Lienzo::pintarCuadro(const QRectF &cuadro, double grosor)
{
    if (!visible())
        return;
    pintor_.setPen(QPen(Qt::black, grosor));
    pintor_.setBrush(Qt::NoBrush);
    pintor_.drawRect(cuadro);
}

// The metrics are taken on the device, so they are in the same device pixels the painter draws in.
double Lienzo::altoDeLinea(const QFont &fuente) const { return QFontMetricsF(fuente, &dispositivo_).height(); }

double Lienzo::ascenso(const QFont &fuente) const { return QFontMetricsF(fuente, &dispositivo_).ascent(); }

double Lienzo::alturaDeMayusculas(const QFont &fuente) const
{
    return QFontMetricsF(fuente, &dispositivo_).capHeight();
}

double Lienzo::anchoDe(const QFont &fuente, const QString &texto) const
{
    return QFontMetricsF(fuente, &dispositivo_).horizontalAdvance(texto);
}

} // namespace tavirindo
