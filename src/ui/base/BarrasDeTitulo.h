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
#include <QRgb>
#include <QSize>
#include <array>
#include <vector>

class QPainter;
class QStyle;
class QStyleOptionTitleBar;
class QWidget;

namespace tavirindo {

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
    struct Guardada
    {
        Clave clave;
        QImage imagen; // on nothing: see-through where the style paints no pixel
    };
    static Clave claveDe(const QStyleOptionTitleBar &opcion);
    const Guardada &guardada(const QStyle &estilo, const QStyleOptionTitleBar &opcion, const QWidget *widget);

    // The last three used, most recent first: what an answer paints (the quiz window's bar
    // inactive and active again, the feedback window's). Kept few: with 94 quiz windows
    // open, each picture is 47 KB more memory.
    std::vector<Guardada> recientes_;
};

} // namespace tavirindo
