// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/board/Correccion.h"

#include "core/board/Tablero.h"

namespace tavirindo {

namespace {
QString entreComillas(const QString &texto) { return u'«' + texto + u'»'; }
} // namespace

// fila is the term's 1-based row and must lie between 1 and the number of terms, because the term
// column is indexed with fila - 1.
ParCorrecto parCorrectoDe(const Tablero &t, int fila)
{
    ParCorrecto p;
    p.fila = fila;
    p.termino = t.terminos()[size_t(fila - 1)].titulo();
    // acepta takes the definition 0-based and the term row 1-based, hence d.fila() - 1 beside
    // fila; a term no definition accepts is left with both lists empty.
    for (const Casilla &d : t.definiciones())
        if (t.acepta(d.fila() - 1, fila)) {
            p.definiciones << d.fila();
            p.textos << d.titulo();
        }
    return p;
}

Correccion correccionDe(const Tablero &t)
{
    Correccion c;
    for (const Casilla &termino : t.terminos())
        if (termino.marcada())
            c.pares << parCorrectoDe(t, termino.fila());
    // If more than one definition were ticked, the last one in row order would be the one kept.
    for (const Casilla &d : t.definiciones())
        if (d.marcada())
            c.elegida = d.fila();
    return c;
}

QString descripcionDe(const Correccion &c)
{
    QStringList conPareja;
    QStringList sinPareja;
    for (const ParCorrecto &p : c.pares) {
        // Terms without a partner are gathered apart and said after the pairs, each as a sentence
        // of its own.
        if (p.textos.isEmpty()) {
            sinPareja << entreComillas(p.termino) + u" no tiene pareja en este tablero";
            continue;
        }
        QStringList definiciones;
        for (const QString &d : p.textos)
            definiciones << entreComillas(d);
        // A term with two accepting definitions "x" and "y" reads «T» → «x» o «y».
        conPareja << entreComillas(p.termino) + u" → " + definiciones.join(u" o ");
    }
    QStringList partes;
    if (!conPareja.isEmpty())
        partes << u"Era: " + conPareja.join(u"; ");
    partes << sinPareja;
    // With pairs for A and B and a term C without one, this gives "Era: «A» → «x»; «B» → «z». «C»
    // no tiene pareja en este tablero"; with no ticked terms it gives an empty string.
    return partes.join(u". ");
}

RecuentoDeTablero cuentaDe(const Tablero &t)
{
    RecuentoDeTablero cuenta;
    // terminado starts true and is ANDed with each term's used flag, so a board without terms
    // counts as finished.
    cuenta.terminado = true;
    for (const Casilla &termino : t.terminos()) {
        ++cuenta.terminos;
        cuenta.terminado = cuenta.terminado && termino.usada();
        // A term still without a verdict counts neither as right nor as missed.
        if (termino.juicio() == Juicio::Correcto)
            ++cuenta.correctas;
        else if (termino.juicio() == Juicio::Incorrecto)
            cuenta.falladas << parCorrectoDe(t, termino.fila());
    }
    return cuenta;
}

} // namespace tavirindo
