// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/VentanaHija.h"

#include "core/content/Tablas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

namespace tavirindo {

VentanaHija::VentanaHija(const QString &nombre, bool conCierre)
{
    setObjectName(nombre);
    setAttribute(Qt::WA_DeleteOnClose);
    // In a subwindow's title bar the close box comes with the system menu.
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (conCierre)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(f);
    setOption(QMdiSubWindow::RubberBandResize, false);
    // The icon's menu offers what the window's own controls offer: closing, where it has
    // a close box. Qt's own (move, resize, stay on top) would break the windows' order.
    if (conCierre) {
        auto *menu = new QMenu(this);
        menu->addAction(QStringLiteral("&Cerrar"), this, &QWidget::close);
        setSystemMenu(menu);
    } else {
        setSystemMenu(nullptr);
    }
    // Made active, the area gives the keyboard to the control that had it last, even when
    // that one is disabled now (a ticked term), which leaves it nowhere: choose first.
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
        const QWidget *foco = QApplication::focusWidget();
        if ((ahora & Qt::WindowActive) && !(antes & Qt::WindowActive) && !(foco && isAncestorOf(foco)))
            enfocar();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ahora) {
        if (ahora && !pasandoFoco_ && isAncestorOf(ahora))
            ultimoFoco_ = ahora;
    });
}

// Qt shows "[*][*]" as "[*]", and a lone "[*]" only when the window is modified.
void VentanaHija::setTitulo(const QString &titulo)
{
    setWindowTitle(QString(titulo).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

QString VentanaHija::tituloMostrado(const QMdiSubWindow *ventana)
{
    QString t = ventana->windowTitle();
    if (qobject_cast<const VentanaHija *>(ventana))
        return t.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
    return t.remove(QStringLiteral("[*]"));
}

void VentanaHija::colocar(const RectTwips &r)
{
    setFixedSize(px(r.width), px(r.height));
    move(px(r.left), px(r.top));
}

void VentanaHija::mostrarAlFrente()
{
    show();
    raise();
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
}

bool VentanaHija::puedeTenerFoco(const QWidget *w) const
{
    return w != this && isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
}

bool VentanaHija::focusNextPrevChild(bool next)
{
    QWidget *desde = QApplication::focusWidget();
    if (!desde || !isAncestorOf(desde))
        desde = this;
    QWidget *w = desde;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (puedeTenerFoco(w)) {
            // A disabled control hands its focus on; when a whole board locks, the focus
            // runs along its boxes as each is disabled and ends nowhere. Not the player's.
            pasandoFoco_ = !desde->isEnabled();
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            pasandoFoco_ = false;
            return true;
        }
    } while (w != desde);
    return false;
}

void VentanaHija::devolverFoco()
{
    mostrarAlFrente();
    enfocar();
}

void VentanaHija::enfocar()
{
    QWidget *destino = ultimoFoco_ && puedeTenerFoco(ultimoFoco_) ? ultimoFoco_.data() : nullptr;
    for (QWidget *w = nextInFocusChain(); !destino && w != this; w = w->nextInFocusChain())
        if (puedeTenerFoco(w))
            destino = w;
    if (destino)
        destino->setFocus(Qt::OtherFocusReason);
}

void VentanaHija::closeEvent(QCloseEvent *e)
{
    QMdiSubWindow::closeEvent(e);
    if (e->isAccepted())
        Q_EMIT cerrada();
}

} // namespace tavirindo
