// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// frmMenú_<category>: the quiz picker of one category, one line per quiz in columns,
// read top to bottom, left column first, in the order of the quiz menu items. A line's
// text turns blue when the pointer moves over it and stays blue until the pointer
// moves over the window's bare surface; a click on it opens the quiz through the same
// guard as the menu.

#include "ui/base/VentanaHija.h"

#include <QLabel>
#include <QMouseEvent>
#include <vector>

namespace tavirindo {

class SuperficieSensible;

// A line of text that answers the pointer: it turns blue under a movement (and keeps
// the movement from the surface below) and reports a click. The keyboard reaches it with
// Tab (never the mouse, which leaves the look as it was), and Enter or Space is a click.
class EtiquetaSensible : public QLabel
{
    Q_OBJECT
public:
    EtiquetaSensible(const QString &texto, QWidget *padre);

    void setColorTexto(const QColor &c);
    QColor colorTexto() const;

Q_SIGNALS:
    void clicHecho();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    // No menu of its own: the caption is a command, not text to copy.
    void contextMenuEvent(QContextMenuEvent *e) override { e->ignore(); }
    // A double click is one click: its second press is followed by a double-click event,
    // which cancels it (Qt would otherwise take that event for one more press).
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        presionada_ = false;
        e->accept();
    }

private:
    bool presionada_ = false;
};

class VentanaSelector : public VentanaHija
{
    Q_OBJECT
public:
    // categoria: 0..5, the catalogue's order.
    explicit VentanaSelector(int categoria);

    int categoria() const { return categoria_; }
    SuperficieSensible *superficie() const { return superficie_; }
    // In reading order: top to bottom, left column first.
    const std::vector<EtiquetaSensible *> &etiquetas() const { return etiquetas_; }
    // The quiz each line opens, in the same order.
    const std::vector<int> &cuestionarios() const { return cuestionarios_; }
    QColor colorTextoNormal() const { return textoDeBoton_; }

Q_SIGNALS:
    // The click of a line, with the global index of its quiz.
    void cuestionarioElegido(int k);

private:
    int categoria_;
    SuperficieSensible *superficie_;
    std::vector<EtiquetaSensible *> etiquetas_;
    std::vector<int> cuestionarios_;
    QColor textoDeBoton_;
};

} // namespace tavirindo
