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

    QLabel *etiquetaTitulo() const { return etiquetaTitulo_; }
    QLabel *etiquetaVersion() const { return etiquetaVersion_; }
    QLabel *etiquetaOrigen() const { return etiquetaOrigen_; }
    QLabel *imagenBandera() const { return imagenBandera_; }

private:
    QLabel *etiquetaTitulo_;
    QLabel *etiquetaVersion_;
    QLabel *etiquetaOrigen_;
    QLabel *imagenBandera_;
};

} // namespace tavirindo
