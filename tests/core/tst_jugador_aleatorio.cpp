// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A random player over the game without a screen. Any mix of the player's actions,
// drawn from a seed: clicks on any box of any open board, enabled or not; opening
// quizzes (the menu and the pickers both go through cargarCuestionario); closing quiz
// windows; "&Siguiente"; "&Resultado"; the counter reset. After every action the game
// must hold its invariants and match what the model of ModeloJuego.h expects, calls to
// the screen included.
//
// TAVIRINDO_SEMILLA picks the seed (a fresh one when unset; it is printed), and
// TAVIRINDO_ACCIONES the number of actions (100,000 when unset). A failure prints
// both, and the last actions, so that the run can be replayed exactly; TAVIRINDO_TRAZA=<file>
// writes every action and the score after it.

#include "support/Cuestionarios.h"
#include "support/ModeloJuego.h"
#include "support/PantallaVigilante.h"

#include <QtTest>
#include <deque>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

struct Partida
{
    PantallaVigilante pantalla;
    Juego juego {pantalla};
    int paresDelPeriodo = 0; // terms made available since the last counter reset

    Foto foto() const { return Foto::de(juego, pantalla.puntajeAbierto); }

    void hacer(const Accion &a)
    {
        pantalla.empezarAccion(a.tipo == Tipo::Siguiente && juego.activo() != 0);
        switch (a.tipo) {
        case Tipo::ClicTermino:
            juego.tablero(a.k)->terminos()[size_t(a.fila - 1)].clic();
            break;
        case Tipo::ClicDefinicion:
            juego.tablero(a.k)->definiciones()[size_t(a.fila - 1)].clic();
            break;
        case Tipo::Cargar:
        case Tipo::CargarPorMenu:
            juego.cargarCuestionario(a.k);
            break;
        case Tipo::Cerrar: // the close box: the window goes, and its board with it
            pantalla.cerrarCuestionario(a.k);
            juego.cuestionarioCerrado(a.k);
            break;
        case Tipo::Siguiente:
            juego.siguiente();
            break;
        case Tipo::Resultado:
        case Tipo::CerrarResultado:
            break; // the results window only reads the counters
        case Tipo::ResetearContador:
            juego.resetearContador();
            break;
        }
    }

    // Everything wrong after action a, given the model's expectation; empty if nothing.
    QString revisar(const Accion &a, const Esperado &e, qsizetype registroAntes)
    {
        const Foto real = foto();
        if (a.tipo == Tipo::ResetearContador)
            paresDelPeriodo = 0;
        paresDelPeriodo += e.paresNuevos;
        if (QString d = diferencia(e.foto, real); !d.isEmpty())
            return d;
        if (QString d = invariantes(real, paresDelPeriodo); !d.isEmpty())
            return d;
        const QStringList registro = pantalla.registro.mid(registroAntes);
        if (registro != e.registro)
            return u"screen saw [" + registro.join(u", ") + u"], expected [" + e.registro.join(u", ") + u']';
        std::set<int> abiertos;
        for (int k : real.abiertos())
            abiertos.insert(k);
        if (abiertos != pantalla.abiertos)
            return QStringLiteral("the screen shows %1 quiz windows, the game has %2 boards")
                    .arg(pantalla.abiertos.size())
                    .arg(abiertos.size());
        if (!pantalla.mensajesEnReseteo.isEmpty())
            return u"message during a board reset: " + pantalla.mensajesEnReseteo.join(u"; ");
        if (pantalla.profundidad() > 2 || pantalla.entradasSinTermino > 2)
            return QStringLiteral("board reset %1 deep, respuestaSinTermino entered %2 times")
                    .arg(pantalla.profundidad())
                    .arg(pantalla.entradasSinTermino);
        if (e.reseteo != pantalla.enReseteo && a.tipo != Tipo::Siguiente)
            return QStringLiteral("a board reset %1, expected %2")
                    .arg(pantalla.enReseteo ? "ran" : "did not run", e.reseteo ? "one" : "none");
        return {};
    }
};

// What a run went through, so that a run that exercised little cannot pass unseen.
struct Cobertura
{
    long long correctas = 0, incorrectas = 0, sinTerminoActivo = 0, sinTerminoOtro = 0;
    long long rechazosTermino = 0, rechazosCuestionario = 0, recreados = 0, reseteosContador = 0;
    long long clicsDeshabilitados = 0, reseteosDobles = 0;
    int respondidasMaximas = 0;
    int abiertosMaximos = 0;
    QString texto() const
    {
        return QStringLiteral("correct %1, wrong %2, no term on the active board %3, on another board %4, "
                              "used terms refused %5, quizzes refused %6, windows brought back by the reset %7, "
                              "counter resets %8, clicks on disabled boxes %9, two-deep resets %10, "
                              "most answered in one period %11, most quiz windows open %12")
                .arg(correctas)
                .arg(incorrectas)
                .arg(sinTerminoActivo)
                .arg(sinTerminoOtro)
                .arg(rechazosTermino)
                .arg(rechazosCuestionario)
                .arg(recreados)
                .arg(reseteosContador)
                .arg(clicsDeshabilitados)
                .arg(reseteosDobles)
                .arg(respondidasMaximas)
                .arg(abiertosMaximos);
    }
};

} // namespace

class TstJugadorAleatorio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void jugar();
    void losControlesVenUnFallo_data();
    void losControlesVenUnFallo();
};

void TstJugadorAleatorio::jugar()
{
    const Corrida corrida = Corrida::desdeEntorno(100000);
    qInfo("%s", qPrintable(u"replay with " + corrida.repetir()));
    Partida p;
    Jugador jugador(corrida.semilla, false);
    Cobertura cob;
    std::deque<QString> ultimas;
    Foto antes = p.foto();
    for (long long i = 0; i < corrida.acciones; ++i) {
        const Accion a = jugador.elegir(antes, false);
        const Esperado e = prever(antes, a);
        const qsizetype registroAntes = p.pantalla.registro.size();
        p.hacer(a);
        ultimas.push_back(QStringLiteral("%1: %2").arg(i).arg(a.texto()));
        corrida.anotar(i, a, e.foto);
        if (ultimas.size() > 40)
            ultimas.pop_front();
        if (const QString fallo = p.revisar(a, e, registroAntes); !fallo.isEmpty()) {
            QFAIL(qPrintable(corrida.informe(i, a.texto(), fallo, QStringList(ultimas.begin(), ultimas.end()))));
        }
        if (p.pantalla.registro.size() > 10000) // keep memory flat over long runs
            p.pantalla.registro.clear();

        switch (e.desenlace) {
        case Desenlace::Correcta:
            ++cob.correctas;
            break;
        case Desenlace::Incorrecta:
            ++cob.incorrectas;
            break;
        case Desenlace::SinTermino:
            ++(antes.activo() == a.k ? cob.sinTerminoActivo : cob.sinTerminoOtro);
            break;
        case Desenlace::Ninguno:
            break;
        }
        cob.rechazosTermino += e.mensajes.contains(kTextoRechazoTermino);
        cob.rechazosCuestionario += e.mensajes.contains(kTextoRechazoCuestionario);
        cob.recreados += e.recreado != 0;
        cob.reseteosContador += a.tipo == Tipo::ResetearContador;
        cob.reseteosDobles += p.pantalla.profundidad() == 2;
        if (a.tipo == Tipo::ClicTermino || a.tipo == Tipo::ClicDefinicion) {
            const EstadoTablero &t = *antes.tableros[a.k - 1];
            cob.clicsDeshabilitados
                    += !(a.tipo == Tipo::ClicTermino ? t.terminos : t.definiciones)[size_t(a.fila - 1)].habilitada;
        }
        antes = e.foto;
        cob.respondidasMaximas = std::max(cob.respondidasMaximas, antes.respondidas);
        cob.abiertosMaximos = std::max(cob.abiertosMaximos, int(antes.abiertos().size()));
    }
    qInfo("%lld actions: %s", corrida.acciones, qPrintable(cob.texto()));
    if (corrida.acciones >= 20000) {
        // A long run that never reached one of these has not tested it.
        for (long long n : {cob.correctas, cob.incorrectas, cob.sinTerminoActivo, cob.sinTerminoOtro,
                            cob.rechazosTermino, cob.rechazosCuestionario, cob.recreados, cob.reseteosContador,
                            cob.clicsDeshabilitados, cob.reseteosDobles})
            QVERIFY2(n > 0, qPrintable(cob.texto()));
        QVERIFY2(cob.abiertosMaximos == catalogo::total, qPrintable(cob.texto()));
    }
}

// The checks are not blind: each corruption of a box that the engine never makes is
// reported, by the invariants or else by the comparison with the model.
void TstJugadorAleatorio::losControlesVenUnFallo_data()
{
    QTest::addColumn<int>("fallo");
    QTest::addColumn<QString>("aviso");
    QTest::newRow("picked term enabled") << 0 << "ticked and enabled";
    QTest::newRow("used term ticked") << 1 << "ticked although used";
    QTest::newRow("definition used") << 2 << "marked used";
    QTest::newRow("ticked definition, board unlocked") << 3 << "not locked";
    QTest::newRow("term silently disabled") << 4 << "expected clear/enabled/new";
}

void TstJugadorAleatorio::losControlesVenUnFallo()
{
    QFETCH(int, fallo);
    QFETCH(QString, aviso);
    Partida p;
    const Accion abrir {Tipo::Cargar, kHistoria1};
    const Esperado e0 = prever(p.foto(), abrir);
    p.hacer(abrir);
    QCOMPARE(p.revisar(abrir, e0, 0), QString());

    const Accion tic {Tipo::ClicTermino, kHistoria1, 6};
    const Esperado e = prever(p.foto(), tic);
    const qsizetype registroAntes = p.pantalla.registro.size();
    p.hacer(tic);
    Tablero &t = *p.juego.tablero(kHistoria1);
    switch (fallo) {
    case 0:
        t.terminos()[5].setHabilitada(true);
        break;
    case 1:
        t.terminos()[5].setMarca(Marca::Usado);
        break;
    case 2:
        t.definiciones()[2].setMarca(Marca::Usado);
        break;
    case 3: // ticked with no handler to lock the board
        QObject::disconnect(&t.definiciones()[2], nullptr, nullptr, nullptr);
        t.definiciones()[2].setMarcada(true);
        break;
    case 4:
        t.terminos()[0].setHabilitada(false);
        break;
    }
    QString dicho = invariantes(p.foto(), catalogo::total * 10);
    if (dicho.isEmpty())
        dicho = p.revisar(tic, e, registroAntes);
    QVERIFY2(dicho.contains(aviso), qPrintable(dicho));
}

QTEST_APPLESS_MAIN(TstJugadorAleatorio)
#include "tst_jugador_aleatorio.moc"
