// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// frmMenú, the category picker: six coloured buttons, one per category, in two rows
// of three. A button takes its category's colour when the pointer moves over it and
// keeps it until the pointer moves over the window's bare surface, which turns all six
// back to button face. cmdHistoria is created in 3D light.

#include "core/content/Catalogo.h"
#include "ui/base/VentanaHija.h"

#include <array>

namespace tavirindo {

class BotonGrafico;
class SuperficieSensible;

class VentanaMenu : public VentanaHija
{
    Q_OBJECT
public:
    VentanaMenu();

    // categoria: 0..5, the catalogue's order.
    BotonGrafico *boton(int categoria) const { return botones_[categoria]; }
    SuperficieSensible *superficie() const { return superficie_; }
    QColor caraDeBoton() const { return caraDeBoton_; }

Q_SIGNALS:
    // The click of a category's button.
    void categoriaElegida(int categoria);

private:
    SuperficieSensible *superficie_;
    std::array<BotonGrafico *, catalogo::kCategorias> botones_ {};
    QColor caraDeBoton_;
};

} // namespace tavirindo
