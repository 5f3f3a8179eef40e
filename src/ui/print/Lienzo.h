// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A painter on a printer or PDF writer, page after page, inside margins of 18 mm.
// Lengths are device pixels (mm() converts); (0, 0) is the top left of the margins.
// Where the device has page ranges (chosen in the print dialog), the pages outside them
// are laid out all the same, so that the others come out as in the whole document, but
// never reach the device.

#include <QPageRanges>
#include <QPainter>
#include <QRectF>

class QPagedPaintDevice;

namespace tavirindo {

inline constexpr double kMargenMm = 18;

class Lienzo
{
public:
    // Sets the margins (never below what a printer can reach) and begins painting.
    explicit Lienzo(QPagedPaintDevice &dispositivo);

    bool activo() const { return pintor_.isActive(); }
    double mm(double milimetros) const { return milimetros * dpi_ / 25.4; }
    double ancho() const { return ancho_; }
    double alto() const { return alto_; }

    // The first call starts the document's first page; each later one the next page.
    void paginaNueva();
    int paginas() const { return paginas_; }

    // The height of text wrapped to a width (long words break anywhere rather than
    // stick out), and the text painted in the box's width from its top.
    double altoDe(const QFont &fuente, const QString &texto, double ancho);
    double pintarTexto(const QFont &fuente, const QString &texto, const QRectF &caja,
                       Qt::Alignment alineacion = Qt::AlignLeft);
    void pintarLinea(const QPointF &desde, const QPointF &hasta, const QColor &color, double grosor);
    void pintarCuadro(const QRectF &cuadro, double grosor);

    // Of one line of a font: its height, its height above the baseline, and the height of
    // its capitals.
    double altoDeLinea(const QFont &fuente) const;
    double ascenso(const QFont &fuente) const;
    double alturaDeMayusculas(const QFont &fuente) const;
    double anchoDe(const QFont &fuente, const QString &texto) const;

    bool terminar() { return pintor_.end(); }

private:
    bool visible() const { return rango_.isEmpty() || rango_.contains(paginas_); }

    QPagedPaintDevice &dispositivo_;
    QPainter pintor_;
    QPageRanges rango_;
    double dpi_ = 72;
    double ancho_ = 0;
    double alto_ = 0;
    int paginas_ = 0; // of the document
    int entregadas_ = 0; // of them, to the device
};

} // namespace tavirindo
