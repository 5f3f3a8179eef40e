// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A screen that shows nothing: the game's core measured alone.

#include "core/game/Juego.h"

struct PantallaNula : tavirindo::Pantalla
{
    void mostrarCuestionario(tavirindo::Tablero &, bool) override { }
    void cerrarCuestionario(int) override { }
    void mostrarPuntaje(const tavirindo::Retroalimentacion &) override { }
    void cerrarPuntaje() override { }
    void mensaje(const QString &) override { }
    void sonar(tavirindo::Sonido) override { }
    void itemCambiado(int) override { }
    void cuestionarioReseteado(int) override { }
};
