// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/PruebasAbiertas.h"

#include "core/game/Juego.h"
#include "ui/editor/Editores.h"
#include "ui/frame/MenuDeListas.h"

#include <QMenu>

namespace tavirindo {

// A lone disabled entry with no submenu is taken for that placeholder and deleted. Any other
// earlier content stays, with a separator before the tries. An editor with no tries leaves the
// menu untouched.
void agregarPruebas(QMenu *menu, const Editores &editores, Juego &juego)
{
    const QList<Editores::Prueba> pruebas = editores.pruebas();
    if (pruebas.isEmpty())
        return;
    // The "(ninguno)" of a menu that had no file goes.
    const QList<QAction *> antes = menu->actions();
    if (antes.size() == 1 && !antes.constFirst()->isEnabled() && !antes.constFirst()->menu())
        delete antes.constFirst();
    else if (!antes.isEmpty())
        menu->addSeparator();
    for (const Editores::Prueba &p : pruebas) {
        // A try of two or more boards gets a submenu titled after the try. A try of a single board
        // puts its entry straight into menu.
        QMenu *en = p.tableros.size() > 1 ? menu->addMenu(textoDeMenu(p.titulo)) : menu;
        for (int k : p.tableros) {
            QAction *a = en->addAction(textoDeMenu(juego.datos(k).titulo));
            // Each entry copies the board's habilitado as it is when the menu is built. The lambda
            // keeps juego by reference, so juego must outlive the action.
            a->setEnabled(juego.item(k).habilitado);
            QObject::connect(a, &QAction::triggered, a, [&juego, k] { juego.cargarCuestionario(k); });
        }
    }
}

} // namespace tavirindo
