// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game without a screen: opening quizzes, answering, the feedback and its
// "&Siguiente", the active-quiz reset and the counter reset.

#include "support/Cuestionarios.h"
#include "support/PantallaGrabadora.h"

#include "core/board/DatosDeTablero.h"
#include "core/files/Tableros.h"

#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;
using prueba::PantallaGrabadora;

namespace {

// Builds a QString from UTF-8 bytes, so that literals holding accents and inverted marks, such as
// "¡Correcto!", compare equal to what the game records.
QString s(const char *t) { return QString::fromUtf8(t); }

// One game bound to a recording screen. The screen is declared first so that it is built before
// the game receives a reference to it, and it is destroyed after the game.
struct Partida
{
    PantallaGrabadora pantalla;
    Juego juego {pantalla};

    // Callers must have loaded quiz k and not closed it since, or there is no board. Q_ASSERT
    // checks this only in debug builds; elsewhere a null pointer would be dereferenced.
    Tablero &tablero(int k)
    {
        Tablero *t = juego.tablero(k);
        Q_ASSERT(t);
        return *t;
    }
    // Rows are 1-based, as on screen: row 6 is index 5. The click goes through Casilla::clic, so
    // the game's handlers run just as they do for a player.
    void termino(int k, int fila) { tablero(k).terminos()[fila - 1].clic(); }
    void definicion(int k, int fila) { tablero(k).definiciones()[fila - 1].clic(); }
    // True when every box in both columns is unticked and enabled, meaning the board waits for a
    // fresh pick. std::all_of is also true for a board with no boxes.
    bool abierto(int k)
    {
        const std::vector<Casilla *> cs = todas(k);
        return std::all_of(cs.begin(), cs.end(), [](Casilla *c) { return !c->marcada() && c->habilitada(); });
    }
    // Terms come first, then definitions. The pointers point into the board's own lists and are
    // valid only while that board exists.
    std::vector<Casilla *> todas(int k)
    {
        std::vector<Casilla *> v;
        for (Casilla &c : tablero(k).terminos())
            v.push_back(&c);
        for (Casilla &c : tablero(k).definiciones())
            v.push_back(&c);
        return v;
    }
    // Counts the menu items that are disabled among quiz numbers 1 to 94. The tests expect exactly
    // one: the active quiz.
    int deshabilitados() const
    {
        int n = 0;
        for (int k = 1; k <= 94; ++k)
            n += !juego.item(k).habilitado;
        return n;
    }
};

} // namespace

class TstJuego : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void alEmpezarNadaActivo();
    void abrirYRechazar();
    void abrirOtroDejaElAnteriorUsado();
    void respuestaCorrectaYSiguiente();
    void respuestaIncorrectaConDosTerminos();
    void definicionSinTermino();
    void puntajeMuestraLasCorrectas();
    void siguienteReseteaElActivoNoElRespondido();
    void sinTerminoEnOtroTableroReseteaElActivo();
    void ventanaActivaCerradaVuelveFresca();
    void contadoresSinVuelta();
    void ceroAceptaOnceVeces();
    void ningunoAceptaMercurioYVenus();
    void reseteoDeContador();
    void reseteoDeContadorConPuntajeAbierto();
    void terminoUsadoVuelveTrasElReseteo();
    void terminoRepetidoSeJuegaEnCualquierOrden();
};

// activo() returning 0 means no quiz is active. A fresh game has every item new and enabled, and
// no board built.
void TstJuego::alEmpezarNadaActivo()
{
    Partida p;
    QCOMPARE(p.juego.activo(), 0);
    QCOMPARE(p.juego.puntaje().correctas, 0);
    QCOMPARE(p.juego.puntaje().respondidas, 0);
    for (int k = 1; k <= 94; ++k) {
        QCOMPARE(p.juego.item(k).marca, Marca::Nuevo);
        QVERIFY(p.juego.item(k).habilitado);
        QVERIFY(!p.juego.tablero(k));
    }
    p.juego.siguiente(); // no active quiz: nothing to reset
    QVERIFY(p.pantalla.abiertos.empty());
}

void TstJuego::abrirYRechazar()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    QCOMPARE(p.pantalla.registro, QStringList {s("mostrarCuestionario:27:colocar")});
    QCOMPARE(p.juego.item(kHistoria1).marca, Marca::Usado);
    QVERIFY(!p.juego.item(kHistoria1).habilitado);
    QCOMPARE(p.deshabilitados(), 1);
    QCOMPARE(p.juego.activo(), kHistoria1);

    // Reloading the quiz that is still active is refused with a message. The registro grows to two
    // entries, the first show plus this message, and nothing is shown again.
    p.juego.cargarCuestionario(kHistoria1);
    QCOMPARE(p.pantalla.mensajes(), QStringList {s("mensaje:Este cuestionario no se puede volver a cargar")});
    QCOMPARE(p.pantalla.registro.size(), 2); // nothing shown again
    QCOMPARE(p.juego.activo(), kHistoria1);
}

void TstJuego::abrirOtroDejaElAnteriorUsado()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.juego.cargarCuestionario(kHistoria2);
    QCOMPARE(p.juego.activo(), kHistoria2);
    // Opening a second quiz enables the first item again but leaves it marked used. Its window
    // stays open, and reloading it is still refused, as the next lines check.
    QVERIFY(p.juego.item(kHistoria1).habilitado);
    QCOMPARE(p.juego.item(kHistoria1).marca, Marca::Usado);
    QCOMPARE(p.deshabilitados(), 1);
    QCOMPARE(p.pantalla.abiertos, (std::set<int> {kHistoria1, kHistoria2})); // A stays open
    p.juego.cargarCuestionario(kHistoria1);
    QCOMPARE(p.pantalla.mensajes().size(), 1);
    QCOMPARE(p.juego.activo(), kHistoria2);
}

void TstJuego::respuestaCorrectaYSiguiente()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.pantalla.registro.clear();
    p.termino(kHistoria1, 6); // Aníbal
    p.definicion(kHistoria1, 1); // the Carthaginian general
    // A right answer records the score window first, then the sound. The "1" is the running count
    // of correct answers.
    QCOMPARE(p.pantalla.registro, (QStringList {s("mostrarPuntaje:¡Correcto!:1"), s("sonar:Risita")}));
    QCOMPARE(p.juego.puntaje().correctas, 1);
    QCOMPARE(p.juego.puntaje().respondidas, 1);
    // After an answer the whole board stays locked, with both ticks kept, until siguiente.
    for (Casilla *c : p.todas(kHistoria1))
        QVERIFY(!c->habilitada());
    QVERIFY(p.tablero(kHistoria1).terminos()[5].marcada());
    QVERIFY(p.tablero(kHistoria1).definiciones()[0].marcada());

    // siguiente clears the active board's ticks and enables it again. The answered term stays
    // Usado, so the score is not counted twice.
    p.juego.siguiente();
    QVERIFY(p.abierto(kHistoria1));
    QVERIFY(!p.pantalla.puntajeAbierto);
    QCOMPARE(p.juego.puntaje().correctas, 1); // counted once, not twice
    QCOMPARE(p.juego.puntaje().respondidas, 1);
    QCOMPARE(p.tablero(kHistoria1).terminos()[5].marca(), Marca::Usado);
    QVERIFY(p.pantalla.mensajes().isEmpty()); // no message during a reset

    // A used term cannot be picked again: it brings the refusal message, and the board stays open.
    p.termino(kHistoria1, 6);
    QCOMPARE(p.pantalla.mensajes(), QStringList {s("mensaje:Esta pregunta no se puede volver a realizar")});
    QVERIFY(p.abierto(kHistoria1));
}

void TstJuego::respuestaIncorrectaConDosTerminos()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.termino(kHistoria1, 1);
    p.termino(kHistoria1, 2);
    // With two terms ticked, the answer is wrong even though the definition accepts one of them.
    // After siguiente both ticked terms are used, and row 3, never ticked, stays new.
    p.definicion(kHistoria1, 6); // accepts row 1, but two terms are ticked
    QCOMPARE(p.pantalla.ultimo.mensaje, s("¡Incorrecto!"));
    QCOMPARE(p.pantalla.ultimo.puntos, s("0"));
    QVERIFY(p.pantalla.registro.endsWith(s("sonar:Nono")));
    p.juego.siguiente();
    QCOMPARE(p.juego.puntaje().correctas, 0);
    QCOMPARE(p.juego.puntaje().respondidas, 1);
    QCOMPARE(p.tablero(kHistoria1).terminos()[0].marca(), Marca::Usado);
    QCOMPARE(p.tablero(kHistoria1).terminos()[1].marca(), Marca::Usado);
    QCOMPARE(p.tablero(kHistoria1).terminos()[2].marca(), Marca::Nuevo);
}

void TstJuego::definicionSinTermino()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.pantalla.registro.clear();
    // A definition clicked with no term picked has its tick undone at once. Nothing is counted and
    // nothing reaches the screen.
    p.definicion(kHistoria1, 3);
    QVERIFY(p.abierto(kHistoria1)); // the tick vanishes at once
    QCOMPARE(p.juego.puntaje().respondidas, 0);
    QVERIFY(p.pantalla.registro.isEmpty()); // no window, no sound, no message
}

void TstJuego::puntajeMuestraLasCorrectas()
{
    Partida p;
    p.juego.cargarCuestionario(kMatematica1);
    // Row 8 of this quiz accepts terms 1 to 3. After three right answers and one decoy, the score
    // shows "3", which is the correct count, while respondidas is 4.
    for (int fila : {1, 2, 3}) {
        p.termino(kMatematica1, fila);
        p.definicion(kMatematica1, 8); // "0"
        QVERIFY(p.pantalla.puntajeAbierto);
        p.juego.siguiente();
    }
    p.termino(kMatematica1, 4);
    p.definicion(kMatematica1, 1); // "4": a decoy
    QCOMPARE(p.pantalla.ultimo.puntos, s("3"));
    QCOMPARE(p.juego.puntaje().respondidas, 4);
}

// A answered, B active: "&Siguiente" resets B; A stays locked with its ticks, and
// the term picked on B becomes used unanswered.
void TstJuego::siguienteReseteaElActivoNoElRespondido()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.juego.cargarCuestionario(kHistoria2);
    p.termino(kHistoria2, 4);
    p.termino(kHistoria1, 6);
    p.definicion(kHistoria1, 1);
    QCOMPARE(p.juego.puntaje().correctas, 1);
    // siguiente resets only the active board, B. Board A keeps its answer locked, and B's picked
    // term (row 4) becomes used without being answered.
    p.juego.siguiente();
    QVERIFY(!p.pantalla.puntajeAbierto);
    QVERIFY(p.abierto(kHistoria2));
    QCOMPARE(p.tablero(kHistoria2).terminos()[3].marca(), Marca::Usado);
    QVERIFY(p.tablero(kHistoria1).terminos()[5].marcada());
    QVERIFY(p.tablero(kHistoria1).definiciones()[0].marcada());
    for (Casilla *c : p.todas(kHistoria1))
        QVERIFY(!c->habilitada());
    QCOMPARE(p.juego.puntaje().correctas, 1);
}

void TstJuego::sinTerminoEnOtroTableroReseteaElActivo()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.juego.cargarCuestionario(kHistoria2);
    p.termino(kHistoria2, 1);
    // The definition is on a board with no picked term, while the term sits on another board.
    // Board A keeps its tick, now disabled; active board B is reset with its term used; nothing
    // counts as answered.
    p.definicion(kHistoria1, 2);
    QVERIFY(p.tablero(kHistoria1).definiciones()[1].marcada());
    QVERIFY(!p.tablero(kHistoria1).definiciones()[1].habilitada());
    QVERIFY(p.abierto(kHistoria2));
    QCOMPARE(p.tablero(kHistoria2).terminos()[0].marca(), Marca::Usado);
    QCOMPARE(p.juego.puntaje().respondidas, 0);
}

void TstJuego::ventanaActivaCerradaVuelveFresca()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.termino(kHistoria1, 6);
    p.definicion(kHistoria1, 1);
    // This mirrors the close box. The screen drops the window first, then the game is told, and
    // the game discards the board.
    p.pantalla.cerrarCuestionario(kHistoria1); // the player's close box
    p.juego.cuestionarioCerrado(kHistoria1);
    QVERIFY(!p.juego.tablero(kHistoria1));
    p.pantalla.registro.clear();

    // siguiente on an active quiz whose window was closed shows it again as a brand-new board,
    // with every box Nuevo, and closes the score window. The menu item stays used and disabled.
    p.juego.siguiente();
    QCOMPARE(p.pantalla.registro, (QStringList {s("mostrarCuestionario:27:libre"), s("cerrarPuntaje")}));
    QVERIFY(p.abierto(kHistoria1));
    for (Casilla *c : p.todas(kHistoria1))
        QCOMPARE(c->marca(), Marca::Nuevo);
    QCOMPARE(p.juego.item(kHistoria1).marca, Marca::Usado);
    QVERIFY(!p.juego.item(kHistoria1).habilitado);
}

// Closing the active quiz and pressing "Siguiente" brings it back fresh, so one counting
// period may hold any number of answers: past 32,767 the counters go on counting.
void TstJuego::contadoresSinVuelta()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    // The loop runs past 32,767, the largest 16-bit signed value. This only works because each
    // close-and-siguiente builds a fresh board, so term row 6 is never used up.
    constexpr int kRespuestas = 32770;
    for (int i = 0; i < kRespuestas; ++i) {
        p.termino(kHistoria1, 6);
        p.definicion(kHistoria1, 1); // right
        p.pantalla.cerrarCuestionario(kHistoria1);
        p.juego.cuestionarioCerrado(kHistoria1);
        p.juego.siguiente();
        // Clearing the log every 4096 rounds keeps memory small; ultimo still holds the last
        // score.
        if (i % 4096 == 0)
            p.pantalla.registro.clear();
    }
    QCOMPARE(p.juego.puntaje().correctas, kRespuestas);
    QCOMPARE(p.juego.puntaje().respondidas, kRespuestas);
    QCOMPARE(p.pantalla.ultimo.puntos, QString::number(kRespuestas));
}

void TstJuego::ceroAceptaOnceVeces()
{
    Partida p;
    p.juego.cargarCuestionario(kMatematica1);
    // Definition row 8 accepts all 11 terms, so after the loop every term on the board is used.
    for (int fila = 1; fila <= 11; ++fila) {
        p.termino(kMatematica1, fila);
        p.definicion(kMatematica1, 8);
        p.juego.siguiente();
    }
    QCOMPARE(p.juego.puntaje().correctas, 11);
    QCOMPARE(p.juego.puntaje().respondidas, 11);
    // Every term used: ticks on terms are refused, a definition's tick is undone.
    p.termino(kMatematica1, 5);
    // Only the refused term brings a message. The definition click, having no picked term, is
    // undone silently, which leaves exactly one message.
    p.definicion(kMatematica1, 8);
    QVERIFY(p.abierto(kMatematica1));
    QCOMPARE(p.pantalla.mensajes().size(), 1);
}

// One definition answered right twice, in two questions of the same period.
void TstJuego::ningunoAceptaMercurioYVenus()
{
    Partida p;
    // Quiz number 1 is opened directly, with no named constant.
    p.juego.cargarCuestionario(1); // Astronomía 1; "Ninguno" stands in row 5
    p.termino(1, 1);
    p.definicion(1, 5);
    p.juego.siguiente();
    p.termino(1, 2);
    p.definicion(1, 5);
    p.juego.siguiente();
    p.termino(1, 9);
    p.definicion(1, 8); // "Baco" accepts nothing
    // Two right answers out of three, because the third definition accepts no term.
    QCOMPARE(p.juego.puntaje().correctas, 2);
    QCOMPARE(p.juego.puntaje().respondidas, 3);
}

void TstJuego::reseteoDeContador()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.juego.cargarCuestionario(kHistoria2);
    p.termino(kHistoria2, 1);
    p.definicion(kHistoria2, 4);
    p.juego.siguiente();
    QCOMPARE(p.juego.puntaje().correctas, 1);
    p.pantalla.registro.clear();

    // The counter reset closes every open quiz window in turn, then announces itself. It zeroes
    // both counts, leaves no active quiz, and makes every item new and enabled again.
    p.juego.resetearContador();
    QCOMPARE(p.pantalla.registro,
             (QStringList {s("cerrarCuestionario:27"), s("cerrarCuestionario:28"),
                           s("mensaje:El contador se ha reniciado")}));
    QCOMPARE(p.juego.puntaje().correctas, 0);
    QCOMPARE(p.juego.puntaje().respondidas, 0);
    QCOMPARE(p.juego.activo(), 0);
    for (int k = 1; k <= 94; ++k) {
        QCOMPARE(p.juego.item(k).marca, Marca::Nuevo);
        QVERIFY(p.juego.item(k).habilitado);
        QVERIFY(!p.juego.tablero(k));
    }
    // A quiz opened after the reset gets a new board, so its earlier used term is new again.
    p.juego.cargarCuestionario(kHistoria2);
    QVERIFY(p.abierto(kHistoria2));
    QCOMPARE(p.tablero(kHistoria2).terminos()[0].marca(), Marca::Nuevo);
}

void TstJuego::reseteoDeContadorConPuntajeAbierto()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.termino(kHistoria1, 6);
    p.definicion(kHistoria1, 1);
    // The counter reset closes the quiz windows but leaves the score window up. siguiente then has
    // no active quiz to reset and only closes that window.
    p.juego.resetearContador();
    QVERIFY(p.pantalla.puntajeAbierto); // the feedback window stays
    QVERIFY(p.pantalla.abiertos.empty());
    p.pantalla.registro.clear();
    p.juego.siguiente(); // finds no active quiz, only closes the window
    QCOMPARE(p.pantalla.registro, QStringList {s("cerrarPuntaje")});
    QVERIFY(p.pantalla.abiertos.empty());
}

void TstJuego::terminoUsadoVuelveTrasElReseteo()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.termino(kHistoria1, 6);
    p.definicion(kHistoria1, 1);
    p.juego.siguiente();
    p.juego.resetearContador();
    p.juego.cargarCuestionario(kHistoria1);
    p.termino(kHistoria1, 6);
    QVERIFY(p.tablero(kHistoria1).terminos()[5].marcada());
    p.definicion(kHistoria1, 1);
    QCOMPARE(p.juego.puntaje().correctas, 1);
}

// A teacher's list that names "Krone" twice: the pupil may match either box with either
// definition, and the second box then with the other one; both answers count.
void TstJuego::terminoRepetidoSeJuegaEnCualquierOrden()
{
    // The list becomes board data through tablerosDe and datosDe, then a playable board.
    // agregarTablero returns the number used to open it.
    ListaDePares lista;
    lista.titulo = s("Monedas");
    lista.pares = {Par {s("Krone"), s("Suecia")}, Par {s("Euro"), s("España")}, Par {s("Krone"), s("Dinamarca")}};
    Partida p;
    const int k = p.juego.agregarTablero(datosDe(tablerosDe(lista).constFirst()));
    p.juego.cargarCuestionario(k);
    const DatosDeTablero d = p.juego.datos(k);
    // Turns a definition's text into its 1-based row on the built board, since the board's row
    // order is read from its data rather than assumed from the list.
    const auto fila = [&](const char *definicion) { return int(d.definiciones.indexOf(s(definicion))) + 1; };

    p.termino(k, 3); // the second "Krone"
    p.definicion(k, fila("Suecia")); // written for the first one
    QCOMPARE(p.juego.puntaje().correctas, 1);
    p.juego.siguiente();
    p.termino(k, 1);
    p.definicion(k, fila("Dinamarca"));
    QCOMPARE(p.juego.puntaje().correctas, 2);
    p.juego.siguiente();
    p.termino(k, 2); // "Euro" still takes only its own
    p.definicion(k, fila("Dinamarca"));
    QCOMPARE(p.juego.puntaje().correctas, 2);
    QCOMPARE(p.juego.puntaje().respondidas, 3);
}

// Runs every private slot without creating a QApplication, because the game is driven with no
// screen.
QTEST_APPLESS_MAIN(TstJuego)
#include "tst_juego.moc"
