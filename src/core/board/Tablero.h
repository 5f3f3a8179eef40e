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
        virtual void Respuesta_Correcta() = 0;
        virtual void Respuesta_Incorrecta() = 0;
        virtual void Respuesta_Sin_Término() = 0;
        virtual void mostrarMensaje(const QString &texto) = 0; // modal: returns when confirmed
    };

    Tablero(int k, Oyente &oyente);
    Tablero(const Tablero &) = delete;
    Tablero &operator=(const Tablero &) = delete;

    int k() const { return k_; }
    const Contenido_Cuestionario &contenido() const { return contenido_; }
    std::vector<Casilla> &terminos() { return terminos_; }
    std::vector<Casilla> &definiciones() { return definiciones_; }
    const std::vector<Casilla> &terminos() const { return terminos_; }
    const std::vector<Casilla> &definiciones() const { return definiciones_; }

    void Bloquear_Cuestionario();
    void Resetear_Cuestionario();
    void marcarTodoNuevo();

private:
    void alMarcarTermino(Casilla &t);
    void alMarcarDefinicion(Casilla &d);

    int k_;
    const Contenido_Cuestionario &contenido_;
    Oyente &oyente_;
    std::vector<Casilla> terminos_;
    std::vector<Casilla> definiciones_;
};

} // namespace tavirindo
