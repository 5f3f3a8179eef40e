// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/TablerosDeLista.h"

#include "core/board/DatosDeTablero.h"
#include "core/files/Tableros.h"
#include "core/game/Juego.h"

namespace tavirindo {

// Nothing changes for a list that makes no boards: the boards in play, those put away and the open
// quiz all stay as they were.
void TablerosDeLista::jugar(const ListaDePares &lista)
{
    const QList<TableroDeArchivo> tableros = tablerosDe(lista);
    if (tableros.isEmpty())
        return;
    // Quiz numbers made before are reused in order, boards in play first and then those put away,
    // so playing lists again does not grow the game. For example, with 3 boards in play and a new
    // list of 2, the first two numbers are replaced, and the third is retired and kept for a
    // later, longer list.
    QList<int> anteriores = tableros_ + retirados_;
    tableros_.clear();
    for (const TableroDeArchivo &t : tableros) {
        if (!anteriores.isEmpty()) {
            tableros_ << anteriores.takeFirst();
            juego_.reemplazarTablero(tableros_.constLast(), datosDe(t));
        } else {
            tableros_ << juego_.agregarTablero(datosDe(t));
        }
    }
    for (int k : std::as_const(anteriores))
        juego_.retirarTablero(k);
    retirados_ = anteriores;
    // Only the first board is opened, and it goes through the open guard like any quiz the player
    // picks.
    juego_.cargarCuestionario(tableros_.constFirst());
}

} // namespace tavirindo
