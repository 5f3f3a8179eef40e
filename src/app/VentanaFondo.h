#pragma once
// frmFondo: the borderless background window, normally behind every other child
// window, with the picture imgFondo stretched over it. "Fondo" names it in the
// frame's window list; it is never drawn.

#include <QLabel>
#include <QMdiSubWindow>

namespace tavirindo {

class VentanaFondo : public QMdiSubWindow {
public:
    VentanaFondo();

    QLabel *imgFondo() const { return imgFondo_; }
    void setColorFondo(const QColor &c);
    QColor colorFondo() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *superficie_;
    QLabel *imgFondo_;
};

} // namespace tavirindo
