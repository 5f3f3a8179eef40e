#pragma once
// A quiz board: the term column, the definition column and the answer key, with the
// term handler, the definition handler, the lock and the reset. What an answer leads
// to (counting, feedback, messages) is the listener's business.

#include "core/board/Casilla.h"
#include "core/content/Contenido.h"

#include <deque>

namespace tavirindo {

class Tablero {
public:
    class Oyente {
    public:
        virtual ~Oyente() = default;
        virtual void respuestaCorrecta() = 0;
        virtual void respuestaIncorrecta() = 0;
        virtual void respuestaSinTermino() = 0;
        virtual void mostrarMensaje(const QString &texto) = 0; // modal: returns when confirmed
    };

    Tablero(int k, Oyente &oyente);
    // The columns never grow after construction: a box keeps its address.
    Tablero(const Tablero &) = delete;
    Tablero &operator=(const Tablero &) = delete;

    int k() const { return k_; }
    const ContenidoCuestionario &contenido() const { return contenido_; }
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
    const ContenidoCuestionario &contenido_;
    Oyente &oyente_;
    std::deque<Casilla> terminos_;
    std::deque<Casilla> definiciones_;
};

} // namespace tavirindo
