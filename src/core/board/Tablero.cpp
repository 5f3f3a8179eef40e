// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/board/Tablero.h"

namespace tavirindo {

Tablero::Tablero(int k, DatosDeTablero datos, Oyente &oyente) : k_(k), datos_(std::move(datos)), oyente_(oyente)
{
    for (int r = 1; r <= int(datos_.terminos.size()); ++r)
        terminos_.emplace_back(Papel::Termino, datos_.terminos[r - 1], r);
    for (int r = 1; r <= int(datos_.definiciones.size()); ++r)
        definiciones_.emplace_back(Papel::Definicion, datos_.definiciones[r - 1], r);
    for (Casilla &t : terminos_)
        QObject::connect(&t, &Casilla::notificada, [this](Casilla *c) { alMarcarTermino(*c); });
    for (Casilla &d : definiciones_)
        QObject::connect(&d, &Casilla::notificada, [this](Casilla *c) { alMarcarDefinicion(*c); });
}

// A pick is final until the reset; a used term is refused. When the reset unticks a
// picked term, this runs nested and marks the term used.
void Tablero::alMarcarTermino(Casilla &t)
{
    t.setHabilitada(false);
    if (t.usada()) {
        const bool estabaMarcada = t.marcada();
        t.setMarcada(false); // runs this handler again, nested: it only re-enables the box
        t.setHabilitada(true);
        if (estabaMarcada) // the nested run finds the box already clear and stays quiet
            oyente_.mostrarMensaje(QStringLiteral("Esta pregunta no se puede volver a realizar"));
    } else if (!t.marcada()) {
        t.setMarca(Marca::Usado);
    }
}

void Tablero::alMarcarDefinicion(Casilla &d)
{
    bloquearCuestionario();
    int marcados = 0;
    int unico = 0;
    for (const Casilla &t : terminos_)
        if (t.marcada()) {
            ++marcados;
            unico = t.fila();
        }
    // The verdict goes on the ticked terms before the listener hears it: the feedback
    // and the board's marks read it there.
    if (marcados == 1 && acepta(d.fila() - 1, unico)) {
        terminos_[size_t(unico - 1)].setJuicio(Juicio::Correcto);
        oyente_.respuestaCorrecta();
    } else if (marcados >= 1) {
        for (Casilla &t : terminos_)
            if (t.marcada())
                t.setJuicio(Juicio::Incorrecto);
        oyente_.respuestaIncorrecta();
    } else {
        oyente_.respuestaSinTermino();
    }
}

void Tablero::bloquearCuestionario()
{
    for (Casilla &t : terminos_)
        t.setHabilitada(false);
    for (Casilla &d : definiciones_)
        d.setHabilitada(false);
}

// Every term before any definition, and each box unticked before it is enabled: a
// definition unticked while a term is still ticked would be judged and counted twice.
void Tablero::resetearCuestionario()
{
    for (Casilla &t : terminos_) {
        t.setMarcada(false);
        t.setHabilitada(true);
    }
    for (Casilla &d : definiciones_) {
        d.setMarcada(false);
        d.setHabilitada(true);
    }
}

} // namespace tavirindo
