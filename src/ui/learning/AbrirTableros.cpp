// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/learning/AbrirTableros.h"

#include "core/files/Tableros.h"
#include "core/game/Juego.h"

namespace tavirindo {

QList<int> abrirTableros(Juego &juego, const ListaDePares &lista, const QList<int> &anteriores)
{
    const QList<TableroDeArchivo> tableros = tablerosDe(lista);
    QList<int> ks;
    // Board i takes over the k at anteriores[i] while there is one, and extra boards get new k.
    // For example, 3 boards over 5 earlier k replace the first three, and the loop below retires
    // the last two.
    for (int i = 0; i < tableros.size(); ++i) {
        if (i < anteriores.size()) {
            juego.reemplazarTablero(anteriores.at(i), datosDe(tableros.at(i)));
            ks << anteriores.at(i);
        } else {
            ks << juego.agregarTablero(datosDe(tableros.at(i)));
        }
    }
    for (int i = int(tableros.size()); i < anteriores.size(); ++i)
        juego.retirarTablero(anteriores.at(i));
    // An empty list opens no quiz and retires every earlier board.
    if (!ks.isEmpty())
        juego.cargarCuestionario(ks.constFirst());
    return ks;
}

} // namespace tavirindo
