// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// frmFondo: the borderless background window, normally behind every other child
// window, with the picture imgFondo stretched over it. "Fondo" names it in the
// frame's window list; it is never drawn.

#include <QLabel>
#include <QMdiSubWindow>

namespace tavirindo {

class VentanaFondo : public QMdiSubWindow
{
public:
    VentanaFondo();

    QLabel *imagenFondo() const { return imagenFondo_; }
    void setColorFondo(const QColor &c);
    QColor colorFondo() const;

    // The window list's "Fondo" brings it in front of the others until the next click on
    // it or the activation of another window; otherwise it stays the bottom child.
    void traerAlFrente();
    void volverAtras();
    bool alFrente() const { return alFrente_; }

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *superficie_;
    QLabel *imagenFondo_;
    bool alFrente_ = false;
};

} // namespace tavirindo
