// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil's session sent without waiting on the folder: the names a pupil may type, the
// apostrophe before what a spreadsheet would take for a formula, a writer whose folder
// stops answering, the answers kept here and sent at the next start, a session file that
// goes away, and the boards a teacher only tries.

#include "core/game/Juego.h"
#include "core/results/Envio.h"
#include "core/results/Grabadora.h"
#include "core/results/Neutralizar.h"
#include "core/results/Pendientes.h"
#include "support/Archivos.h"
#include "support/PantallaGrabadora.h"
#include "ShareAtascable.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

RespuestaDada respuesta(const QString &termino, qint64 n)
{
    RespuestaDada r;
    r.cuestionario = {QStringLiteral("Historia"), 1, QStringLiteral("Personajes de la historia I"), {}};
    r.terminos << termino;
    r.esperadas << QStringLiteral("su definición");
    r.definicion = QStringLiteral("una definición");
    r.veredicto = Veredicto::Correcta;
    r.correctas = n;
    r.respondidas = n;
    return r;
}

QStringList csvDe(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

// Every line of every session file of the folder, headers left out.
QByteArrayList lineasDe(const QString &dir)
{
    QByteArrayList lineas;
    for (const QString &f : csvDe(dir))
        for (const QByteArray &l : leer(QDir(dir).filePath(f)).split('\n'))
            if (!l.isEmpty() && !l.startsWith("\xEF\xBB\xBF"))
                lineas << l;
    return lineas;
}

// The answers' numbers (their right-answer counters), in the order the files hold them.
QStringList terminosDe(const QString &dir)
{
    QStringList t;
    for (const QByteArray &l : lineasDe(dir))
        if (l.contains(";\"respuesta\";"))
            t << QString::fromUtf8(l.trimmed().split(';').value(13));
    return t;
}

// Stands in for a share that stopped answering: the writer's thread waits until let go.
class Atasco
{
public:
    explicit Atasco(QThread *hilo)
    {
        objeto_.moveToThread(hilo);
        QMetaObject::invokeMethod(&objeto_, [this] { soltar_.acquire(); }, Qt::QueuedConnection);
    }
    ~Atasco() { soltar(); }
    void soltar()
    {
        if (!suelto_)
            soltar_.release();
        suelto_ = true;
    }

private:
    QObject objeto_;
    QSemaphore soltar_;
    bool suelto_ = false;
};

} // namespace

class TstEnvio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nombres_data();
    void nombres();
    void apostrofo_data();
    void apostrofo();
    void apostrofoEnElArchivo();
    void enOrden();
    void carpetaQueNoResponde();
    void salirConLaCarpetaAtascada();
    void reenvioAlEmpezar();
    void reenvioDejaLoAjeno();
    void archivoQueDesaparece();
    void carpetaHechaOtraVez();
    void pruebaDelEditorNoSeAnota();
    void shareDeVerdadQueNoResponde();
};

void TstEnvio::nombres_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("valido");
    QTest::newRow("llano") << QStringLiteral("Ana Pérez") << true;
    QTest::newRow("con guion dentro") << QStringLiteral("Ana-María") << true;
    QTest::newRow("apóstrofo") << QStringLiteral("D'Angelo") << true;
    QTest::newRow("80 caracteres") << QString(80, u'a') << true;
    QTest::newRow("81 caracteres") << QString(81, u'a') << false;
    QTest::newRow("igual") << QStringLiteral("=HYPERLINK(\"http://x\")") << false;
    QTest::newRow("más") << QStringLiteral("+1") << false;
    QTest::newRow("menos") << QStringLiteral("-cmd|' /C calc'!A0") << false;
    QTest::newRow("arroba") << QStringLiteral("@SUM(A1)") << false;
    QTest::newRow("tabulación") << QStringLiteral("\t=1") << false;
    QTest::newRow("control dentro") << QStringLiteral("Ana\x01") << false;
    QTest::newRow("vacío") << QString() << false;
}

void TstEnvio::nombres()
{
    QFETCH(QString, nombre);
    QFETCH(bool, valido);
    const std::optional<QString> problema = problemaDeNombre(nombre);
    QCOMPARE(!problema, valido);
    if (problema)
        QVERIFY(!problema->isEmpty());
}

void TstEnvio::apostrofo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("escrito");
    QTest::newRow("llano") << QStringLiteral("Ana") << QStringLiteral("Ana");
    QTest::newRow("igual") << QStringLiteral("=1+1") << QStringLiteral("'=1+1");
    QTest::newRow("más") << QStringLiteral("+54 11") << QStringLiteral("'+54 11");
    QTest::newRow("menos") << QStringLiteral("-3") << QStringLiteral("'-3");
    QTest::newRow("arroba") << QStringLiteral("@x") << QStringLiteral("'@x");
    QTest::newRow("tabulación") << QStringLiteral("\tx") << QStringLiteral("'\tx");
    QTest::newRow("retorno") << QStringLiteral("\rx") << QStringLiteral("'\rx");
    QTest::newRow("apóstrofo") << QStringLiteral("'a") << QStringLiteral("''a");
    QTest::newRow("dentro") << QStringLiteral("a=b") << QStringLiteral("a=b");
    QTest::newRow("vacío") << QString() << QString();
}

void TstEnvio::apostrofo()
{
    QFETCH(QString, texto);
    QFETCH(QString, escrito);
    QCOMPARE(neutralizado(texto), escrito);
    QCOMPARE(desneutralizado(neutralizado(texto)), texto); // read back exactly
}

void TstEnvio::apostrofoEnElArchivo()
{
    QTemporaryDir dir;
    {
        Grabadora g(dir.path(), QStringLiteral("=HYPERLINK(\"http://x\";\"y\")"), QStringLiteral("@pc"));
        // The terms go in a field of their own structure (a JSON array); the definition
        // chosen stands alone in its field.
        RespuestaDada r = respuesta(QStringLiteral("-cmd|' /C calc'!A0"), 1);
        r.definicion = r.terminos.constFirst();
        g.respondida(r);
        QVERIFY(!g.terminar());
    }
    const QByteArrayList lineas = lineasDe(dir.path());
    QVERIFY(lineas.size() >= 3);
    for (const QByteArray &l : lineas) {
        // No field starts with what a spreadsheet runs.
        for (const QByteArray &campo : l.split(';')) {
            const QByteArray c = campo.startsWith('"') ? campo.mid(1) : campo;
            QVERIFY2(c.isEmpty() || !QByteArrayView("=+-@\t").contains(c.front()), l.constData());
        }
    }
    QVERIFY(lineas[1].contains(";\"'=HYPERLINK(\"\"http://x\"\";"));
    QVERIFY(lineas[1].contains(";\"'@pc\";"));
    QVERIFY(lineas[1].contains(";\"'-cmd|' /C calc'!A0\";"));
}

// Answers go out in the order given, by the writer's thread.
void TstEnvio::enOrden()
{
    QTemporaryDir dir;
    QTemporaryDir aqui;
    {
        Envio e(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"), aqui.path());
        QVERIFY(e.hilo() != QThread::currentThread());
        for (int i = 1; i <= 50; ++i)
            e.respondida(respuesta(QString::number(i), i));
        QVERIFY(!e.terminar());
    }
    QStringList esperados;
    for (int i = 1; i <= 50; ++i)
        esperados << QString::number(i);
    QCOMPARE(terminosDe(dir.path()), esperados);
    const QByteArrayList lineas = lineasDe(dir.path());
    QVERIFY(lineas.constFirst().contains(";\"inicio\";"));
    QVERIFY(lineas.constLast().contains(";\"fin\";"));
    QCOMPARE(QDir(aqui.path()).entryList({QStringLiteral("*.json")}, QDir::Files), QStringList());
}

// The writer's thread waits on a folder that does not answer: the game's thread goes
// on, the notice comes once, the answers are kept here in order, and all reach the folder,
// in order, when it answers again.
void TstEnvio::carpetaQueNoResponde()
{
    QTemporaryDir dir;
    QTemporaryDir aqui;
    Envio e(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"), aqui.path());
    e.setPlazo(300);
    QSignalSpy aviso(&e, &Envio::noResponde);
    QSignalSpy vuelta(&e, &Envio::respondeOtraVez);
    QTRY_VERIFY(!csvDe(dir.path()).isEmpty()); // the "inicio" line is out
    QTRY_COMPARE(e.sinConfirmar(), 0); // and its writing told back to this thread
    auto atasco = std::make_unique<Atasco>(e.hilo());
    for (int i = 1; i <= 3; ++i)
        e.respondida(respuesta(QString::number(i), i)); // returns at once, writer stuck
    QCOMPARE(e.sinConfirmar(), 3);
    QTRY_COMPARE(aviso.size(), 1);
    QCOMPARE(aviso[0][0].toString(), QStringLiteral("La carpeta de resultados no responde; las respuestas se guardan "
                                                    "aquí y se enviarán después"));
    QTRY_VERIFY(QFileInfo::exists(e.archivoDeReserva()));
    for (int i = 4; i <= 5; ++i)
        e.respondida(respuesta(QString::number(i), i));
    QTest::qWait(1500); // the watch goes round again: still one notice
    QCOMPARE(aviso.size(), 1);
    std::optional<Reserva> r;
    QTRY_VERIFY((r = pendientes::leer(e.archivoDeReserva())) && r->lineas.size() == 5);
    for (int i = 0; i < 5; ++i)
        QVERIFY(r->lineas[i].contains(QStringLiteral(";\"[\"\"%1\"\"]\";").arg(i + 1).toUtf8()));
    QCOMPARE(terminosDe(dir.path()), QStringList());

    atasco->soltar();
    QTRY_COMPARE(vuelta.size(), 1);
    QCOMPARE(terminosDe(dir.path()), (QStringList {"1", "2", "3", "4", "5"}));
    QTRY_VERIFY(!QFileInfo::exists(e.archivoDeReserva()));
    QVERIFY(!e.terminar());
}

// Ending while the folder does not answer waits a bounded time, keeps the answers here
// and leaves the writer to finish on its own; once the folder answers, nothing is
// written twice and the kept file goes.
void TstEnvio::salirConLaCarpetaAtascada()
{
    QTemporaryDir dir;
    QTemporaryDir aqui;
    auto e = std::make_unique<Envio>(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"), aqui.path());
    QTRY_VERIFY(!csvDe(dir.path()).isEmpty());
    QThread *hilo = e->hilo();
    QPointer<QThread> vigilado(hilo);
    auto atasco = std::make_unique<Atasco>(hilo);
    e->respondida(respuesta(QStringLiteral("1"), 1));
    e->respondida(respuesta(QStringLiteral("2"), 2));
    const QString reserva = e->archivoDeReserva();
    QVERIFY(!e->terminar(200)); // nothing lost: kept here
    e.reset();
    const std::optional<Reserva> r = pendientes::leer(reserva);
    QVERIFY(r);
    QCOMPARE(r->lineas.size(), 3); // two answers and "fin"
    QVERIFY(r->lineas[2].contains(";\"fin\";"));
    // A start meanwhile leaves the running writer's lines alone.
    QCOMPARE(pendientes::reenviar(aqui.path()), 0);
    QVERIFY(QFileInfo::exists(reserva));

    atasco->soltar();
    QTRY_VERIFY(!QFileInfo::exists(reserva));
    QTRY_VERIFY(!vigilado); // the thread ended and went
    QCOMPARE(terminosDe(dir.path()), (QStringList {"1", "2"}));
    QVERIFY(lineasDe(dir.path()).constLast().contains(";\"fin\";"));
}

// What a run that ended with the folder away kept here is sent at the next start, into
// a new file of the same session; a line the folder already got is not sent again.
void TstEnvio::reenvioAlEmpezar()
{
    QTemporaryDir dir;
    QTemporaryDir aqui;
    const QDateTime inicio = QDateTime::currentDateTime();
    Grabadora hechura(Grabadora::Modo::SoloLineas, dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"), inicio,
                      QString());
    QByteArrayList hechas;
    connect(&hechura, &Grabadora::lineaLista, this, [&](const QByteArray &l) { hechas << l; });
    hechura.iniciar();
    for (int i = 1; i <= 4; ++i)
        hechura.respondida(respuesta(QString::number(i), i));
    hechura.terminar();
    QCOMPARE(hechas.size(), 6);
    {
        // The first two lines reached the folder before it stopped answering.
        Grabadora llegadas(Grabadora::Modo::SoloArchivo, dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"),
                           inicio, hechura.sesion());
        llegadas.escribir(hechas[0], false);
        llegadas.escribir(hechas[1], true);
    }
    const QString ruta = pendientes::archivoDe(aqui.path(), hechura.sesion());
    QVERIFY(!pendientes::guardar(ruta, {dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"), inicio,
                                        hechura.sesion(), hechas}));

    QCOMPARE(pendientes::reenviar(aqui.path()), 3);
    QVERIFY(!QFileInfo::exists(ruta));
    QCOMPARE(csvDe(dir.path()).size(), 2);
    QStringList todas = terminosDe(dir.path()); // two files: their order is their random part's
    todas.sort();
    QCOMPARE(todas, (QStringList {"1", "2", "3", "4"}));
    QCOMPARE(lineasDe(dir.path()).size(), 6);
    QCOMPARE(pendientes::reenviar(aqui.path()), 0); // nothing left
}

// What is not a kept session, or is broken, stays where it is and stops nothing.
void TstEnvio::reenvioDejaLoAjeno()
{
    QTemporaryDir aqui;
    QVERIFY(escribir(aqui.filePath(QStringLiteral("roto.json")), "{no"));
    QVERIFY(QDir(aqui.path()).mkdir(QStringLiteral("carpeta.json")));
    QCOMPARE(pendientes::reenviar(aqui.path()), 0);
    QVERIFY(QFileInfo::exists(aqui.filePath(QStringLiteral("roto.json"))));
}

void TstEnvio::archivoQueDesaparece()
{
    QTemporaryDir dir;
    Grabadora g(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
    QSignalSpy rehecho(&g, &Grabadora::archivoRehecho);
    g.respondida(respuesta(QStringLiteral("1"), 1));
    const QString primero = g.archivo();
    QVERIFY(QFile::remove(primero));
    g.respondida(respuesta(QStringLiteral("2"), 2));
    QCOMPARE(rehecho.size(), 1);
    QVERIFY(g.archivo() != primero);
    QCOMPARE(terminosDe(dir.path()), (QStringList {"1", "2"})); // the whole session, anew
    QVERIFY(lineasDe(dir.path()).constFirst().contains(";\"inicio\";"));
    // Again: written anew again, said no more.
    QVERIFY(QFile::remove(g.archivo()));
    g.respondida(respuesta(QStringLiteral("3"), 3));
    QCOMPARE(rehecho.size(), 1);
    QCOMPARE(terminosDe(dir.path()), (QStringList {"1", "2", "3"}));
    QVERIFY(!g.terminar());
}

void TstEnvio::carpetaHechaOtraVez()
{
    QTemporaryDir base;
    const QString carpeta = base.filePath(QStringLiteral("resultados"));
    QVERIFY(QDir().mkpath(carpeta));
    Grabadora g(carpeta, QStringLiteral("Ana"), QStringLiteral("pc1"));
    QSignalSpy rehecho(&g, &Grabadora::archivoRehecho);
    g.respondida(respuesta(QStringLiteral("1"), 1));
    QVERIFY(QDir(carpeta).removeRecursively());
    QVERIFY(QDir().mkpath(carpeta));
    g.respondida(respuesta(QStringLiteral("2"), 2));
    QCOMPARE(rehecho.size(), 1);
    QCOMPARE(terminosDe(carpeta), (QStringList {"1", "2"}));
}

// The list editor's "Probar": the teacher's tries are no pupil's answers.
void TstEnvio::pruebaDelEditorNoSeAnota()
{
    struct Cuaderno : Anotador
    {
        int respuestas = 0;
        void respondida(const RespuestaDada &) override { ++respuestas; }
        void contadorReiniciado() override { }
    } cuaderno;
    PantallaGrabadora pantalla;
    Juego juego(pantalla);
    juego.setAnotador(&cuaderno);
    DatosDeTablero d;
    d.titulo = QStringLiteral("Mi lista");
    d.terminos = QStringList {QStringLiteral("a"), QStringLiteral("b")};
    d.definiciones = QStringList {QStringLiteral("A"), QStringLiteral("B")};
    d.acepta = {FilasAceptadas {0}, FilasAceptadas {1}};
    for (const bool registrar : {false, true}) {
        DatosDeTablero t = d;
        t.registrar = registrar;
        const int k = juego.agregarTablero(t);
        juego.cargarCuestionario(k);
        juego.tablero(k)->terminos()[0].clic();
        juego.tablero(k)->definiciones()[0].clic();
        juego.siguiente();
        QCOMPARE(juego.puntaje().correctas, registrar ? 2 : 1); // played all the same
        QCOMPARE(cuaderno.respuestas, registrar ? 1 : 0);
    }
}

// A real file system that stops answering (FUSE, as a hard-mounted share whose server is
// down): every call into it waits, uninterruptibly, until the test lets it go.
void TstEnvio::shareDeVerdadQueNoResponde()
{
    ShareAtascable share;
    if (!share.motivo().isEmpty())
        QSKIP(qPrintable(share.motivo()));
    const QString real = share.real();
    const QString montaje = share.montaje();

    QTemporaryDir aqui;
    auto e = std::make_unique<Envio>(montaje, QStringLiteral("Ana"), QStringLiteral("pc1"), aqui.path());
    e->setPlazo(300);
    QSignalSpy aviso(e.get(), &Envio::noResponde);
    e->respondida(respuesta(QStringLiteral("1"), 1));
    QTRY_COMPARE(terminosDe(real), QStringList {"1"});
    QVERIFY(share.atascar(true)); // the server goes down
    for (int i = 2; i <= 4; ++i)
        e->respondida(respuesta(QString::number(i), i)); // each returns at once
    QTRY_COMPARE(aviso.size(), 1);
    const QString reserva = e->archivoDeReserva();
    QTRY_VERIFY(QFileInfo::exists(reserva));
    // Ending does not wait for the share: if it did, this would never return, since the
    // share answers only once the test goes on.
    QVERIFY(!e->terminar(300));
    e.reset();
    QCOMPARE(pendientes::leer(reserva)->lineas.size(), 4); // three answers and "fin"

    QVERIFY(share.atascar(false)); // the server is back
    QTRY_COMPARE_WITH_TIMEOUT(terminosDe(real), (QStringList {"1", "2", "3", "4"}), 10000);
    QTRY_VERIFY(lineasDe(real).constLast().contains(";\"fin\";"));
    QTRY_VERIFY(!QFileInfo::exists(reserva));
}

QTEST_GUILESS_MAIN(TstEnvio)
#include "tst_envio.moc"
