// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Title bars as a style paints them without their caption, kept as pictures and copied
// to the window. A window's bar is painted at every change of the active window (three
// times an answer) and looks the same each time; painted afresh, each of its lines is
// cut to the window's rounded corners, which sends it down the painter's slow clipped
// path (a third of the title bar's cost). The picture is copied one rectangle of the
// window's paint region at a time, each copy a plain one.

#include <QImage>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <array>
#include <vector>

class QPainter;
class QStyle;
class QStyleOptionTitleBar;
class QWidget;

namespace tavirindo {

// The part of the device a painter may paint, in the painter's own coordinates: the
// window's paint region (the device's system clip) within the painter's clip. Empty where
// neither limits it.
QRegion regionPintable(const QPainter &p);

class BarrasDeTitulo
{
public:
    // Paints the bar of `opcion` as `estilo` paints it, from a kept picture: the caption
    // is left to the caller. The painter must draw in the device's own pixels, moved by
    // whole pixels only (the caller checks).
    void pintar(const QStyle &estilo, const QStyleOptionTitleBar &opcion, QPainter &p, const QWidget *widget);

private:
    // Everything of the option that shows in a captionless bar.
    struct Clave
    {
        QSize tamano;
        int estadoBarra = 0, estado = 0, controles = 0, activos = 0, banderas = 0, direccion = 0;
        qint64 icono = 0;
        std::array<QRgb, 6> colores {};
        bool operator==(const Clave &) const = default;
    };
    static Clave claveDe(const QStyleOptionTitleBar &opcion);
    const QImage &imagen(const QStyle &estilo, const QStyleOptionTitleBar &opcion, const QWidget *widget);

    struct Guardada
    {
        Clave clave;
        QImage imagen;
    };
    // The last few used, most recent first: a window's bar active and inactive, and the
    // feedback window's. Kept few: 94 open quiz windows would otherwise keep 94 pictures.
    std::vector<Guardada> recientes_;
};

} // namespace tavirindo
