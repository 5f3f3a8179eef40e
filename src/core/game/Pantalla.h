// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game asks of the screen. The window shell implements it; tests record it.

#include <QString>

namespace tavirindo {

class Tablero;

enum class Sonido { Risita, Nono };

// What the feedback window shows after a judged answer: a smiling face and a lit lamp
// when it is right, a sad face and an unlit lamp when not.
struct Retroalimentacion
{
    bool correcta = false;
    QString puntos; // lblPuntos
    QString mensaje; // lblMensaje
    int k = 0; // the quiz whose board judged the answer
};

// What the results window shows: the score so far, and a smiling face from one right
// answer on.
struct Resultado
{
    bool contento = false;
    QString puntos; // lblPuntos
    QString mensaje; // lblMensaje
};

class Pantalla
{
public:
    virtual ~Pantalla() = default;
    // Show the window of a board. colocar: place it at the opening rectangle as the
    // active child; otherwise the frame places it where new child windows go.
    virtual void mostrarCuestionario(Tablero &tablero, bool colocar) = 0;
    virtual void cerrarCuestionario(int k) = 0;
    virtual void mostrarPuntaje(const Retroalimentacion &r) = 0;
    virtual void cerrarPuntaje() = 0;
    virtual void mensaje(const QString &texto) = 0; // modal: returns when confirmed
    virtual void sonar(Sonido s) = 0; // returns at once
    virtual void itemCambiado(int k) = 0; // a quiz item's mark or enabled flag
    virtual void cuestionarioReseteado(int k) = 0; // its board is ready for the next question
};

} // namespace tavirindo
