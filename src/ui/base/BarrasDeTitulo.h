// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Title bars as a style paints them without their caption, kept as pictures and copied
// to the window. A window's bar is painted at every change of the active window (three
// times an answer) and looks the same each time; painted afresh, each of its lines is
// cut to the window's rounded corners, which sends it down the painter's slow clipped
// path (a third of the title bar's cost). The picture is copied one rectangle of the
// window's paint region at a time, each copy a plain one.

#include "ui/base/Recientes.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

class QPainter;
class QStyle;
class QStyleOptionTitleBar;
class QWidget;

namespace tavirindo {

class BarrasDeTitulo
{
public:
    // A caption on the bar: `dibujar` draws it with the painter in the bar's coordinates,
    // its font set; all its ink falls in `zona`. Its text and font tell one from another.
    struct Rotulo
    {
        QString texto;
        QFont fuente;
        QRect zona;
        std::function<void(QPainter &)> dibujar;
    };

    // Paints the bar of `opcion` as `estilo` paints it (its caption left out), from a kept
    // picture; and `rotulo`, where given, from a picture of its own kept with the bar's, in
    // the device's format (text drawn on the device's pixels as they are, whatever its
    // antialiasing). Returns whether it drew the caption: not where its zone reaches past the
    // bar's own pixels, or the painter's device is not an image. The painter must draw in
    // the device's own pixels, moved by whole pixels only (the caller checks).
    bool pintar(const QStyle &estilo, const QStyleOptionTitleBar &opcion, QPainter &p, const QWidget *widget,
                const Rotulo *rotulo = nullptr);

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
        // The caption last drawn on it: which, where, and its picture (null: none kept).
        QString texto;
        QFont fuente;
        QRect zona;
        QImage::Format formato = QImage::Format_Invalid;
        int dpi = 0;
        QImage rotulo;
    };
    static bool dibujarRotulo(Guardada &g, const QRect &barra, const Rotulo &r, QImage::Format formato, int dpi);
    static Clave claveDe(const QStyleOptionTitleBar &opcion);
    Guardada &guardada(const QStyle &estilo, const QStyleOptionTitleBar &opcion, const QWidget *widget);

    // The last three used, most recent first: what an answer paints (the quiz window's bar
    // inactive and active again, the feedback window's). Kept few: with 94 quiz windows
    // open, each picture is 47 KB more memory.
    Recientes<Guardada> recientes_ {3};
};

} // namespace tavirindo
