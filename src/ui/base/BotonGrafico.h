// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A push button whose back colour shows flat over its whole face, inside a plain
// raised border, and turns to its hover colour when the pointer moves over it. It goes
// back only when the window says so: when the pointer moves over the window's own bare
// surface (see SuperficieSensible). Space, Enter and its own access key press it.

#include <QColor>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>

namespace tavirindo {

class BotonGrafico : public QPushButton
{
public:
    BotonGrafico(const QString &texto, QColor colorHover, QWidget *padre);

    void setColorFondo(const QColor &c);
    QColor colorFondo() const;

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    // Its own access key (Alt+C for "&Cerrar") presses it even where the frame's menu
    // bar holds the same key: the focused button asks for the key first.
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool esSuTecla(const QKeyEvent *e) const;
    void pintarCara(QPainter &p, QStyleOptionButton opt) const;
    QColor colorHover_;
};

// The surface of a window: a pointer movement over its bare part (not over a child)
// emits movimientoSobreSuperficie(). Children that must not count as surface (labels,
// pictures) block the movement from reaching it.
class SuperficieSensible : public QWidget
{
    Q_OBJECT
public:
    explicit SuperficieSensible(QWidget *padre = nullptr);
    static void bloquearMovimientos(QWidget *hijo);

Q_SIGNALS:
    void movimientoSobreSuperficie();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
};

} // namespace tavirindo
