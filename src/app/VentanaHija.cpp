/*
 * Builds the frame's child windows. Each one deletes itself when closed and has a title bar, with
 * a close box if asked for. It is placed at a rectangle given in twips and passed through px. A
 * callback runs once a close has been accepted.
 */
#include "app/VentanaHija.h"

#include "app/Unidades.h"

#include <QCloseEvent>
#include <QMdiArea>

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
}

void VentanaHija::agregarA(QMdiArea *area)
{
    const QString titulo = windowTitle();
    setWindowTitle(QString());
    area->addSubWindow(this);
    setWindowTitle(titulo);
}

void VentanaHija::colocar(int left, int top, int width, int height)
{
    setFixedSize(px(width), px(height));
    move(px(left), px(top));
}

void VentanaHija::mostrarAlFrente()
{
    show();
    raise();
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
}

void VentanaHija::closeEvent(QCloseEvent *e)
{
    QMdiSubWindow::closeEvent(e);
    // The callback is moved out and cleared before it runs, so a close reached from inside it does
    // not run it again.
    if (e->isAccepted() && alCerrar) {
        auto f = std::move(alCerrar);
        alCerrar = nullptr;
        f();
    }
}

} // namespace tavirindo
