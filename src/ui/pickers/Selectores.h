// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// mostrarMenu and the seven pickers behind it: frmMenú and one quiz picker per
// category. Each exists at most once, is created on first use, is put back at its
// rectangle and in front every time it is asked for, and ends when the player closes
// it. A click on a quiz line goes through the same open guard as the quiz's menu item.

#include "core/content/Catalogo.h"

#include <QObject>
#include <QPointer>
#include <array>

class QMdiArea;

namespace tavirindo {

class Juego;
class VentanaMenu;
class VentanaSelector;

// A QObject so that the windows' signals reach it only while it lives.
class Selectores : public QObject
{
public:
    Selectores(QMdiArea *area, Juego &juego);

    void mostrarMenu();
    // The click of a category's button in frmMenú (categoria 0..5).
    void mostrarSelector(int categoria);

    VentanaMenu *ventanaMenu() const;
    VentanaSelector *selector(int categoria) const;

private:
    QMdiArea *area_;
    Juego &juego_;
    QPointer<VentanaMenu> menu_;
    std::array<QPointer<VentanaSelector>, catalogo::kCategorias> selectores_;
};

} // namespace tavirindo
