// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A list of pairs played as boards of the game, as an opened file is: at most ten pairs
// a board, "Title (1 de N)" when it needs several, the first opened through the open
// guard. Played again, the new boards take the places of the last ones: their windows
// close, and those left over leave the game. The editor's tries and the reviews play
// this way.

#include "core/files/Par.h"

#include <QList>

namespace tavirindo {

class Juego;

class TablerosDeLista
{
public:
    explicit TablerosDeLista(Juego &juego) : juego_(juego) { }

    // Nothing happens for a list without pairs.
    void jugar(const ListaDePares &lista);

    // Each board's quiz, in order; those of the last list played.
    const QList<int> &tableros() const { return tableros_; }
    bool contiene(int k) const { return tableros_.contains(k); }
    // Every board it has made: those in play, then those a shorter list put away.
    QList<int> todos() const { return tableros_ + retirados_; }

private:
    Juego &juego_;
    QList<int> tableros_;
    QList<int> retirados_; // boards of a longer list played before: taken again first
};

} // namespace tavirindo
