// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One check box of a quiz board, with the toolkit check-box rules the game rests on:
// - a player's click on an enabled box toggles it and then notifies; on a disabled box
//   it does nothing;
// - setting a new ticked state from code notifies at once, nested inside the setter,
//   after the new state is in place; setting the same state notifies nothing;
// - changing the enabled flag or the usage mark notifies nothing.

#include <QObject>
#include <QString>

namespace tavirindo {

// The usage mark of a box and of a quiz item: new, or used in this counting period.
enum class Marca { Nuevo, Usado };

enum class Papel { Termino, Definicion };

// How the answer a term was judged in went: none yet, right or wrong. Kept for showing
// beside the term once it is used; no rule of the game reads it.
enum class Juicio { Ninguno, Correcto, Incorrecto };

class Casilla : public QObject
{
    Q_OBJECT
public:
    Casilla(Papel papel, QString titulo, int fila);

    Papel papel() const { return papel_; }
    const QString &titulo() const { return titulo_; }
    int fila() const { return fila_; } // 1-based row

    bool marcada() const { return marcada_; }
    void setMarcada(bool marcada);
    bool habilitada() const { return habilitada_; }
    void setHabilitada(bool habilitada);
    Marca marca() const { return marca_; }
    void setMarca(Marca marca) { marca_ = marca; }
    bool usada() const { return marca_ == Marca::Usado; }
    Juicio juicio() const { return juicio_; }
    void setJuicio(Juicio juicio) { juicio_ = juicio; }

    // The player's click.
    void clic();

Q_SIGNALS:
    // After every change of the ticked state or the enabled flag, so that a view can
    // follow; never the other way round.
    void cambiada();
    // After a change of the ticked state, once the views have followed: the board's
    // handlers run here, nested inside setMarcada.
    void notificada(tavirindo::Casilla *casilla);

private:
    Papel papel_;
    QString titulo_;
    int fila_;
    bool marcada_ = false;
    bool habilitada_ = true;
    Marca marca_ = Marca::Nuevo;
    Juicio juicio_ = Juicio::Ninguno;
};

} // namespace tavirindo
