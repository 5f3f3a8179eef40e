// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A quiz window: a view of its board, two columns of check boxes. A built-in quiz is
// laid out from its content record, in its category's colour; a board of a teacher's
// word list by the same rule, each row as tall as its longer text, in a colour of its own.

#include "ui/base/VentanaHija.h"

#include <vector>

namespace tavirindo {

class Tablero;
class CasillaVista;
struct Correccion;

class VentanaCuestionario : public VentanaHija
{
    Q_OBJECT
public:
    // altoMaximo: the tallest the window may be, in twips (0: no limit); a file's board
    // that needs more scrolls inside it.
    explicit VentanaCuestionario(Tablero &tablero, int altoMaximo = 0);

    int k() const { return k_; }
    // Where it opens: the built-in quizzes' place, taller where a file's rows need it.
    RectTwips lugar() const { return lugar_; }
    const std::vector<CasillaVista *> &terminos() const { return terminos_; }
    const std::vector<CasillaVista *> &definiciones() const { return definiciones_; }
    // Lets go of the boxes' shaped lines, kept for painting (CasillaVista::soltarLineas).
    void soltarLineas();

    // After a miss: the definitions that accept each ticked term framed with a check mark,
    // the ticked definition crossed; until quitarCorreccion().
    void mostrarCorreccion(const Correccion &c);
    void quitarCorreccion();

    // Whether the end of this board has been told (every term used): told once.
    bool terminoAnunciado() const { return terminoAnunciado_; }
    void setTerminoAnunciado() { terminoAnunciado_ = true; }

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void construirDeTabla(Tablero &tablero, QWidget *cliente);
    QWidget *construirDeArchivo(Tablero &tablero, QWidget *cliente, int altoMaximo);
    void agregarFila(CasillaVista *termino, CasillaVista *definicion);

    int k_;
    RectTwips lugar_;
    std::vector<CasillaVista *> orden_; // every box, in tab order
    std::vector<CasillaVista *> terminos_;
    std::vector<CasillaVista *> definiciones_;
    bool terminoAnunciado_ = false;
};

} // namespace tavirindo
