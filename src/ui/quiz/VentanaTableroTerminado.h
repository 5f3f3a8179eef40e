// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Tablero terminado": a small child window beside a quiz whose terms are all used. How
// many were right, the missed pairs with their right definitions, the review of the
// misses and, for a list of several boards, the next board. Nothing in it is modal, and
// it changes nothing of the quiz window.

#include "core/board/Correccion.h"
#include "ui/base/VentanaHija.h"

class QAction;
class QCommandLinkButton;
class QLabel;
class QPushButton;

namespace tavirindo {

class VentanaTableroTerminado : public VentanaHija
{
    Q_OBJECT
public:
    struct Contenido
    {
        QString titulo; // the board's
        RecuentoDeTablero cuenta;
        bool conDefiniciones = true; // false: the right pairs are not shown (a test)
        QString siguiente; // the next board's title; empty when there is none
        bool siguienteDisponible = true; // false: used in this counting period
    };

    // repasar: the frame's "Repasar lo fallado", which the window's button follows.
    VentanaTableroTerminado(const Contenido &contenido, QAction *repasar);

    QLabel *etiquetaCuenta() const { return cuenta_; }
    QLabel *etiquetaFallado() const { return fallado_; } // null when nothing was missed
    QPushButton *botonRepasar() const { return repasar_; } // null when nothing was missed
    QCommandLinkButton *botonSiguiente() const { return siguiente_; } // null without a next board
    QPushButton *botonCerrar() const { return cerrar_; }

    // To the right of the quiz window, or to its left, or else at the area's right edge,
    // as the frame's client area has room.
    void colocarJuntoA(const QMdiSubWindow *cuestionario);

    // The missed pairs as the window writes them.
    static QString textoDeFallados(const RecuentoDeTablero &cuenta, bool conDefiniciones);

Q_SIGNALS:
    void abrirSiguiente();

private:
    QLabel *cuenta_ = nullptr;
    QLabel *fallado_ = nullptr;
    QPushButton *repasar_ = nullptr;
    QCommandLinkButton *siguiente_ = nullptr;
    QPushButton *cerrar_ = nullptr;
};

} // namespace tavirindo
