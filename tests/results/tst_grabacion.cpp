// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game tells the results' keeper: one event per answer the player gives, with
// the boxes ticked and the counters after it, and none for the reset's nested reruns.

#include "support/Cuestionarios.h"
#include "support/PantallaGrabadora.h"

#include "core/game/Anotador.h"

#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

struct Cuaderno : Anotador
{
    QList<RespuestaDada> respuestas;
    int reinicios = 0;
    void respondida(const RespuestaDada &r) override { respuestas << r; }
    void contadorReiniciado() override { ++reinicios; }
};

struct Partida
{
    PantallaGrabadora pantalla;
    Juego juego {pantalla};
    Cuaderno cuaderno;
    Partida() { juego.setAnotador(&cuaderno); }

    void termino(int k, int fila) { juego.tablero(k)->terminos()[fila - 1].clic(); }
    void definicion(int k, int fila) { juego.tablero(k)->definiciones()[fila - 1].clic(); }
};

QString s(const char *t) { return QString::fromUtf8(t); }

} // namespace

class TstGrabacion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unaRespuestaPorDesenlace_data();
    void unaRespuestaPorDesenlace();
    void siguienteNoVuelveAAnotar();
    void sinTerminoEnOtroTablero();
    void reseteoDeContador();
    void sinAnotadorNadaCambia();
    void huellaDeUnaLista();
};

void TstGrabacion::unaRespuestaPorDesenlace_data()
{
    QTest::addColumn<QList<int>>("terminos");
    QTest::addColumn<int>("definicion");
    QTest::addColumn<int>("veredicto");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<int>("correctas");
    QTest::addColumn<int>("respondidas");
    // Historia 1: term 6 is Aníbal, definition 1 accepts it.
    QTest::newRow("correcta") << QList<int> {6} << 1 << int(Veredicto::Correcta) << QStringList {s("Aníbal")} << 1 << 1;
    QTest::newRow("incorrecta") << QList<int> {6} << 2 << int(Veredicto::Incorrecta) << QStringList {s("Aníbal")} << 0
                                << 1;
    QTest::newRow("dos términos") << QList<int> {1, 6} << 1 << int(Veredicto::Incorrecta)
                                  << QStringList {s("Abd al-Rahman I"), s("Aníbal")} << 0 << 1;
    QTest::newRow("sin término") << QList<int> {} << 3 << int(Veredicto::SinTermino) << QStringList {} << 0 << 0;
}

void TstGrabacion::unaRespuestaPorDesenlace()
{
    QFETCH(QList<int>, terminos);
    QFETCH(int, definicion);
    QFETCH(int, veredicto);
    QFETCH(QStringList, textos);
    QFETCH(int, correctas);
    QFETCH(int, respondidas);

    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    for (int t : terminos)
        p.termino(kHistoria1, t);
    p.definicion(kHistoria1, definicion);

    // Even the no-term answer, whose reset reruns the handler nested, is told once.
    QCOMPARE(p.cuaderno.respuestas.size(), 1);
    const RespuestaDada &r = p.cuaderno.respuestas.first();
    QCOMPARE(int(r.veredicto), veredicto);
    QCOMPARE(r.terminos, textos);
    QCOMPARE(r.esperadas.size(), textos.size());
    QCOMPARE(r.aceptan.size(), textos.size());
    for (qsizetype i = 0; i < textos.size(); ++i)
        QCOMPARE(r.aceptan[i].join(u'\n'), r.esperadas[i]);
    const DatosDeTablero datos = p.juego.datos(kHistoria1);
    QCOMPARE(r.definicion, datos.definiciones[definicion - 1]);
    QCOMPARE(r.correctas, correctas);
    QCOMPARE(r.respondidas, respondidas);
    QCOMPARE(r.cuestionario.categoria, QStringLiteral("Historia"));
    QCOMPARE(r.cuestionario.numero, 1);
    QCOMPARE(r.cuestionario.titulo, datos.titulo);
    QVERIFY(r.cuestionario.huella.isEmpty());
    if (!textos.isEmpty()) // Aníbal's own definition is the first
        QCOMPARE(r.esperadas.last(), datos.definiciones[0]);
}

void TstGrabacion::siguienteNoVuelveAAnotar()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.termino(kHistoria1, 6);
    p.definicion(kHistoria1, 1);
    // "Siguiente" unticks the definition: its handler runs again and judges no term.
    p.juego.siguiente();
    QCOMPARE(p.cuaderno.respuestas.size(), 1);
    p.termino(kHistoria1, 2);
    p.definicion(kHistoria1, 1);
    p.juego.siguiente();
    QCOMPARE(p.cuaderno.respuestas.size(), 2);
    QCOMPARE(p.cuaderno.respuestas[1].veredicto, Veredicto::Incorrecta);
    QCOMPARE(p.cuaderno.respuestas[1].correctas, 1);
    QCOMPARE(p.cuaderno.respuestas[1].respondidas, 2);
}

void TstGrabacion::sinTerminoEnOtroTablero()
{
    // A definition ticked on the earlier board, which stays locked with it ticked, while
    // the reset goes to the board opened last.
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.juego.cargarCuestionario(kHistoria2);
    p.termino(kHistoria2, 1);
    p.definicion(kHistoria1, 2);
    QCOMPARE(p.cuaderno.respuestas.size(), 1);
    QCOMPARE(p.cuaderno.respuestas[0].veredicto, Veredicto::SinTermino);
    QCOMPARE(p.cuaderno.respuestas[0].cuestionario.numero, 1);
    QVERIFY(p.cuaderno.respuestas[0].terminos.isEmpty());
}

void TstGrabacion::reseteoDeContador()
{
    Partida p;
    p.juego.cargarCuestionario(kHistoria1);
    p.termino(kHistoria1, 6);
    p.definicion(kHistoria1, 1);
    p.juego.resetearContador();
    QCOMPARE(p.cuaderno.reinicios, 1);
    QCOMPARE(p.cuaderno.respuestas.size(), 1);
    // The feedback window outlives the reset; its "Siguiente" finds no active quiz.
    p.juego.siguiente();
    QCOMPARE(p.cuaderno.respuestas.size(), 1);
}

void TstGrabacion::sinAnotadorNadaCambia()
{
    Partida p;
    p.juego.setAnotador(nullptr);
    p.juego.cargarCuestionario(kHistoria1);
    p.termino(kHistoria1, 6);
    p.definicion(kHistoria1, 1);
    p.juego.siguiente();
    p.definicion(kHistoria1, 2);
    QVERIFY(p.cuaderno.respuestas.isEmpty());
    QCOMPARE(p.juego.puntaje().correctas, 1);
}

void TstGrabacion::huellaDeUnaLista()
{
    DatosDeTablero a {QStringLiteral("Verbos (1 de 2)"),
                      {QStringLiteral("ser"), QStringLiteral("ir")},
                      {QStringLiteral("to be"), QStringLiteral("to go")},
                      {FilasAceptadas {0}, FilasAceptadas {1}}};
    DatosDeTablero cambiada = a;
    cambiada.definiciones[1] = QStringLiteral("to walk");
    DatosDeTablero otraClave = a;
    otraClave.acepta = {FilasAceptadas {1}, FilasAceptadas {0}};

    const IdentidadDeCuestionario ia = identidadDe(95, a);
    QCOMPARE(ia.categoria, QStringLiteral("Lista"));
    QCOMPARE(ia.numero, 0);
    QCOMPARE(ia.titulo, a.titulo);
    QCOMPARE(ia.huella, QStringLiteral("d6fee420420ec6a9")); // as recorded by earlier versions: it must not move
    QCOMPARE(identidadDe(96, a).huella, ia.huella); // the same pairs, wherever they are loaded
    QVERIFY(identidadDe(95, cambiada).huella != ia.huella);
    QVERIFY(identidadDe(95, otraClave).huella != ia.huella);

    // Through the game: a teacher's board answered is told by its fingerprint.
    Partida p;
    const int k = p.juego.agregarTablero(a);
    p.juego.cargarCuestionario(k);
    p.termino(k, 2);
    p.definicion(k, 2);
    QCOMPARE(p.cuaderno.respuestas.size(), 1);
    QCOMPARE(p.cuaderno.respuestas[0].cuestionario.huella, ia.huella);
    QCOMPARE(p.cuaderno.respuestas[0].veredicto, Veredicto::Correcta);
    QCOMPARE(p.cuaderno.respuestas[0].esperadas, QStringList {QStringLiteral("to go")});
}

QTEST_GUILESS_MAIN(TstGrabacion)
#include "tst_grabacion.moc"
