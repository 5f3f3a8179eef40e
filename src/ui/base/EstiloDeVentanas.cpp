// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/EstiloDeVentanas.h"

#include "ui/base/Plataforma.h"
#include "ui/base/PorRectangulos.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace tavirindo {

EstiloDeVentanas::EstiloDeVentanas() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

namespace {

// The icons Fusion takes from PNGs of Qt's own (besides a picture it draws, for the
// system menu's), as Fusion puts them together. Read here as PNG (imagenPng), so that no
// image-format plugin is loaded for them: every child window asks for the system menu's
// and the maximise icons, the frame's toolbar for its extension arrow. Null for the
// others, or where Qt lacks one of the files: Qt's own icon then stands.
QIcon iconoDePng(const QStyle &estilo, QStyle::StandardPixmap icono, const QStyleOption *opcion, bool rtl)
{
    static const QString carpeta = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    QStringList archivos;
    QIcon resultado;
    auto serie = [&](const QString &nombre, std::initializer_list<int> lados) {
        for (int lado : lados)
            archivos << carpeta + nombre + QString::number(lado) + u".png";
    };
    switch (icono) {
    case QStyle::SP_TitleBarMenuButton:
        resultado.addPixmap(estilo.standardPixmap(icono, opcion));
        archivos << QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png");
        break;
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton: {
        const char *boton = icono == QStyle::SP_TitleBarMaxButton ? "max"
                : icono == QStyle::SP_TitleBarShadeButton         ? "shade"
                : icono == QStyle::SP_TitleBarUnshadeButton       ? "unshade"
                                                                  : "contexthelp";
        serie(u"titlebar-" + QLatin1String(boton) + u'-', {16, 32, 48});
        break;
    }
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        serie(rtl ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-"), {8, 16, 32});
        break;
    case QStyle::SP_ToolBarVerticalExtensionButton:
        serie(QStringLiteral("toolbar-ext-v-"), {5, 10, 20});
        break;
    default:
        return {};
    }
    for (const QString &archivo : std::as_const(archivos)) {
        if (!QFile::exists(archivo))
            return {};
        resultado.addPixmap(imagenPng(archivo));
    }
    return resultado;
}

} // namespace

QIcon EstiloDeVentanas::standardIcon(StandardPixmap icono, const QStyleOption *opcion, const QWidget *widget) const
{
    // Fusion's and the common style's standard icons depend on the icon and the layout
    // direction alone.
    const bool rtl = opcion ? opcion->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const int clave = int(icono) * 2 + int(rtl);
    auto it = iconos_.constFind(clave);
    if (it == iconos_.constEnd()) {
        QIcon nuevo = iconoDePng(*baseStyle(), icono, opcion, rtl);
        if (nuevo.isNull())
            nuevo = QProxyStyle::standardIcon(icono, opcion, widget);
        it = iconos_.insert(clave, nuevo);
    }
    return *it;
}

void EstiloDeVentanas::pintarMarco(QPainter &p, const QRect &r, const ColoresDeMarco &c)
{
    const std::pair<QRect, QColor> partes[] = {
            {QRect(r.left(), r.top(), r.width(), 1), c.borde},
            {QRect(r.left(), r.bottom(), r.width(), 1), c.borde},
            {QRect(r.left(), r.top() + 1, 1, r.height() - 2), c.borde},
            {QRect(r.right(), r.top() + 1, 1, r.height() - 2), c.borde},
            {QRect(r.left() + 1, r.top() + 1, 1, r.height() - 3), c.luz},
            {QRect(r.left() + 1, r.bottom() - 1, r.width() - 3, 1), c.sombraAbajo},
            {QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), c.sombraDerecha},
    };
    // One rectangle of the window's paint region at a time: each fill inside one takes the
    // painter's fast path. (The caller has checked that the painter moves by whole device
    // pixels only.)
    porRectangulos(p, r, [&](const QRect &parte) {
        for (const auto &[rect, color] : partes)
            if (rect.intersects(parte))
                p.fillRect(rect, color);
    });
}

// A child window's frame: an outline along its edges, a light line inside it on the left,
// shadow lines inside it at the bottom and on the right. Fusion draws them as lines with
// a pen, pixel by pixel, which made the frame cost as much as its whole title bar, three
// times an answer. Here they are filled as rectangles of one pixel's width, in Fusion's own
// colours, read from a small frame Fusion paints once per palette and state: the same
// pixels at a tenth of the cost. Should Fusion's frame not be made that way, or the painter
// not draw in the device's own pixels, Fusion draws.
void EstiloDeVentanas::drawPrimitive(PrimitiveElement elemento, const QStyleOption *opcion, QPainter *p,
                                     const QWidget *widget) const
{
    const std::optional<ColoresDeMarco> colores = elemento == PE_FrameWindow && opcion && opcion->rect.width() >= 4
                    && opcion->rect.height() >= 4 && enPixelesDelDispositivo(*p)
            ? coloresDeMarco(*opcion, widget)
            : std::nullopt;
    if (!colores) {
        QProxyStyle::drawPrimitive(elemento, opcion, p, widget);
        return;
    }
    pintarMarco(*p, opcion->rect, *colores);
}

std::optional<EstiloDeVentanas::ColoresDeMarco> EstiloDeVentanas::coloresDeMarco(const QStyleOption &opcion,
                                                                                 const QWidget *widget) const
{
    const quint64 clave = opcion.palette.cacheKey() * 2 + ((opcion.state & State_Active) ? 1 : 0);
    auto it = marcos_.constFind(clave);
    if (it != marcos_.constEnd())
        return *it;
    // Fusion's frame of 8 by 8 pixels, on nothing: each colour where only it falls.
    constexpr int n = 8;
    QImage muestra(n, n, QImage::Format_ARGB32_Premultiplied);
    muestra.fill(Qt::transparent);
    QStyleOption chica = opcion;
    chica.rect = QRect(0, 0, n, n);
    {
        QPainter q(&muestra);
        QProxyStyle::drawPrimitive(PE_FrameWindow, &chica, &q, widget);
    }
    ColoresDeMarco c {muestra.pixelColor(0, 0), muestra.pixelColor(1, 3), muestra.pixelColor(3, n - 2),
                      muestra.pixelColor(n - 2, 3)};
    // Painted as above, the sample must come out pixel for pixel: else Fusion draws.
    QImage propia(n, n, QImage::Format_ARGB32_Premultiplied);
    propia.fill(Qt::transparent);
    {
        QPainter q(&propia);
        pintarMarco(q, chica.rect, c);
    }
    const std::optional<ColoresDeMarco> resultado = propia == muestra ? std::optional(c) : std::nullopt;
    marcos_.insert(clave, resultado);
    return resultado;
}

// Fusion lays a title bar's caption out three times a paint (once to elide it, once for
// each of its two strokes), and a window's title bar is painted at every change of
// the active window. Here Fusion paints the bar without its caption, and the caption
// is drawn after it in Fusion's own colours and places, from an elision and a layout
// kept from the paints before: the same pixels, where the caption lies clear of the
// buttons and icon Fusion paints after it (else Fusion paints it all). The bar without
// its caption comes from a picture of Fusion's, kept, and the caption from a picture of
// the bar's pixels under it with the caption drawn on them (BarrasDeTitulo).
void EstiloDeVentanas::drawComplexControl(ComplexControl control, const QStyleOptionComplex *opcion, QPainter *p,
                                          const QWidget *widget) const
{
    const auto *barra = control == CC_TitleBar ? qstyleoption_cast<const QStyleOptionTitleBar *>(opcion) : nullptr;
    if (!barra || barra->text.isEmpty() || !p->device()) {
        QProxyStyle::drawComplexControl(control, opcion, p, widget);
        return;
    }
    const QRect caja = proxy()->subControlRect(CC_TitleBar, barra, SC_TitleBarLabel, widget);
    const int elidirA = caja.width() - 14; // as Fusion elides it
    const std::optional<QRectF> limites = rotulos_.limites(*p, barra->text, QSizeF(caja.size()), elidirA);
    bool aparte = limites.has_value();
    // The caption's two strokes, a pixel apart, and two pixels more all round for the
    // glyphs, clear of every button and icon Fusion may paint after them.
    const QRectF trazos = aparte ? limites->translated(caja.topLeft()).adjusted(-2, -2, 3, 3) : QRectF();
    if (aparte) {
        for (const SubControl otro :
             {SC_TitleBarSysMenu, SC_TitleBarMinButton, SC_TitleBarMaxButton, SC_TitleBarCloseButton,
              SC_TitleBarNormalButton, SC_TitleBarShadeButton, SC_TitleBarUnshadeButton, SC_TitleBarContextHelpButton})
            if ((barra->subControls & otro)
                && trazos.intersects(proxy()->subControlRect(CC_TitleBar, barra, otro, widget)))
                aparte = false;
    }
    if (!aparte) {
        QProxyStyle::drawComplexControl(control, opcion, p, widget);
        return;
    }
    const bool activa = barra->titleBarState & State_Active;
    auto dibujarRotulo = [&](QPainter &q) {
        q.save();
        q.setPen(activa ? barra->palette.text().color().lighter(120) : barra->palette.text().color());
        rotulos_.dibujar(q, QRectF(caja.adjusted(1, 1, 1, 1)), barra->text, elidirA);
        if (activa) {
            q.setPen(Qt::white);
            rotulos_.dibujar(q, QRectF(caja), barra->text, elidirA);
        }
        q.restore();
    };
    QStyleOptionTitleBar sinRotulo = *barra;
    sinRotulo.text.clear();
    if (!enPixelesDelDispositivo(*p)) {
        QProxyStyle::drawComplexControl(control, &sinRotulo, p, widget);
        dibujarRotulo(*p);
        return;
    }
    // Three pixels more all round than the strokes, for the ink of any glyph.
    const BarrasDeTitulo::Rotulo rotulo {barra->text, p->font(),
                                         trazos.toAlignedRect().adjusted(-3, -3, 3, 3) & barra->rect, dibujarRotulo};
    if (!barras_.pintar(*baseStyle(), sinRotulo, *p, widget, &rotulo))
        dibujarRotulo(*p);
}

void instalarEstilo() { QApplication::setStyle(new EstiloDeVentanas); }

} // namespace tavirindo
