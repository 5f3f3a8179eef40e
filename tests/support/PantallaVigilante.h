// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A recording screen that also watches the board reset chain, one player action at a
// time.
//
// Every reset after the first in one action is entered through the untick of a
// definition (the definition's handler ends in respuestaSinTermino, which resets
// again), and the board reset is the only thing that ever unticks a definition. The
// screen sees those unticks through the boxes' view hooks, and every entry into
// respuestaSinTermino as a call to cerrarPuntaje. So the depth of the chain in an
// action is 1 + the definitions unticked in it, and a message shown after any of
// these has started is a message shown during a reset.

#include "support/PantallaGrabadora.h"

namespace tavirindo::prueba {

class PantallaVigilante : public PantallaGrabadora
{
public:
    int definicionesDesmarcadas = 0; // in the current action
    int entradasSinTermino = 0; // cerrarPuntaje calls that did not end a "&Siguiente"
    bool enReseteo = false; // a reset has run in the current action
    QStringList mensajesEnReseteo; // messages shown while enReseteo
    int profundidadMaxima = 0; // over the whole run

    // siguiente: the action is "&Siguiente" with an active quiz, which resets at once.
    void empezarAccion(bool siguiente)
    {
        definicionesDesmarcadas = 0;
        entradasSinTermino = 0;
        enReseteo = siguiente;
        siguiente_ = siguiente;
        if (siguiente)
            profundidadMaxima = std::max(profundidadMaxima, 1);
    }
    int profundidad() const { return enReseteo ? 1 + definicionesDesmarcadas : 0; }

    void mostrarCuestionario(Tablero &t, bool colocar) override
    {
        PantallaGrabadora::mostrarCuestionario(t, colocar);
        for (Casilla &d : t.definiciones())
            QObject::connect(&d, &Casilla::cambiada, [this, c = &d, antes = d.marcada()]() mutable {
                if (antes && !c->marcada()) {
                    ++definicionesDesmarcadas;
                    enReseteo = true;
                    profundidadMaxima = std::max(profundidadMaxima, profundidad());
                }
                antes = c->marcada();
            });
    }
    void cerrarPuntaje() override
    {
        // In "&Siguiente" the last call closes the window after the reset; any other
        // call is respuestaSinTermino starting a reset.
        if (!siguiente_ || definicionesDesmarcadas > entradasSinTermino) {
            ++entradasSinTermino;
            enReseteo = true;
            profundidadMaxima = std::max(profundidadMaxima, profundidad());
        }
        PantallaGrabadora::cerrarPuntaje();
    }
    void mensaje(const QString &texto) override
    {
        if (enReseteo)
            mensajesEnReseteo << texto;
        PantallaGrabadora::mensaje(texto);
    }

private:
    bool siguiente_ = false;
};

} // namespace tavirindo::prueba
