// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/Juego.h"

namespace tavirindo {

// Both lists start with one slot per built-in quiz. Quiz numbers k are 1-based: k up to
// catalogo::total is built-in, and a later k is a file board at deArchivos_[k - 1 -
// catalogo::total].
Juego::Juego(Pantalla &pantalla) : pantalla_(pantalla), items_(catalogo::total), tableros_(catalogo::total) { }

// Passes a board's outcomes on to the game, saying which board it was.
class Juego::Enlace final : public Tablero::Oyente
{
public:
    Enlace(Juego &juego, int k) : juego_(juego), k_(k) { }
    // Sets juzgando_ before the call, so scoring, recording and the announcement know which board
    // judged.
    void respuestaCorrecta() override { juego_.juzgando_ = k_, juego_.respuestaCorrecta(); }
    void respuestaIncorrecta() override { juego_.juzgando_ = k_, juego_.respuestaIncorrecta(); }
    void respuestaSinTermino() override { juego_.juzgando_ = k_, juego_.respuestaSinTermino(); }
    void mostrarMensaje(const QString &texto) override { juego_.mostrarMensaje(texto); }

private:
    Juego &juego_;
    int k_;
};

Juego::~Juego() = default;

Tablero::Oyente &Juego::enlace(int k)
{
    // Grows on demand to k slots. Each Enlace is made once and kept behind its own pointer, so a
    // board holding the reference keeps it even if the vector reallocates.
    if (enlaces_.size() < size_t(k))
        enlaces_.resize(size_t(k));
    auto &e = enlaces_[size_t(k - 1)];
    if (!e)
        e = std::make_unique<Enlace>(*this, k);
    return *e;
}

// What the board of the judging quiz shows now: the ticked terms and definition.
void Juego::anotar(int k, Veredicto veredicto)
{
    // k is 0 when nothing is judging. A board whose window was closed has no Tablero, and then
    // nothing is recorded.
    const Tablero *t = k ? tablero(k) : nullptr;
    if (!t)
        return;
    RespuestaDada r;
    r.cuestionario = identidadDe(k, t->datos());
    for (const Casilla &c : t->terminos()) {
        if (!c.marcada())
            continue;
        // Rows are 1-based; value() gives an empty text for a row outside the list.
        r.terminos << t->datos().terminos.value(c.fila() - 1);
        QStringList aceptan;
        for (int d = 0; d < int(t->datos().acepta.size()); ++d)
            if (t->acepta(d, c.fila()))
                aceptan << t->datos().definiciones.value(d);
        // One line per accepting definition: Fallos splits this back when aceptan does not match
        // terminos in size.
        r.esperadas << aceptan.join(u'\n');
        r.aceptan << aceptan;
    }
    // If several definitions are ticked, the last one in row order is taken.
    for (const Casilla &c : t->definiciones())
        if (c.marcada())
            r.definicion = t->datos().definiciones.value(c.fila() - 1);
    r.veredicto = veredicto;
    r.correctas = puntaje_.correctas;
    r.respondidas = puntaje_.respondidas;
    // Misses are always kept, while the outside listeners only hear boards marked to be recorded.
    fallos_.anotar(r);
    if (anotador_ && t->datos().registrar)
        anotador_->respondida(r);
    if (progreso_ && t->datos().registrar)
        progreso_->respondida(r);
}

int Juego::agregarTablero(DatosDeTablero datos)
{
    deArchivos_.push_back(std::move(datos));
    items_.emplace_back();
    tableros_.emplace_back();
    // The new board's number is the new size: for instance, with 20 built-in quizzes the first
    // file board is 21.
    return int(items_.size());
}

void Juego::reemplazarTablero(int k, DatosDeTablero datos)
{
    // Closes any open window and resets the item before the data changes, so the next opening
    // builds the board from the new data.
    retirarTablero(k);
    deArchivos_[size_t(k - 1 - catalogo::total)] = std::move(datos);
}

void Juego::retirarTablero(int k)
{
    if (tablero(k)) {
        pantalla_.cerrarCuestionario(k);
        tableros_[size_t(k - 1)].reset();
    }
    setItem(k, Marca::Nuevo, true);
}

DatosDeTablero Juego::datos(int k) const
{
    return k <= catalogo::total ? datosDe(k) : deArchivos_[size_t(k - 1 - catalogo::total)];
}

void Juego::setItem(int k, Marca marca, bool habilitado)
{
    ItemCuestionario &it = items_[size_t(k - 1)];
    if (it.marca == marca && it.habilitado == habilitado)
        return;
    it.marca = marca;
    it.habilitado = habilitado;
    pantalla_.itemCambiado(k);
}

// The active quiz is the first disabled item. cargarCuestionario enables every item and then
// disables only the one it loads.
int Juego::activo() const
{
    for (int k = 1; k <= cuestionarios(); ++k)
        if (!items_[size_t(k - 1)].habilitado)
            return k;
    return 0;
}

void Juego::cargarCuestionario(int k)
{
    // A quiz stays Usado until resetearContador or retirarTablero marks it Nuevo again.
    if (item(k).marca != Marca::Usado) {
        habilitarCuestionarios();
        abrirCuestionario(k);
        setItem(k, item(k).marca, false);
    } else {
        pantalla_.mensaje(QStringLiteral("Este cuestionario no se puede volver a cargar"));
    }
}

void Juego::habilitarCuestionarios()
{
    for (int k = 1; k <= cuestionarios(); ++k)
        setItem(k, item(k).marca, true);
}

Tablero &Juego::crearTablero(int k, bool colocar)
{
    auto &t = tableros_[size_t(k - 1)];
    // Replaces any board already there, and hands it the same lasting Enlace.
    t = std::make_unique<Tablero>(k, datos(k), enlace(k));
    pantalla_.mostrarCuestionario(*t, colocar);
    return *t;
}

void Juego::abrirCuestionario(int k)
{
    if (Tablero *t = tablero(k))
        pantalla_.mostrarCuestionario(*t, true);
    else
        crearTablero(k, true);
    setItem(k, Marca::Usado, item(k).habilitado);
}

void Juego::resetearCuestionarioActivo()
{
    if (const int k = activo())
        resetearCuestionario(k);
}

// Reaching the board of a quiz whose window the player has closed brings the window
// back, fresh, where the frame puts new child windows.
void Juego::resetearCuestionario(int k)
{
    Tablero *t = tablero(k);
    if (!t)
        t = &crearTablero(k, false);
    t->resetearCuestionario();
    pantalla_.cuestionarioReseteado(k);
}

// Only the board is dropped; the item stays Usado and disabled, so resetearCuestionario can bring
// it back.
void Juego::cuestionarioCerrado(int k) { tableros_[size_t(k - 1)].reset(); }

Resultado Juego::resultado() const
{
    return {puntaje_.correctas >= 1, QString::number(puntaje_.correctas),
            u"Usted tiene " + QString::number(puntaje_.correctas) + u'/' + QString::number(puntaje_.respondidas)
                    + u" punto/s"};
}

void Juego::anunciar(bool correcta)
{
    pantalla_.mostrarPuntaje({correcta, QString::number(puntaje_.correctas),
                              correcta ? QStringLiteral("¡Correcto!") : QStringLiteral("¡Incorrecto!"), juzgando_});
    pantalla_.sonar(correcta ? Sonido::Risita : Sonido::Nono);
}

void Juego::respuestaCorrecta()
{
    // The counters change before anotar, so the recorded answer carries them as they stand after
    // it.
    ++puntaje_.correctas;
    ++puntaje_.respondidas;
    anotar(juzgando_, Veredicto::Correcta);
    anunciar(true);
}

void Juego::respuestaIncorrecta()
{
    ++puntaje_.respondidas;
    anotar(juzgando_, Veredicto::Incorrecta);
    anunciar(false);
}

void Juego::respuestaSinTermino()
{
    // The player's own tick leaves the definition ticked; the reset's rerun, which
    // unticked it, is no answer.
    if (const Tablero *t = (anotador_ || progreso_) && juzgando_ ? tablero(juzgando_) : nullptr)
        for (const Casilla &d : t->definiciones())
            if (d.marcada())
                anotar(juzgando_, Veredicto::SinTermino);
    // The score is closed before the active quiz is reset; siguiente does the same two steps in
    // the opposite order.
    pantalla_.cerrarPuntaje();
    resetearCuestionarioActivo();
}

void Juego::siguiente()
{
    resetearCuestionarioActivo();
    pantalla_.cerrarPuntaje();
}

void Juego::resetearContador()
{
    // Every item goes back to enabled and Nuevo, and every open window closes, before the misses
    // are emptied and the listeners told.
    puntaje_.respondidas = 0;
    puntaje_.correctas = 0;
    habilitarCuestionarios();
    for (int k = 1; k <= cuestionarios(); ++k)
        setItem(k, Marca::Nuevo, item(k).habilitado);
    for (int k = 1; k <= cuestionarios(); ++k) {
        if (tablero(k)) {
            pantalla_.cerrarCuestionario(k);
            tableros_[size_t(k - 1)].reset();
        }
    }
    fallos_.vaciar();
    if (anotador_)
        anotador_->contadorReiniciado();
    if (progreso_)
        progreso_->contadorReiniciado();
    pantalla_.mensaje(QStringLiteral("El contador se ha reniciado"));
}

} // namespace tavirindo
