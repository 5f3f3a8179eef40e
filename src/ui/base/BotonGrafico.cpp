// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/BotonGrafico.h"

#include "ui/base/PorRectangulos.h"
#include "ui/base/Recientes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <array>
#include <qdrawutil.h>

namespace tavirindo {

BotonGrafico::BotonGrafico(const QString &texto, QColor colorHover, QWidget *padre)
    : QPushButton(texto, padre), colorHover_(colorHover)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void BotonGrafico::setColorFondo(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

QColor BotonGrafico::colorFondo() const { return palette().color(QPalette::Button); }

void BotonGrafico::mouseMoveEvent(QMouseEvent *e)
{
    QPushButton::mouseMoveEvent(e);
    setColorFondo(colorHover_);
    e->accept(); // the window's surface below must not see it
}

bool BotonGrafico::esSuTecla(const QKeyEvent *e) const
{
    const QKeySequence propia = QKeySequence::mnemonic(text());
    return !propia.isEmpty() && QKeySequence(e->keyCombination()) == propia;
}

bool BotonGrafico::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride && esSuTecla(static_cast<QKeyEvent *>(e))) {
        e->accept();
        return true;
    }
    return QPushButton::event(e);
}

void BotonGrafico::keyPressEvent(QKeyEvent *e)
{
    // Outside a dialog Qt's push button ignores Enter; a focused command button takes it.
    const bool intro = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    if (esSuTecla(e) || (intro && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(e);
}

namespace {

// Everything a button's face shows.
struct Cara
{
    QSize tamano;
    QImage::Format formato = QImage::Format_Invalid;
    int estado = 0; // pressed, focused, enabled among them
    int rasgos = 0;
    qint64 icono = 0;
    QSize tamanoIcono;
    Qt::LayoutDirection direccion = Qt::LeftToRight;
    QString texto;
    QFont fuente;
    const QStyle *estilo = nullptr;
    std::array<QRgb, QPalette::NColorRoles> colores {};
    bool operator==(const Cara &) const = default;
};

struct Pintada
{
    Cara cara;
    QImage imagen;
};

// The last few faces painted: a button pressed and let go, with focus and without.
Recientes<Pintada> &carasRecientes()
{
    static Recientes<Pintada> caras(6);
    return caras;
}

} // namespace

// The style paints a button face as a gradient of its colour; this one shows the colour
// itself, flat, so a hovered button is exactly its hover colour. Every pixel of the face is
// painted (no part of the surface below shows): a face is painted once per look, into a
// picture of the device's own format, and copied afterwards. Laying its caption out again
// at each of the three paints of a press (shown, pressed, let go) cost a tenth of an
// answer's round trip.
void BotonGrafico::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const std::optional<QImage::Format> formato = formatoDelDispositivo(p);
    if (!formato || !enPixelesDelDispositivo(p)) {
        pintarCara(p, opt);
        return;
    }
    Cara cara {size(),
               *formato,
               int(opt.state),
               int(opt.features),
               opt.icon.isNull() ? 0 : opt.icon.cacheKey(),
               opt.iconSize,
               layoutDirection(),
               opt.text,
               font(),
               style(),
               {}};
    for (int rol = 0; rol < QPalette::NColorRoles; ++rol)
        cara.colores[size_t(rol)] = opt.palette.color(QPalette::ColorRole(rol)).rgba();
    Recientes<Pintada> &caras = carasRecientes();
    const Pintada *pintada = caras.buscar([&](const Pintada &c) { return c.cara == cara; });
    if (!pintada) {
        QImage imagen(size(), cara.formato);
        {
            QPainter q(&imagen);
            // What a painter on the widget starts with.
            q.setPen(QPen(palette().brush(foregroundRole()), 1));
            q.setBackground(palette().brush(backgroundRole()));
            q.setFont(font());
            q.setLayoutDirection(layoutDirection());
            pintarCara(q, opt);
        }
        pintada = &caras.guardar(Pintada {cara, imagen.copy()});
    }
    p.drawImage(0, 0, pintada->imagen);
}

void BotonGrafico::pintarCara(QPainter &p, QStyleOptionButton opt) const
{
    const bool abajo = isDown() || isChecked();
    p.fillRect(rect(), colorFondo());
    qDrawShadePanel(&p, rect(), palette(), abajo, 1);
    if (abajo)
        opt.rect.translate(1, 1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &opt, &p, this);
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = rect().adjusted(4, 4, -4, -4);
        foco.backgroundColor = colorFondo();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
    }
}

SuperficieSensible::SuperficieSensible(QWidget *padre) : SuperficieLisa(padre) { setMouseTracking(true); }

void SuperficieSensible::bloquearMovimientos(QWidget *hijo) { hijo->setAttribute(Qt::WA_NoMousePropagation); }

void SuperficieSensible::mouseMoveEvent(QMouseEvent *e)
{
    Q_EMIT movimientoSobreSuperficie();
    e->accept();
}

} // namespace tavirindo
