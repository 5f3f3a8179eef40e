// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game alone, without windows: what the core costs per player action. Meant for
// "-callgrind" (instruction counts, the same on every machine and run); each
// QBENCHMARK_ONCE block is one action on a game set up outside it.

#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"
#include "core/game/Juego.h"

#include "PantallaNula.h"

#include <QtTest>

using namespace tavirindo;

namespace {

constexpr int kMatematica1 = 41; // "0" (row 8) takes every term; "1" (row 1) none

} // namespace

class BenchNucleo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rondaDeRespuesta_data();
    void rondaDeRespuesta();
    void rondaRepetida();
    void abrirCuestionario();
    void reseteoDeContador();
};

void BenchNucleo::rondaDeRespuesta_data()
{
    QTest::addColumn<int>("definicion");
    QTest::addColumn<bool>("conTermino");
    QTest::newRow("correct") << 8 << true;
    QTest::newRow("wrong") << 1 << true;
    QTest::newRow("no term") << 8 << false;
}

// Tick a term, tick a definition, "&Siguiente": the board open again.
void BenchNucleo::rondaDeRespuesta()
{
    QFETCH(int, definicion);
    QFETCH(bool, conTermino);
    PantallaNula pantalla;
    Juego juego(pantalla);
    juego.cargarCuestionario(kMatematica1);
    Tablero &t = *juego.tablero(kMatematica1);
    QBENCHMARK_ONCE
    {
        if (conTermino)
            t.terminos()[0].clic();
        t.definiciones()[size_t(definicion - 1)].clic();
        juego.siguiente();
    }
    QCOMPARE(juego.puntaje().respondidas, conTermino ? 1 : 0);
    QVERIFY(t.definiciones()[size_t(definicion - 1)].habilitada());
}

// The same round again and again for wall time; the term's usage mark is put back
// inside the loop (the used term marked new again), so the figure includes that.
void BenchNucleo::rondaRepetida()
{
    PantallaNula pantalla;
    Juego juego(pantalla);
    juego.cargarCuestionario(kMatematica1);
    Tablero &t = *juego.tablero(kMatematica1);
    QBENCHMARK
    {
        t.terminos()[0].clic();
        t.definiciones()[7].clic();
        juego.siguiente();
        t.terminos()[0].setMarca(Marca::Nuevo);
    }
    // Open again after every round.
    for (const auto *col : {&t.terminos(), &t.definiciones()})
        for (const Casilla &c : *col)
            QVERIFY(c.habilitada() && !c.marcada());
}

// cargarCuestionario: the board of Matemática 1 built from its record.
void BenchNucleo::abrirCuestionario()
{
    PantallaNula pantalla;
    Juego juego(pantalla);
    QBENCHMARK_ONCE { juego.cargarCuestionario(kMatematica1); }
    QVERIFY(juego.tablero(kMatematica1));
}

// The counter reset with all 94 boards open.
void BenchNucleo::reseteoDeContador()
{
    PantallaNula pantalla;
    Juego juego(pantalla);
    for (int k = 1; k <= catalogo::total; ++k)
        juego.cargarCuestionario(k);
    QBENCHMARK_ONCE { juego.resetearContador(); }
    QVERIFY(!juego.tablero(1));
}

QTEST_GUILESS_MAIN(BenchNucleo)
#include "bench_nucleo.moc"
