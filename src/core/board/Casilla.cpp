// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/board/Casilla.h"

namespace tavirindo {

// The box only holds its role, caption and 1-based row; it starts unticked, enabled, new and
// unjudged, and nothing here changes role, caption or row later.
Casilla::Casilla(Papel papel, QString titulo, int fila) : papel_(papel), titulo_(std::move(titulo)), fila_(fila) { }

void Casilla::setMarcada(bool marcada)
{
    // Setting the state it already has returns early, so neither signal fires and the board's
    // handlers are not run again.
    if (marcada == marcada_)
        return;
    marcada_ = marcada;
    // Views hear cambiada before notificada runs the board's handlers, so they already show the
    // new state when those handlers run.
    Q_EMIT cambiada();
    Q_EMIT notificada(this);
}

void Casilla::setHabilitada(bool habilitada)
{
    if (habilitada == habilitada_)
        return;
    habilitada_ = habilitada;
    Q_EMIT cambiada();
}

void Casilla::clic()
{
    if (habilitada_)
        setMarcada(!marcada_);
}

} // namespace tavirindo
