// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's style: Fusion, looking exactly as Fusion does, with these savings.
// - Its standard icons are made once and shared. Every child window builds a system menu
//   and paints title-bar buttons from those icons; made anew each time, they cost a tenth
//   of an answer's round trip (the feedback window is new at every answer) and their own
//   copy in each of the 94 quiz windows.
// - The ones Fusion reads from Qt's PNGs are read as PNG only, loading no image plugin.
// - A child window's frame is filled, not stroked (drawPrimitive).
// - A title bar's caption is elided and laid out once and kept; the bar, and the caption
//   on it, are painted once and kept as pictures (drawComplexControl).

#include "ui/base/BarrasDeTitulo.h"
#include "ui/base/TextoCentrado.h"

#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <optional>

namespace tavirindo {

class EstiloDeVentanas : public QProxyStyle
{
public:
    EstiloDeVentanas();

    QIcon standardIcon(StandardPixmap icono, const QStyleOption *opcion = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption *opcion, QPainter *p,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *opcion, QPainter *p,
                            const QWidget *widget = nullptr) const override;

private:
    // The colours of a child window's frame, as Fusion paints them: its outline, the light
    // line inside it on the left, the shadow lines inside it at the bottom and the right.
    struct ColoresDeMarco
    {
        QColor borde, luz, sombraAbajo, sombraDerecha;
    };
    std::optional<ColoresDeMarco> coloresDeMarco(const QStyleOption &opcion, const QWidget *widget) const;
    static void pintarMarco(QPainter &p, const QRect &r, const ColoresDeMarco &c);

    mutable QHash<int, QIcon> iconos_; // by icon and direction
    mutable TextoCentrado rotulos_; // title-bar captions, elided and laid out
    mutable BarrasDeTitulo barras_; // title bars without their captions, painted
    mutable QHash<quint64, std::optional<ColoresDeMarco>> marcos_; // by palette and state
};

// Makes EstiloDeVentanas the application's style.
void instalarEstilo();

} // namespace tavirindo
