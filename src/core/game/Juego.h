// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's state between the windows: the usage mark and enabled flag of every quiz
// item, the open guard, the boards of the open quiz windows, the score counters, the
// three outcomes, the active-quiz reset and the counter reset.

#include "core/board/Tablero.h"
#include "core/content/Catalogo.h"
#include "core/game/Anotador.h"
#include "core/game/Fallos.h"
#include "core/game/Pantalla.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tavirindo {

struct ItemCuestionario
{
    Marca marca = Marca::Nuevo;
    bool habilitado = true;
};

// Wide enough for any counting period: a closed active quiz comes back fresh on
// "Siguiente", so the answers of one period have no bound.
struct Puntaje
{
    qint64 correctas = 0;
    qint64 respondidas = 0;
};

class Juego final : private Tablero::Oyente
{
public:
    explicit Juego(Pantalla &pantalla);
    ~Juego() override;

    void cargarCuestionario(int k);
    void habilitarCuestionarios();
    void resetearCuestionarioActivo();
    void resetearContador();
    void siguiente(); // the feedback window's "&Siguiente"

    // The player closed a quiz window: its board ends with it.
    void cuestionarioCerrado(int k);

    // A board of a teacher's word list joins the quizzes, after the 94 built-in ones:
    // the same guard, counters and reset. Returns its k.
    int agregarTablero(DatosDeTablero datos);
    // A board of a file that a newer version of the list replaces (the editor's tries):
    // its window closes, and it comes back as a new quiz with the new boxes.
    void reemplazarTablero(int k, DatosDeTablero datos);
    // The same board put away: its window closes and its item is new and enabled again.
    void retirarTablero(int k);
    int cuestionarios() const { return int(items_.size()); } // the highest k
    // The caption and the boxes of quiz k, built-in or from a file.
    DatosDeTablero datos(int k) const;

    const ItemCuestionario &item(int k) const { return items_[size_t(k - 1)]; }
    Tablero *tablero(int k) const { return tableros_[size_t(k - 1)].get(); }
    int activo() const; // the quiz whose item is disabled, 0 if none
    const Puntaje &puntaje() const { return puntaje_; }
    // The game's words about the score, for the results window.
    Resultado resultado() const;

    // Whoever keeps the class's results; with none (the default) nothing is recorded.
    void setAnotador(Anotador *anotador) { anotador_ = anotador; }
    // Whoever keeps the pupil's own progress: told of every answer, recording or not.
    void setProgreso(Anotador *progreso) { progreso_ = progreso; }
    // The pairs missed since the last counter reset.
    Fallos &fallos() { return fallos_; }

private:
    void abrirCuestionario(int k);
    void resetearCuestionario(int k);
    Tablero &crearTablero(int k, bool colocar);
    void setItem(int k, Marca marca, bool habilitado);

    void respuestaCorrecta() override;
    void respuestaIncorrecta() override;
    void respuestaSinTermino() override;
    void mostrarMensaje(const QString &texto) override { pantalla_.mensaje(texto); }
    void anunciar(bool correcta);

    // Results: each board reports through a link of its own, so the outcome knows which
    // board judged it.
    class Enlace;
    Tablero::Oyente &enlace(int k);
    void anotar(int k, Veredicto veredicto);

    Pantalla &pantalla_;
    std::vector<ItemCuestionario> items_; // k - 1
    std::vector<std::unique_ptr<Tablero>> tableros_; // k - 1
    std::vector<DatosDeTablero> deArchivos_; // k - 1 - catalogo::total
    Puntaje puntaje_;
    Anotador *anotador_ = nullptr;
    Anotador *progreso_ = nullptr;
    Fallos fallos_;
    std::vector<std::unique_ptr<Enlace>> enlaces_; // k - 1, made with the first board
    int juzgando_ = 0; // the board whose definition handler is calling
};

} // namespace tavirindo
