#include "app/VentanaFondo.h"

#include "app/Unidades.h"

#include <QEvent>
#include <QMdiArea>
#include <QTimer>

namespace tavirindo {

VentanaFondo::VentanaFondo() : superficie_(new QWidget), imgFondo_(new QLabel(superficie_))
{
    setObjectName(QStringLiteral("frmFondo"));
    setWindowTitle(QStringLiteral("Fondo"));
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    superficie_->setAutoFillBackground(true);
    imgFondo_->setObjectName(QStringLiteral("imgFondo"));
    imgFondo_->setGeometry(0, 0, px(11940), px(7850));
    imgFondo_->setScaledContents(true); // stretched, proportions not kept
    imgFondo_->installEventFilter(this);
    superficie_->installEventFilter(this);
    setWidget(superficie_);
}

void VentanaFondo::setColorFondo(const QColor &c)
{
    QPalette p = superficie_->palette();
    p.setColor(QPalette::Window, c);
    superficie_->setPalette(p);
}

QColor VentanaFondo::colorFondo() const { return superficie_->palette().color(QPalette::Window); }

// A click sends the window behind all others. The area raises a subwindow after it
// has activated it, so the lowering waits until the click has been handled.
bool VentanaFondo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { lower(); });
    return QMdiSubWindow::eventFilter(objeto, evento);
}

} // namespace tavirindo
