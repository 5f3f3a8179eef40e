/*
 * A push button that takes its hover colour at any mouse move over it and answers its own mnemonic
 * key, plus a surface that reports the mouse moves reaching it through a callback. The button
 * accepts its moves so that they stop there and never reach the surface. Children passed to
 * bloquearMovimientos likewise keep their moves from propagating up to it.
 */
#include "scoring/BotonGrafico.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace tavirindo {

BotonGrafico::BotonGrafico(const QString &texto, QColor colorHover, QWidget *padre)
    : QPushButton(texto, padre), colorHover_(colorHover)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void BotonGrafico::setColorFondo(const QColor &c)
{
    // Both Button and Window roles get the colour, because the auto-filled background paints from
    // Window.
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
    // The mnemonic comes from the letter after & in the text; a text with no & gives an empty
    // sequence, so no key counts as the button's own.
    const QKeySequence propia = QKeySequence::mnemonic(text());
    return !propia.isEmpty() && QKeySequence(e->keyCombination()) == propia;
}

bool BotonGrafico::event(QEvent *e)
{
    // Accepting the ShortcutOverride keeps a window shortcut on the same keys from taking it, so
    // it arrives here as a key press.
    if (e->type() == QEvent::ShortcutOverride && esSuTecla(static_cast<QKeyEvent *>(e))) {
        e->accept();
        return true;
    }
    return QPushButton::event(e);
}

void BotonGrafico::keyPressEvent(QKeyEvent *e)
{
    if (esSuTecla(e)) {
        // animateClick shows the button pressed briefly and then emits clicked, as a mouse click
        // would.
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(e);
}

SuperficieSensible::SuperficieSensible(QWidget *padre) : QWidget(padre)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

// WA_NoMousePropagation stops the child's unhandled mouse moves from reaching this surface.
void SuperficieSensible::bloquearMovimientos(QWidget *hijo) { hijo->setAttribute(Qt::WA_NoMousePropagation); }

void SuperficieSensible::mouseMoveEvent(QMouseEvent *e)
{
    // The callback may be unset; then the move is only accepted.
    if (alMoverSobreSuperficie)
        alMoverSobreSuperficie();
    e->accept();
}

} // namespace tavirindo
