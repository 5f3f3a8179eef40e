// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// frmAcerca_de_Tavirindo: the program's title, version and country of origin, with the
// flag of Argentina. One at most; every showing puts it back at its place and in front.

#include "ui/base/VentanaHija.h"

#include <QLabel>
#include <QPointer>

class QMdiArea;

namespace tavirindo {

class VentanaAcerca : public VentanaHija
{
public:
    VentanaAcerca();

    // The about command: takes the open window or makes one in area, places it and
    // shows it as the active child window. ventana follows the window's life.
    static VentanaAcerca *mostrar(QMdiArea *area, QPointer<VentanaAcerca> &ventana);

    QLabel *lblTitulo() const { return lblTitulo_; }
    QLabel *lblVersion() const { return lblVersion_; }
    QLabel *lblOrigen() const { return lblOrigen_; }
    QLabel *imgBandera() const { return imgBandera_; }

private:
    QLabel *lblTitulo_;
    QLabel *lblVersion_;
    QLabel *lblOrigen_;
    QLabel *imgBandera_;
};

} // namespace tavirindo
