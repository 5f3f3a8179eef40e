// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A quiz board: the term column, the definition column and the answer key, with the
// term handler, the definition handler, the lock and the reset. What an answer leads
// to (counting, feedback, messages) is the listener's business.

#include "core/board/Casilla.h"
#include "core/board/DatosDeTablero.h"

#include <deque>

namespace tavirindo {

class Tablero
{
public:
    class Oyente
    {
    public:
        virtual ~Oyente() = default;
        virtual void respuestaCorrecta() = 0;
        virtual void respuestaIncorrecta() = 0;
        virtual void respuestaSinTermino() = 0;
        virtual void mostrarMensaje(const QString &texto) = 0; // modal: returns when confirmed
    };

    Tablero(int k, DatosDeTablero datos, Oyente &oyente);
    // The columns never grow after construction: a box keeps its address.
    Tablero(const Tablero &) = delete;
    Tablero &operator=(const Tablero &) = delete;

    int k() const { return k_; }
    const DatosDeTablero &datos() const { return datos_; }
    // Whether definition d (0-based, board order) accepts term row fila (1-based).
    bool acepta(int d, int fila) const { return datos_.acepta.at(d).contains(fila - 1); }
    std::deque<Casilla> &terminos() { return terminos_; }
    std::deque<Casilla> &definiciones() { return definiciones_; }
    const std::deque<Casilla> &terminos() const { return terminos_; }
    const std::deque<Casilla> &definiciones() const { return definiciones_; }

    void bloquearCuestionario();
    void resetearCuestionario();

private:
    void alMarcarTermino(Casilla &t);
    void alMarcarDefinicion(Casilla &d);

    int k_;
    DatosDeTablero datos_;
    Oyente &oyente_;
    std::deque<Casilla> terminos_;
    std::deque<Casilla> definiciones_;
};

} // namespace tavirindo
