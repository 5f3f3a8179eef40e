// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/VentanaHija.h"

#include "core/content/Registro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMetaMethod>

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
    filtrarCambiosDeFoco();
}

// QMdiSubWindow repaints its title bar and border at every move of the keyboard focus
// inside it, though nothing in them changes when the window is active already: two of the
// five title-bar paints of an answer (a fifth of its round trip). Its handler acts only on
// focus coming into its own window; here it runs where that can change something: focus
// coming into an inactive window, or onto the window itself. Where Qt has no such
// handler, it stays as Qt made it.
void VentanaHija::filtrarCambiosDeFoco()
{
    const int indice = metaObject()->indexOfSlot("_q_processFocusChanged(QWidget*,QWidget*)");
    if (indice < 0
        || !disconnect(qApp, SIGNAL(focusChanged(QWidget *, QWidget *)), this,
                       SLOT(_q_processFocusChanged(QWidget *, QWidget *))))
        return;
    const QMetaMethod manejador = metaObject()->method(indice);
    connect(qApp, &QApplication::focusChanged, this, [this, manejador](QWidget *antes, QWidget *ahora) {
        if (!ahora || !(ahora == this || isAncestorOf(ahora)))
            return;
        if (ahora != this && (windowState() & Qt::WindowActive))
            return;
        manejador.invoke(this, Qt::DirectConnection, Q_ARG(QWidget *, antes), Q_ARG(QWidget *, ahora));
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

void VentanaHija::agregarA(QMdiArea *area)
{
    const QString titulo = windowTitle();
    setWindowTitle(QString());
    area->addSubWindow(this);
    setWindowTitle(titulo);
}

void VentanaHija::colocar(const RectTwips &r)
{
    setFixedSize(px(r.width), px(r.height));
    move(px(r.left), px(r.top));
}

void VentanaHija::mostrarAlFrente()
{
    if (!isVisible() && !windowTitle().isEmpty()) {
        // Shown, the window works out its frame's regions again and again (a dozen times,
        // each eliding the title): untitled for the showing, titled before its first paint.
        const QString titulo = windowTitle();
        setWindowTitle(QString());
        show();
        setWindowTitle(titulo);
    } else {
        show();
    }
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
    // On its way out (the closing, its layout, its deletion) Qt elides a window's title
    // again a dozen times: with 94 windows closed by the counter reset, most of the reset.
    // A closed window is hidden at once and deleted later: its title goes first.
    const QString titulo = windowTitle();
    setWindowTitle(QString());
    QMdiSubWindow::closeEvent(e);
    if (e->isAccepted())
        Q_EMIT cerrada();
    else
        setWindowTitle(titulo);
}

} // namespace tavirindo
