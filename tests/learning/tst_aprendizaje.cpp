// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Learning from mistakes, without a screen: the right pairs of a miss and what a screen
// reader hears of them, the verdict each term keeps, a board's account once played, the
// pairs missed in a counting period, the review that plays them, and the setting that
// turns the right pair off.

#include "support/Archivos.h"
#include "support/Cuestionarios.h"
#include "support/PantallaGrabadora.h"

#include "core/board/Correccion.h"
#include "core/board/DatosDeTablero.h"
#include "core/files/Tableros.h"
#include "core/game/TablerosDeLista.h"
#include "core/results/AjustesDeAprendizaje.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

constexpr int kMiscelania5 = 58; // "Telar de patrones" is taken by two definitions
constexpr int kSinPareja = -1; // stands for a list's board with a term no definition takes

const char *const kAnibal = "General y político cartaginés,cuya marcha sobre Roma desde Hispania a través de los "
                            "Alpes entre el 218 y el 217 a.C. sigue siendo una de las hazañas más grandiosas de "
                            "la historia militar";
const char *const kAtila = "Rey de los hunos, conocido en Occidente como el 'azote de Dios', llamado Etzel por los "
                           "alemanes y Ethele por los húngaros";

struct Partida
{
    PantallaGrabadora pantalla;
    Juego juego {pantalla};

    // Opens quiz k (kSinPareja: a board whose "Luna" no definition takes) and gives its k.
    int abrir(int k)
    {
        if (k == kSinPareja)
            k = juego.agregarTablero({s("Astros"), {s("Sol"), s("Luna")}, {s("Estrella")}, {FilasAceptadas {0}}});
        juego.cargarCuestionario(k);
        return k;
    }
    Tablero &tablero(int k) { return *juego.tablero(k); }
    int fila(const std::deque<Casilla> &cs, const QString &titulo)
    {
        for (const Casilla &c : cs)
            if (c.titulo() == titulo)
                return c.fila();
        qFatal("no box %s", qPrintable(titulo));
    }
    // Ticks the terms, then the definition: the player's answer.
    void responder(int k, const QStringList &terminos, const QString &definicion)
    {
        for (const QString &t : terminos)
            tablero(k).terminos()[size_t(fila(tablero(k).terminos(), t) - 1)].clic();
        tablero(k).definiciones()[size_t(fila(tablero(k).definiciones(), definicion) - 1)].clic();
    }
};

} // namespace

class TstAprendizaje : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void correccionDeUnFallo_data();
    void correccionDeUnFallo();
    void juicioDeCadaTermino();
    void cuentaDelTableroTerminado();
    void fallosDelPeriodo();
    void repasoTieneLoFallado();
    void repasoPartidoYReemplazado();
    void repasoJugado();
    void ajusteDeRespuesta_data();
    void ajusteDeRespuesta();
    void ajusteGuardado();
};

// Every kind of miss: the definitions that accept each ticked term (board rows), the one
// chosen, and the words a screen reader hears.
void TstAprendizaje::correccionDeUnFallo_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("terminos");
    QTest::addColumn<QString>("definicion");
    QTest::addColumn<QList<QList<int>>>("aceptan"); // per ticked term, rows of definitions
    QTest::addColumn<QString>("descripcion");

    QTest::newRow("un término") << kHistoria1 << QStringList {s("Aníbal")}
                                << s("Emir y fundador del califato de Córdoba") << QList<QList<int>> {{1}}
                                << u"Era: «Aníbal» → «"_qs + s(kAnibal) + u"»";
    QTest::newRow("dos términos juntos, uno con la definición elegida")
            << kHistoria1 << QStringList {s("Aníbal"), s("Atila")} << s(kAnibal) << QList<QList<int>> {{1}, {9}}
            << u"Era: «Aníbal» → «"_qs + s(kAnibal) + u"»; «Atila» → «" + s(kAtila) + u"»";
    QTest::newRow("un término que dos definiciones aceptan")
            << kMiscelania5 << QStringList {s("Telar de patrones")} << s("Louis Robert") << QList<QList<int>> {{2, 10}}
            << s("Era: «Telar de patrones» → «George Halminton» o «Joseph Marie Jacquard»");
    QTest::newRow("un término sin pareja en el tablero")
            << kSinPareja << QStringList {s("Luna")} << s("Estrella") << QList<QList<int>> {{}}
            << s("«Luna» no tiene pareja en este tablero");
    QTest::newRow("uno con pareja y uno sin ella")
            << kSinPareja << QStringList {s("Sol"), s("Luna")} << s("Estrella") << QList<QList<int>> {{1}, {}}
            << s("Era: «Sol» → «Estrella». «Luna» no tiene pareja en este tablero");
}

void TstAprendizaje::correccionDeUnFallo()
{
    QFETCH(int, k);
    QFETCH(QStringList, terminos);
    QFETCH(QString, definicion);
    QFETCH(QList<QList<int>>, aceptan);
    QFETCH(QString, descripcion);

    Partida p;
    k = p.abrir(k);
    p.responder(k, terminos, definicion);
    QCOMPARE(p.pantalla.ultimo.mensaje, s("¡Incorrecto!"));
    QCOMPARE(p.pantalla.ultimo.k, k); // the feedback knows which board judged

    const Correccion c = correccionDe(p.tablero(k));
    QCOMPARE(c.elegida, p.fila(p.tablero(k).definiciones(), definicion));
    QCOMPARE(c.pares.size(), terminos.size());
    for (qsizetype i = 0; i < c.pares.size(); ++i) {
        QCOMPARE(c.pares[i].termino, terminos[i]);
        QCOMPARE(c.pares[i].definiciones, aceptan[i]);
        QCOMPARE(c.pares[i].textos.size(), aceptan[i].size());
        for (qsizetype j = 0; j < aceptan[i].size(); ++j)
            QCOMPARE(c.pares[i].textos[j], p.juego.datos(k).definiciones[aceptan[i][j] - 1]);
    }
    QCOMPARE(descripcionDe(c), descripcion);
}

// A right answer marks its one term right; a wrong one every ticked term wrong; a
// definition ticked alone, or unticked by the reset, no term at all.
void TstAprendizaje::juicioDeCadaTermino()
{
    Partida p;
    const int k = p.abrir(kHistoria1);
    auto juicio = [&](const char *termino) {
        return p.tablero(k).terminos()[size_t(p.fila(p.tablero(k).terminos(), s(termino)) - 1)].juicio();
    };
    p.responder(k, {s("Atila")}, s(kAtila));
    QCOMPARE(juicio("Atila"), Juicio::Correcto);
    p.juego.siguiente();
    QCOMPARE(juicio("Atila"), Juicio::Correcto); // the reset leaves it
    p.responder(k, {s("Aníbal"), s("Alcibíades")}, s(kAnibal));
    QCOMPARE(juicio("Aníbal"), Juicio::Incorrecto);
    QCOMPARE(juicio("Alcibíades"), Juicio::Incorrecto);
    p.juego.siguiente();
    p.responder(k, {}, s(kAnibal)); // no term: nothing judged
    for (const char *t : {"Abd al-Rahman I", "Atahualpa", "Antonio Marco"})
        QCOMPARE(juicio(t), Juicio::Ninguno);
    // A term ticked again once used is refused, and keeps its verdict.
    p.responder(k, {s("Aníbal")}, s(kAnibal));
    QCOMPARE(juicio("Aníbal"), Juicio::Incorrecto);
    QCOMPARE(p.juego.puntaje().respondidas, 2);
}

// Played to its last term, a board tells how many were right and which pairs were missed,
// with every definition that takes each one.
void TstAprendizaje::cuentaDelTableroTerminado()
{
    Partida p;
    const int k = p.abrir(kMiscelania5);
    for (int fila = 1; fila <= 10; ++fila) {
        QVERIFY(!cuentaDe(p.tablero(k)).terminado);
        // Rows 5 and 7 missed (each with the other's definition), every other one right.
        int definicion = fila == 5 ? 1 : fila == 7 ? 2 : 1;
        if (fila != 5 && fila != 7)
            while (!p.tablero(k).acepta(definicion - 1, fila))
                ++definicion;
        p.tablero(k).terminos()[size_t(fila - 1)].clic();
        p.tablero(k).definiciones()[size_t(definicion - 1)].clic();
        p.juego.siguiente();
    }
    const RecuentoDeTablero c = cuentaDe(p.tablero(k));
    QVERIFY(c.terminado);
    QCOMPARE(c.terminos, 10);
    QCOMPARE(c.correctas, 8);
    QCOMPARE(c.falladas.size(), 2);
    QCOMPARE(c.falladas[0].termino, s("Telar de patrones"));
    QCOMPARE(c.falladas[0].textos, (QStringList {s("George Halminton"), s("Joseph Marie Jacquard")}));
    QCOMPARE(c.falladas[1].termino, s("Cohete de carburante sólido"));
    QCOMPARE(c.falladas[1].textos, QStringList {s("William Congreve")});
}

// The misses of a counting period, across quizzes: each pair once, in the order first
// missed; a right answer with one of its definitions takes a pair away; a term without a
// pair is none; the counter reset empties it all. Each change is told.
void TstAprendizaje::fallosDelPeriodo()
{
    Partida p;
    Fallos &f = p.juego.fallos();
    QSignalSpy cambios(&f, &Fallos::cambiados);
    auto terminos = [&] {
        QStringList r;
        for (const Fallos::Fallo &x : f.fallos())
            r << x.termino;
        return r;
    };
    const int h = p.abrir(kHistoria1);
    p.responder(h, {s("Aníbal"), s("Atila")}, s("Emir y fundador del califato de Córdoba"));
    p.juego.siguiente();
    p.responder(h, {s("Alcibíades")}, s(kAnibal));
    p.juego.siguiente();
    p.responder(h, {s("Atahualpa")}, s("Último soberano del Imperio inca")); // right: not a miss
    p.juego.siguiente();
    QCOMPARE(terminos(), (QStringList {s("Aníbal"), s("Atila"), s("Alcibíades")}));
    QCOMPARE(f.fallos().constFirst().cuestionario, s("Personajes de la historia I"));
    QCOMPARE(cambios.size(), 2);

    const int m = p.abrir(kMiscelania5);
    p.responder(m, {s("Telar de patrones")}, s("Louis Robert"));
    p.juego.siguiente();
    QCOMPARE(f.fallos().constLast().definiciones, (QStringList {s("George Halminton"), s("Joseph Marie Jacquard")}));
    const int sin = p.abrir(kSinPareja);
    p.responder(sin, {s("Luna")}, s("Estrella")); // nothing to review
    p.juego.siguiente();
    QCOMPARE(terminos(), (QStringList {s("Aníbal"), s("Atila"), s("Alcibíades"), s("Telar de patrones")}));
    QCOMPARE(cambios.size(), 3);

    // The same pairs met again on another board (a review's): one definition of theirs.
    const int r = p.juego.agregarTablero({s("Otra"),
                                          {s("Aníbal"), s("Telar de patrones")},
                                          {s(kAnibal), s("Joseph Marie Jacquard")},
                                          {FilasAceptadas {0}, FilasAceptadas {1}}});
    p.abrir(r);
    p.responder(r, {s("Aníbal")}, s("Joseph Marie Jacquard")); // missed again: stays, once
    p.juego.siguiente();
    QCOMPARE(terminos().count(s("Aníbal")), 1);
    QCOMPARE(cambios.size(), 3);
    p.responder(r, {s("Telar de patrones")}, s("Joseph Marie Jacquard")); // right: leaves
    p.juego.siguiente();
    QCOMPARE(terminos(), (QStringList {s("Aníbal"), s("Atila"), s("Alcibíades")}));
    QCOMPARE(cambios.size(), 4);

    p.pantalla.alMensaje = nullptr;
    p.juego.resetearContador();
    QVERIFY(f.vacio());
    QCOMPARE(cambios.size(), 5);
}

// The review holds exactly the missed pairs, each with its right definition, and opens
// as the active quiz through the guard.
void TstAprendizaje::repasoTieneLoFallado()
{
    Partida p;
    const int h = p.abrir(kHistoria1);
    p.responder(h, {s("Aníbal"), s("Atila")}, s("Emir y fundador del califato de Córdoba"));
    p.juego.siguiente();
    p.responder(h, {s("Alcibíades")}, s(kAtila));
    p.juego.siguiente();
    const int m = p.abrir(kMiscelania5);
    p.responder(m, {s("Telar de patrones")}, s("Louis Robert"));
    p.juego.siguiente();

    TablerosDeLista repaso(p.juego);
    repaso.jugar(p.juego.fallos().repaso());
    QCOMPARE(repaso.tableros().size(), 1);
    const int k = repaso.tableros().constFirst();
    QCOMPARE(p.juego.activo(), k);
    QVERIFY(p.pantalla.abiertos.count(k));
    const DatosDeTablero d = p.juego.datos(k);
    QCOMPARE(d.titulo, s("Repaso: lo fallado"));
    const QStringList terminos {s("Aníbal"), s("Atila"), s("Alcibíades"), s("Telar de patrones")};
    QCOMPARE(d.terminos, terminos);
    const QStringList correctas {s(kAnibal), s(kAtila),
                                 s("Político y general ateniense, sus actos oportunistas y su influencia negativa "
                                   "contribuyeron a la derrota de Atenas en la guerra del Peloponeso"),
                                 s("George Halminton")};
    QCOMPARE(d.definiciones.size(), 4);
    for (int t = 0; t < 4; ++t) {
        const int definicion = int(d.definiciones.indexOf(correctas[t]));
        QVERIFY2(definicion >= 0, qPrintable(correctas[t]));
        for (int otra = 0; otra < 4; ++otra)
            QCOMPARE(d.acepta.at(otra).contains(t), otra == definicion);
    }
}

// Beyond ten pairs the review is split as a list is, "(1 de N)"; played again it takes
// the places of its last boards: their windows close, and one no longer needed leaves.
void TstAprendizaje::repasoPartidoYReemplazado()
{
    Partida p;
    for (int k : {kHistoria1, kHistoria2}) {
        p.abrir(k);
        // Every term with the definition of the row below its own pair's: all missed.
        for (int fila = 1; fila <= 10; ++fila) {
            int definicion = 1;
            while (!p.tablero(k).acepta(definicion - 1, fila))
                ++definicion;
            p.tablero(k).terminos()[size_t(fila - 1)].clic();
            p.tablero(k).definiciones()[size_t(definicion % 10)].clic();
            p.juego.siguiente();
        }
    }
    QCOMPARE(p.juego.fallos().fallos().size(), 20);
    TablerosDeLista repaso(p.juego);
    repaso.jugar(p.juego.fallos().repaso());
    QCOMPARE(repaso.tableros().size(), 2);
    QCOMPARE(p.juego.datos(repaso.tableros()[0]).titulo, s("Repaso: lo fallado (1 de 2)"));
    QCOMPARE(p.juego.datos(repaso.tableros()[1]).titulo, s("Repaso: lo fallado (2 de 2)"));
    QCOMPARE(p.juego.datos(repaso.tableros()[0]).terminos.size() + p.juego.datos(repaso.tableros()[1]).terminos.size(),
             20);
    const QList<int> primeros = repaso.tableros();
    p.juego.cargarCuestionario(primeros[1]);
    QVERIFY(p.pantalla.abiertos.count(primeros[0]) && p.pantalla.abiertos.count(primeros[1]));

    // Four pairs answered right leave; the fresh review has one board, in the first's place.
    const int k = primeros[1];
    for (int fila = 1; fila <= 4; ++fila) {
        int definicion = 1;
        while (!p.tablero(k).acepta(definicion - 1, fila))
            ++definicion;
        p.tablero(k).terminos()[size_t(fila - 1)].clic();
        p.tablero(k).definiciones()[size_t(definicion - 1)].clic();
        p.juego.siguiente();
    }
    QCOMPARE(p.juego.fallos().fallos().size(), 16);
    p.pantalla.registro.clear();
    repaso.jugar(p.juego.fallos().repaso());
    QCOMPARE(repaso.tableros().size(), 2); // 16 pairs: two boards of eight
    QCOMPARE(repaso.tableros(), primeros);
    QVERIFY(p.pantalla.registro.contains(QStringLiteral("cerrarCuestionario:%1").arg(primeros[0])));
    QVERIFY(p.pantalla.registro.contains(QStringLiteral("cerrarCuestionario:%1").arg(primeros[1])));
    QCOMPARE(p.juego.activo(), primeros[0]);
    QCOMPARE(p.juego.datos(primeros[0]).terminos.size(), 8);

    // Down to one board: the second leaves the game's open boards, and comes back for a
    // longer review in the same place.
    p.juego.fallos().vaciar();
    p.pantalla.alMensaje = nullptr;
    repaso.jugar({s("Repaso: lo fallado"), {Par {s("Aníbal"), s(kAnibal)}, Par {s("Atila"), s(kAtila)}}});
    QCOMPARE(repaso.tableros(), QList<int> {primeros[0]});
    QVERIFY(!p.juego.tablero(primeros[1]));
    QVERIFY(p.juego.item(primeros[1]).habilitado);
    QCOMPARE(p.juego.datos(primeros[0]).titulo, s("Repaso: lo fallado"));
    ListaDePares once {s("Repaso: lo fallado"), {}};
    for (int i = 1; i <= 11; ++i)
        once.pares << Par {QString::number(i), QString::number(i * i)};
    repaso.jugar(once);
    QCOMPARE(repaso.tableros(), primeros);
    // An empty list plays nothing and keeps the boards.
    repaso.jugar({});
    QCOMPARE(repaso.tableros(), primeros);
}

// The review plays by the game's rules: the counters count it, a pair missed again
// stays for the next review, a pair answered right leaves.
void TstAprendizaje::repasoJugado()
{
    Partida p;
    const int h = p.abrir(kHistoria1);
    p.responder(h, {s("Aníbal")}, s(kAtila));
    p.juego.siguiente();
    p.responder(h, {s("Atila")}, s(kAnibal));
    p.juego.siguiente();
    TablerosDeLista repaso(p.juego);
    repaso.jugar(p.juego.fallos().repaso());
    const int k = repaso.tableros().constFirst();
    p.responder(k, {s("Aníbal")}, s(kAnibal)); // right now
    QCOMPARE(p.pantalla.ultimo.mensaje, s("¡Correcto!"));
    p.juego.siguiente();
    p.responder(k, {s("Atila")}, s(kAnibal)); // missed again
    p.juego.siguiente();
    QCOMPARE(p.juego.puntaje().correctas, 1);
    QCOMPARE(p.juego.puntaje().respondidas, 4);
    QCOMPARE(p.juego.fallos().fallos().size(), 1);
    QCOMPARE(p.juego.fallos().fallos().constFirst().termino, s("Atila"));
    // Each term once, as on any board.
    p.pantalla.registro.clear();
    p.tablero(k).terminos()[0].clic();
    QCOMPARE(p.pantalla.mensajes(), QStringList {s("mensaje:Esta pregunta no se puede volver a realizar")});
    // The next review holds what is left.
    repaso.jugar(p.juego.fallos().repaso());
    QCOMPARE(p.juego.datos(repaso.tableros().constFirst()).terminos, QStringList {s("Atila")});
}

void TstAprendizaje::ajusteDeRespuesta_data()
{
    QTest::addColumn<QByteArray>("usuario"); // empty: no file
    QTest::addColumn<QByteArray>("escuela");
    QTest::addColumn<QByteArray>("otraEscuela"); // a later folder of $XDG_CONFIG_DIRS
    QTest::addColumn<bool>("mostrar");
    QTest::addColumn<bool>("deLaEscuela");

    const QByteArray no("[aprendizaje]\nmostrarRespuesta=false\n");
    const QByteArray si("[aprendizaje]\nmostrarRespuesta=true\n");
    const QByteArray otra("[resultados]\ncarpeta=/srv/clase\n");
    QTest::newRow("ningún archivo: se muestra") << QByteArray() << QByteArray() << QByteArray() << true << false;
    QTest::newRow("el archivo sin la clave") << otra << otra << QByteArray() << true << false;
    QTest::newRow("apagada por el usuario") << no << QByteArray() << QByteArray() << false << false;
    QTest::newRow("la escuela manda sobre el usuario") << si << no << QByteArray() << false << true;
    QTest::newRow("la escuela la deja encendida") << no << si << QByteArray() << true << true;
    QTest::newRow("la primera escuela que la fija") << si << otra << no << false << true;
}

void TstAprendizaje::ajusteDeRespuesta()
{
    QFETCH(QByteArray, usuario);
    QFETCH(QByteArray, escuela);
    QFETCH(QByteArray, otraEscuela);
    QFETCH(bool, mostrar);
    QFETCH(bool, deLaEscuela);

    QTemporaryDir dir;
    QStringList rutas;
    for (auto [nombre, datos] : {std::pair {"usuario", usuario}, {"escuela", escuela}, {"otra", otraEscuela}}) {
        rutas << dir.filePath(s(nombre) + u"/tavirindo/tavirindo.conf");
        if (!datos.isEmpty())
            QVERIFY(escribir(rutas.constLast(), datos));
    }
    const AjusteDeRespuesta a = ajustes::leerMostrarRespuesta(rutas[0], rutas.mid(1));
    QCOMPARE(a.mostrar, mostrar);
    QCOMPARE(a.deLaEscuela, deLaEscuela);
}

// Turned off, the choice is kept in the user's file beside the other settings there.
void TstAprendizaje::ajusteGuardado()
{
    QTemporaryDir dir;
    const QString usuario = dir.filePath(s("conf/tavirindo/tavirindo.conf"));
    QVERIFY(escribir(usuario, "[resultados]\ncarpeta=/srv/clase\n"));
    QCOMPARE(ajustes::guardarMostrarRespuesta(usuario, false), std::nullopt);
    QCOMPARE(ajustes::leerMostrarRespuesta(usuario, {}).mostrar, false);
    QCOMPARE(QSettings(usuario, QSettings::IniFormat).value(s("resultados/carpeta")).toString(), s("/srv/clase"));
    QCOMPARE(ajustes::guardarMostrarRespuesta(usuario, true), std::nullopt);
    QCOMPARE(ajustes::leerMostrarRespuesta(usuario, {}).mostrar, true);
}

QTEST_GUILESS_MAIN(TstAprendizaje)
#include "tst_aprendizaje.moc"
