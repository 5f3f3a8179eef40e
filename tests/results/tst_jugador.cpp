// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "¿Quién juega?": the name refused when a spreadsheet would run it or it is too long, a
// name the class list lacks asked about once, the player before selected, a class list
// that is a pipe; and the teacher, who is not recorded.

#include "core/game/Juego.h"
#include "support/Archivos.h"
#include "support/Cuestionarios.h"
#include "support/DialogosGrabador.h"
#include "support/MensajeroGrabador.h"
#include "support/PantallaGrabadora.h"
#include "ui/results/DialogoJugador.h"
#include "ui/results/Registro.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

// Answers the next "¿Quién juega?" with a click on the button named boton, after typing.
void responderAlDialogo(const QString &boton, const QString &nombre = QString())
{
    auto *intento = new QTimer;
    QObject::connect(intento, &QTimer::timeout, intento, [intento, boton, nombre] {
        auto *d = qobject_cast<DialogoJugador *>(QApplication::activeModalWidget());
        if (!d)
            return;
        intento->deleteLater();
        if (!nombre.isEmpty())
            d->campo()->setText(nombre);
        d->findChild<QPushButton *>(boton)->click();
    });
    intento->start(10);
}

QStringList csvDe(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

} // namespace

class TstJugador : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nombreRechazado_data();
    void nombreRechazado();
    void nuevoSePreguntaUnaVez();
    void elAnteriorSeleccionado();
    void listaQueEsUnTubo();
    void soyDocenteNoRegistra();
    void cuentaDeDocente();

private:
    MensajeroGrabador mensajero_;
    DialogosGrabador dialogos_;
};

void TstJugador::nombreRechazado_data()
{
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<bool>("jugable");
    QTest::newRow("llano") << QStringLiteral("Ana Pérez") << true;
    QTest::newRow("igual") << QStringLiteral("=HYPERLINK(\"http://x\")") << false;
    QTest::newRow("más") << QStringLiteral("+1") << false;
    QTest::newRow("menos") << QStringLiteral("-2") << false;
    QTest::newRow("arroba") << QStringLiteral("@SUM(1)") << false;
    QTest::newRow("blancos y luego igual") << QStringLiteral("   =1") << false;
    QTest::newRow("81 caracteres") << QString(81, u'x') << false;
    QTest::newRow("80 caracteres") << QString(80, u'x') << true;
}

void TstJugador::nombreRechazado()
{
    QFETCH(QString, escrito);
    QFETCH(bool, jugable);
    QTemporaryDir dir;
    DialogoJugador d(dir.path(), QString());
    d.campo()->setText(escrito);
    QCOMPARE(d.aceptar()->isEnabled(), jugable);
    QCOMPARE(d.aviso()->isVisibleTo(&d), !jugable);
    QCOMPARE(d.aviso()->textFormat(), Qt::PlainText);
    d.accept();
    QCOMPARE(d.result() == QDialog::Accepted, jugable);
}

void TstJugador::nuevoSePreguntaUnaVez()
{
    QTemporaryDir dir;
    QVERIFY(escribir(dir.filePath(QStringLiteral("alumnos.txt")), "Ana Paz\nBeto Gil\n"));
    DialogoJugador d(dir.path(), QString());
    QTRY_VERIFY(d.listaLeida());
    QTest::keyClicks(d.campo(), QStringLiteral("Ana PazCarla"));
    d.aceptar()->click();
    QCOMPARE(d.result(), int(QDialog::Rejected)); // not yet: asked first
    QCOMPARE(d.aviso()->text(), QStringLiteral("¿Agregar «Ana PazCarla» como alumno nuevo?"));
    QVERIFY(d.aviso()->isVisibleTo(&d));
    d.aceptar()->click(); // yes
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.nombre(), QStringLiteral("Ana PazCarla"));

    // A pupil of the list, whatever the case: no question.
    DialogoJugador otro(dir.path(), QString());
    QTRY_VERIFY(otro.listaLeida());
    QTest::keyClicks(otro.campo(), QStringLiteral("beto gil"));
    otro.aceptar()->click();
    QCOMPARE(otro.result(), int(QDialog::Accepted));
}

// "Cambiar de jugador...": typing replaces the name before, never adds to it.
void TstJugador::elAnteriorSeleccionado()
{
    QTemporaryDir dir;
    DialogoJugador d(dir.path(), QStringLiteral("Ana Pérez"));
    QCOMPARE(d.campo()->selectedText(), QStringLiteral("Ana Pérez"));
    QTest::keyClicks(d.campo(), QStringLiteral("Carla"));
    QCOMPARE(d.nombre(), QStringLiteral("Carla"));
}

// A pipe in the list's place: no list, and the question does not hang.
void TstJugador::listaQueEsUnTubo()
{
    QTemporaryDir dir;
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("alumnos.txt"))).constData(), 0600), 0);
    DialogoJugador d(dir.path(), QString());
    QTRY_VERIFY(d.listaLeida());
    QVERIFY(d.lista().isEmpty());
    QVERIFY(DialogoJugador::alumnos(dir.path()).isEmpty());
}

void TstJugador::soyDocenteNoRegistra()
{
    QTemporaryDir dir;
    const QString carpeta = dir.filePath(QStringLiteral("resultados"));
    QVERIFY(QDir().mkpath(carpeta));
    const QString conf = dir.filePath(QStringLiteral("tavirindo.conf"));
    QVERIFY(escribir(conf, "[resultados]\ncarpeta=" + carpeta.toUtf8() + "\npreguntarNombre=true\n"));
    PantallaGrabadora pantalla;
    Juego juego(pantalla);
    QWidget marco;
    Registro r(juego, mensajero_, dialogos_, &marco);
    r.setArchivosDeAjustes(conf, {});
    r.setCarpetaDePendientes(dir.filePath(QStringLiteral("pendientes")));
    responderAlDialogo(QStringLiteral("cmdSoyDocente"));
    r.empezar();
    QVERIFY(!r.grabando());
    juego.cargarCuestionario(kHistoria1);
    juego.tablero(kHistoria1)->terminos()[5].clic();
    juego.tablero(kHistoria1)->definiciones()[0].clic();
    juego.siguiente();
    QCOMPARE(juego.puntaje().respondidas, 1);

    // A pupil takes the machine: recorded from then on.
    responderAlDialogo(QStringLiteral("cmdJugar"), QStringLiteral("Ana"));
    r.cambiarJugador();
    QVERIFY(r.grabando());
    QCOMPARE(r.jugador(), QStringLiteral("Ana"));
    r.terminar();
    QTRY_COMPARE(csvDe(carpeta).size(), 1);
    const QString archivo = QDir(carpeta).filePath(csvDe(carpeta).constFirst());
    QTRY_VERIFY(leer(archivo).contains(";\"fin\";"));
    QVERIFY(!leer(archivo).contains(";\"respuesta\";")); // the teacher's answer is nowhere
}

// An account marked as a teacher's: the name is not asked, nothing is recorded.
void TstJugador::cuentaDeDocente()
{
    QTemporaryDir dir;
    const QString carpeta = dir.filePath(QStringLiteral("resultados"));
    QVERIFY(QDir().mkpath(carpeta));
    const QString escuela = dir.filePath(QStringLiteral("escuela.conf"));
    const QString propio = dir.filePath(QStringLiteral("propio.conf"));
    QVERIFY(escribir(escuela, "[resultados]\ncarpeta=" + carpeta.toUtf8() + "\npreguntarNombre=true\n"));
    QVERIFY(escribir(propio, "[resultados]\nnoRegistrarEnEstaCuenta=true\n"));
    PantallaGrabadora pantalla;
    Juego juego(pantalla);
    QWidget marco;
    Registro r(juego, mensajero_, dialogos_, &marco);
    r.setArchivosDeAjustes(propio, {escuela});
    r.setCarpetaDePendientes(dir.filePath(QStringLiteral("pendientes")));
    QVERIFY(r.ajustes().activo()); // the class's folder is known, for the teacher's view
    QVERIFY(!r.ajustes().registra());
    bool preguntado = false;
    QTimer vigia;
    connect(&vigia, &QTimer::timeout, this, [&] {
        if (auto *d = QApplication::activeModalWidget()) {
            preguntado = true;
            d->close();
        }
    });
    vigia.start(10);
    r.empezar();
    r.cambiarJugador();
    QTest::qWait(50);
    QVERIFY(!preguntado);
    QVERIFY(!r.grabando());
    juego.cargarCuestionario(kHistoria1);
    juego.tablero(kHistoria1)->terminos()[5].clic();
    juego.tablero(kHistoria1)->definiciones()[0].clic();
    QCOMPARE(csvDe(carpeta), QStringList());
}

QTEST_MAIN(TstJugador)
#include "tst_jugador.moc"
