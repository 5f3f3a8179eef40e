#pragma once
// A quiz board: the term column, the definition column and the answer key, with the
// term handler, the definition handler, the lock and the reset. What an answer leads
// to (counting, feedback, messages) is the listener's business.

#include "core/board/Casilla.h"
#include "core/content/Contenido.h"

#include <vector>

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
    Tablero(const Tablero &) = delete;
    Tablero &operator=(const Tablero &) = delete;

    int k() const { return k_; }
    const ContenidoCuestionario &contenido() const { return contenido_; }
    std::vector<Casilla> &terminos() { return terminos_; }
    std::vector<Casilla> &definiciones() { return definiciones_; }
    const std::vector<Casilla> &terminos() const { return terminos_; }
    const std::vector<Casilla> &definiciones() const { return definiciones_; }

    void bloquearCuestionario();
    void resetearCuestionario();
    void marcarTodoNuevo();

private:
    void alMarcarTermino(Casilla &t);
    void alMarcarDefinicion(Casilla &d);

    int k_;
    const ContenidoCuestionario &contenido_;
    Oyente &oyente_;
    std::vector<Casilla> terminos_;
    std::vector<Casilla> definiciones_;
};

} // namespace tavirindo
