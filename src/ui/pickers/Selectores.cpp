// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pickers/Selectores.h"

#include "core/game/Juego.h"
#include "ui/base/Medidas.h"
#include "ui/pickers/VentanaMenu.h"
#include "ui/pickers/VentanaSelector.h"

#include <QMdiArea>

namespace tavirindo {
namespace {

// Where each quiz picker goes, outer rectangle in the frame's client area, in the
// catalogue's order of categories.
constexpr std::array<RectTwips, catalogo::kCategorias> kLugares {{
        kLugarMarcador,
        {2700, 780, 6435, 6000},
        {3410, 1710, 4965, 4005},
        {3360, 1700, 5070, 4050},
        {600, 800, 10740, 5970},
        {2650, 2000, 6495, 3555},
}};

} // namespace

Selectores::Selectores(QMdiArea *area, Juego &juego) : area_(area), juego_(juego) { }

VentanaMenu *Selectores::ventanaMenu() const { return menu_; }
VentanaSelector *Selectores::selector(int categoria) const { return selectores_[categoria]; }

void Selectores::mostrarMenu()
{
    if (!menu_) {
        menu_ = new VentanaMenu;
        connect(menu_, &VentanaMenu::categoriaElegida, this, &Selectores::mostrarSelector);
        // A closed window is deleted later; from its closing on, the next request makes a new one.
        connect(menu_, &VentanaHija::cerrada, this, [this] { menu_ = nullptr; });
        area_->addSubWindow(menu_);
    }
    menu_->colocar(kLugarMarcador);
    menu_->mostrarAlFrente();
}

void Selectores::mostrarSelector(int categoria)
{
    QPointer<VentanaSelector> &s = selectores_[categoria];
    if (!s) {
        s = new VentanaSelector(categoria);
        connect(s, &VentanaSelector::cuestionarioElegido, this, [this](int k) { juego_.cargarCuestionario(k); });
        connect(s, &VentanaHija::cerrada, this, [this, categoria] { selectores_[categoria] = nullptr; });
        area_->addSubWindow(s);
    }
    s->colocar(kLugares[categoria]);
    s->mostrarAlFrente();
}

} // namespace tavirindo
