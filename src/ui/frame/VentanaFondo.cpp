// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/VentanaFondo.h"

#include "core/content/Unidades.h"

#include <QEvent>
#include <QMdiArea>
#include <QTimer>

namespace tavirindo {

VentanaFondo::VentanaFondo() : superficie_(new QWidget), imagenFondo_(new QLabel(superficie_))
{
    setObjectName(QStringLiteral("frmFondo"));
    setWindowTitle(QStringLiteral("Fondo"));
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    superficie_->setAutoFillBackground(true);
    imagenFondo_->setObjectName(QStringLiteral("imgFondo"));
    imagenFondo_->setGeometry(0, 0, px(11940), px(7850));
    imagenFondo_->setScaledContents(true); // stretched, proportions not kept
    imagenFondo_->installEventFilter(this);
    superficie_->installEventFilter(this);
    setWidget(superficie_);
    // Never reached by Tab: the keyboard stays in the windows that play.
    setFocusPolicy(Qt::NoFocus);
    superficie_->setFocusPolicy(Qt::NoFocus);
    imagenFondo_->setFocusPolicy(Qt::NoFocus);
}

void VentanaFondo::traerAlFrente()
{
    alFrente_ = true;
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
    raise();
}

void VentanaFondo::volverAtras()
{
    alFrente_ = false;
    lower();
}

// The area raises a child window whenever it activates it, and may do so for this one
// at any time (a click on it, a window closing); it goes straight back to the bottom.
bool VentanaFondo::event(QEvent *e)
{
    const bool r = QMdiSubWindow::event(e);
    if (e->type() == QEvent::ZOrderChange && !alFrente_) {
        const QObjectList &hermanos = parentWidget() ? parentWidget()->children() : QObjectList();
        for (QObject *o : hermanos)
            if (auto *v = qobject_cast<QMdiSubWindow *>(o)) {
                if (v != this)
                    lower();
                break;
            }
    }
    return r;
}

void VentanaFondo::setColorFondo(const QColor &c)
{
    QPalette p = superficie_->palette();
    p.setColor(QPalette::Window, c);
    superficie_->setPalette(p);
}

QColor VentanaFondo::colorFondo() const { return superficie_->palette().color(QPalette::Window); }

// A click sends the window behind all others, also when the window list had brought it
// forward. The area raises a subwindow after it has activated it, so the lowering waits
// until the click has been handled.
bool VentanaFondo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { volverAtras(); });
    return QMdiSubWindow::eventFilter(objeto, evento);
}

} // namespace tavirindo
