// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The right pairs of a board: after a miss, for each ticked term the definitions that
// accept it; once a board is played, how many of its terms were right and which pairs
// were missed.

#include <QList>
#include <QStringList>

namespace tavirindo {

class Tablero;

struct ParCorrecto
{
    int fila = 0; // the term's row, 1-based
    QString termino;
    QList<int> definiciones; // the rows (1-based, board order) of the definitions that accept it
    QStringList textos; // their captions; none for a term no definition of the board accepts
};

struct Correccion
{
    QList<ParCorrecto> pares; // one per ticked term, in row order
    int elegida = 0; // the ticked definition's row, 0 when none is ticked
};

ParCorrecto parCorrectoDe(const Tablero &t, int fila);

// What the board shows now: its ticked terms and definition.
Correccion correccionDe(const Tablero &t);

// The right pairs said in words, for a screen reader: "Era: «Aníbal» → «General…»", and
// for a term no definition accepts, "«X» no tiene pareja en este tablero".
QString descripcionDe(const Correccion &c);

struct RecuentoDeTablero
{
    int correctas = 0; // terms answered right
    int terminos = 0; // terms of the board
    QList<ParCorrecto> falladas; // terms answered wrong, in row order
    bool terminado = false; // every term is used
};

RecuentoDeTablero cuentaDe(const Tablero &t);

} // namespace tavirindo
