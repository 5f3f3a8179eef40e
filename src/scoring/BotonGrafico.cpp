#include "scoring/BotonGrafico.h"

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

SuperficieSensible::SuperficieSensible(QWidget *padre) : QWidget(padre)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void SuperficieSensible::bloquearMovimientos(QWidget *hijo) { hijo->setAttribute(Qt::WA_NoMousePropagation); }

void SuperficieSensible::mouseMoveEvent(QMouseEvent *e)
{
    if (alMoverSobreSuperficie)
        alMoverSobreSuperficie();
    e->accept();
}

} // namespace tavirindo
