// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/BotonGrafico.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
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

// The style paints a button face as a gradient of its colour; this one shows the colour
// itself, flat, so a hovered button is exactly its hover colour.
void BotonGrafico::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    pintarCara(p, opt);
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

SuperficieSensible::SuperficieSensible(QWidget *padre) : QWidget(padre)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void SuperficieSensible::bloquearMovimientos(QWidget *hijo) { hijo->setAttribute(Qt::WA_NoMousePropagation); }

void SuperficieSensible::mouseMoveEvent(QMouseEvent *e)
{
    Q_EMIT movimientoSobreSuperficie();
    e->accept();
}

} // namespace tavirindo
