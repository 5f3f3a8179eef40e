// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults the program survives, each played through: an install root missing altogether;
// each face or lamp icon missing or damaged; no audio server, and the audio server
// vanishing between two sounds; a background picture replaced by garbage between two
// uses. In every case the game goes on, and what can still be shown is shown.

#include "support/Archivos.h"
#include "support/CabeceraBmp.h"
#include "support/Cuestionarios.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaFondo.h"
#include "ui/frame/VentanaInicio.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include <QMdiArea>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

const QString kImagenes = QStringLiteral(TAVIRINDO_IMAGENES);

enum class Danio { Falta, Basura, Vacio, Truncado, Enorme, Carpeta };

bool daniar(const QString &ruta, Danio d)
{
    const QByteArray original = leer(ruta);
    switch (d) {
    case Danio::Falta:
        return QFile::remove(ruta);
    case Danio::Basura: {
        QByteArray b(4096, '\0');
        quint32 x = 2463534242u;
        for (char &c : b) { // xorshift: the same garbage every run
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        return escribir(ruta, b);
    }
    case Danio::Vacio:
        return escribir(ruta, {});
    case Danio::Truncado:
        return escribir(ruta, original.left(original.size() / 3));
    case Danio::Enorme:
        return escribir(ruta, prueba::cabeceraBmp(60000, 60000));
    case Danio::Carpeta:
        return QFile::remove(ruta) && QDir().mkdir(ruta);
    }
    return false;
}

bool restaurar(const QString &ruta, const QByteArray &original)
{
    if (QFileInfo(ruta).isDir())
        QDir().rmdir(ruta);
    return escribir(ruta, original);
}

// A copy of the install root that a test may damage.
bool copiarRaiz(const QString &destino)
{
    QDir().mkpath(destino + QStringLiteral("/Iconos"));
    const QDir origen(kImagenes);
    for (const QString &n : origen.entryList(QDir::Files))
        if (!QFile::copy(origen.filePath(n), destino + u'/' + n))
            return false;
    const QDir iconos(origen.filePath(QStringLiteral("Iconos")));
    for (const QString &n : iconos.entryList(QDir::Files))
        if (!QFile::copy(iconos.filePath(n), destino + QStringLiteral("/Iconos/") + n))
            return false;
    return true;
}

// legible: what is left still reads as a picture (the first images of an icon file
// are whole; a JPEG decodes down to where it breaks off).
struct ClaseDeDanio
{
    const char *nombre;
    Danio danio;
    bool legible;
};
constexpr ClaseDeDanio kDanios[] = {
        {"missing", Danio::Falta, false},     {"garbage", Danio::Basura, false},  {"empty", Danio::Vacio, false},
        {"truncated", Danio::Truncado, true}, {"enormous", Danio::Enorme, false}, {"a folder", Danio::Carpeta, false},
};

// The environment of a child program whose audio goes to servidor ("" for none set).
QProcessEnvironment entornoDeAudio(const QString &servidor, const QString &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PULSE_SERVER"));
    if (!servidor.isEmpty())
        env.insert(QStringLiteral("PULSE_SERVER"), servidor);
    // No server of the user's own to be found, and none started on demand.
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), runtime);
    const QString conf = runtime + QStringLiteral("/client.conf");
    escribir(conf, "autospawn = no\n");
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), conf);
    return env;
}

// Reads one line of a child's output; a child that hangs gives an empty line.
QString linea(QProcess &p)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(60000))
            return {};
    return QString::fromUtf8(p.readLine()).trimmed();
}

} // namespace

class TstFallos : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void raizAusente();
    void iconoDaniado_data();
    void iconoDaniado();
    void sinServidorDeAudio_data();
    void sinServidorDeAudio();
    void servidorDeAudioDesaparece();
    void fondoCambiadoPorBasura_data();
    void fondoCambiadoPorBasura();

private:
    void responder(bool correcta, int termino)
    {
        VentanaCuestionario *v = esc().ventanaCuestionario(kMatematica1);
        QTest::mouseClick(v->terminos()[size_t(termino)], Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(v->definiciones()[correcta ? 7 : 0], Qt::LeftButton, {}, QPoint(4, 4));
    }
    void siguiente() { QTest::mouseClick(esc().ventanaPuntaje()->boton(), Qt::LeftButton, {}, QPoint(10, 10)); }
    void jugarConSonido(const QProcessEnvironment &env,
                        const std::function<void(int, const QString &)> &entreRespuestas);
};

void TstFallos::initTestCase() { instalarSustitutosDeFuentes(); }

void TstFallos::cleanup()
{
    marco_.reset();
    mensajero_.textos.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// No install root at all: the program starts as it always does (splash, then the frame),
// and a whole round is played with empty pictures.
void TstFallos::raizAusente()
{
    QTemporaryDir tmp;
    const QDir raiz(tmp.filePath(QStringLiteral("no-existe/Imágenes")));
    QPointer<VentanaInicio> inicio = new VentanaInicio([&] {
        marco_ = std::make_unique<MarcoPrincipal>(mensajero_, raiz, inicio);
        marco_->showMaximized();
    });
    inicio->show();
    QVERIFY(QTest::qWaitForWindowExposed(inicio.data()));
    QTRY_VERIFY_WITH_TIMEOUT(marco_ != nullptr, 10000); // the splash's own two seconds
    QTRY_VERIFY(!inicio); // closed by the frame's load step, and gone
    QVERIFY(QTest::qWaitForWindowExposed(marco_.get()));

    QVERIFY(abrir(kMatematica1));
    responder(true, 0);
    VentanaMarcador *p = esc().ventanaPuntaje();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));
    QCOMPARE(p->etiquetaPuntos()->text(), QStringLiteral("1"));
    QVERIFY(p->imagenCara()->pixmap().isNull());
    QVERIFY(p->imagenLamparita()->pixmap().isNull());
    siguiente();
    responder(false, 1);
    QCOMPARE(esc().ventanaPuntaje()->etiquetaMensaje()->text(), QStringLiteral("¡Incorrecto!"));
    siguiente();
    QVERIFY(!esc().ventanaPuntaje());

    marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    QCOMPARE(esc().ventanaResultado()->etiquetaMensaje()->text(), QStringLiteral("Usted tiene 1/2 punto/s"));
    QVERIFY(esc().ventanaResultado()->imagenCara()->pixmap().isNull());

    // The backgrounds are missing too: said once per command, and the game goes on.
    marco_->findChild<QAction *>(QStringLiteral("mnuFormatoFondoFondosTapiz_1"))->trigger();
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos[0].contains(QStringLiteral("Tapiz 1.jpg")), qPrintable(mensajero_.textos[0]));
    QVERIFY(marco_->ventanaFondo()->imagenFondo()->pixmap().isNull());
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosResetear_Contador"))->trigger();
    QCOMPARE(mensajero_.textos.last(), QStringLiteral("El contador se ha reniciado"));
    QVERIFY(abrir(kMatematica1));
}

void TstFallos::iconoDaniado_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<bool>("correcta"); // the answer whose feedback shows it
    QTest::addColumn<bool>("lampara");
    QTest::addColumn<int>("danio");
    QTest::addColumn<bool>("legible");
    for (auto [archivo, correcta, lampara] :
         {std::tuple {"Cara sonriente.ico", true, false}, std::tuple {"Cara triste.ico", false, false},
          std::tuple {"Luz encendida.ico", true, true}, std::tuple {"Luz apagada.ico", false, true}})
        for (const ClaseDeDanio &d : kDanios)
            QTest::addRow("%s %s", archivo, d.nombre)
                    << QString::fromUtf8(archivo) << correcta << lampara << int(d.danio) << d.legible;
}

// The icons are read anew on every use: a damaged one leaves its picture empty while
// the others show, and once it is put right it shows again.
void TstFallos::iconoDaniado()
{
    QFETCH(QString, archivo);
    QFETCH(bool, correcta);
    QFETCH(bool, lampara);
    QFETCH(int, danio);
    QFETCH(bool, legible);
    QTemporaryDir tmp;
    const QString raiz = tmp.filePath(QStringLiteral("Imágenes"));
    QVERIFY(copiarRaiz(raiz));
    const QString ruta = raiz + QStringLiteral("/Iconos/") + archivo;
    const QByteArray original = leer(ruta);
    QVERIFY(daniar(ruta, Danio(danio)));

    QVERIFY(abrirMarco(QDir(raiz)));
    QVERIFY(abrir(kMatematica1));
    responder(correcta, 0);
    VentanaMarcador *p = esc().ventanaPuntaje();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->etiquetaMensaje()->text(), correcta ? QStringLiteral("¡Correcto!") : QStringLiteral("¡Incorrecto!"));
    QLabel *daniada = lampara ? p->imagenLamparita() : p->imagenCara();
    QLabel *sana = lampara ? p->imagenCara() : p->imagenLamparita();
    QCOMPARE(!daniada->pixmap().isNull(), legible);
    QVERIFY(!sana->pixmap().isNull());
    siguiente();

    // The results window shows a face only: the sad one before any correct answer.
    marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    VentanaMarcador *r = esc().ventanaResultado();
    QCOMPARE(r->etiquetaMensaje()->text(), QStringLiteral("Usted tiene %1/1 punto/s").arg(correcta ? 1 : 0));
    QCOMPARE(!r->imagenCara()->pixmap().isNull(), lampara || legible);

    QVERIFY(restaurar(ruta, original));
    responder(correcta, 1);
    QVERIFY(!esc().ventanaPuntaje()->imagenCara()->pixmap().isNull());
    QVERIFY(!esc().ventanaPuntaje()->imagenLamparita()->pixmap().isNull());
    QVERIFY(mensajero_.textos.isEmpty()); // an icon is never worth a message
}

// Runs the game with sounds (sonar_main) in a child with the given environment: three
// right answers, each asking for a sound; entreRespuestas(i, report) runs after answer i. The
// child must answer all three and end normally.
void TstFallos::jugarConSonido(const QProcessEnvironment &env,
                               const std::function<void(int, const QString &)> &entreRespuestas)
{
    QProcess juego;
    juego.setProcessEnvironment(env);
    juego.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    juego.start(QStringLiteral(TAVIRINDO_SONAR), {});
    QVERIFY(juego.waitForStarted());
    for (int i = 1; i <= 3; ++i) {
        juego.write("\n");
        const QString l = linea(juego);
        QVERIFY2(l.startsWith(QStringLiteral("respuesta %1: ¡Correcto!, sonidos pedidos %1,").arg(i)),
                 qPrintable(u"answer " + QString::number(i) + u": \"" + l + u'"'));
        entreRespuestas(i, l);
        if (QTest::currentTestFailed())
            break;
    }
    juego.closeWriteChannel();
    const QString fin = linea(juego);
    QVERIFY(juego.waitForFinished(60000));
    QCOMPARE(fin, QStringLiteral("terminado"));
    QCOMPARE(juego.exitStatus(), QProcess::NormalExit);
    QCOMPARE(juego.exitCode(), 0);
}

void TstFallos::sinServidorDeAudio_data()
{
    QTest::addColumn<QString>("servidor");
    QTest::newRow("none set, none running") << QString();
    QTest::newRow("a socket nobody listens on") << QStringLiteral("unix:%1/native");
    QTest::newRow("a host that refuses") << QStringLiteral("tcp:127.0.0.1:9");
}

// Without an audio server the sounds are asked for and nothing is heard: no hang, no crash.
void TstFallos::sinServidorDeAudio()
{
    QFETCH(QString, servidor);
    QTemporaryDir runtime;
    const QString s = servidor.contains(u'%') ? servidor.arg(runtime.path()) : servidor;
    jugarConSonido(entornoDeAudio(s, runtime.path()), [](int, const QString &) {});
}

// A private audio server plays the first sound and is killed; the next sounds find it
// gone: no hang, no crash, and the program still ends normally.
void TstFallos::servidorDeAudioDesaparece()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
        QSKIP("pulseaudio is needed for an audio server of the test's own");
    QTemporaryDir runtime;
    const QString socket = runtime.filePath(QStringLiteral("native"));
    QProcess servidor;
    servidor.setProcessEnvironment(entornoDeAudio({}, runtime.path()));
    servidor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    servidor.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--system=false"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                    u"module-native-protocol-unix auth-anonymous=1 socket=" + socket, QStringLiteral("-L"),
                    QStringLiteral("module-null-sink sink_name=prueba")});
    if (!servidor.waitForStarted())
        QSKIP("pulseaudio does not start here");
    QDeadlineTimer plazo(10000);
    while (!QFile::exists(socket) && servidor.state() == QProcess::Running && !plazo.hasExpired())
        QTest::qWait(50);
    if (!QFile::exists(socket)) {
        servidor.kill();
        servidor.waitForFinished();
        QSKIP("pulseaudio did not come up here (as root it needs --system=false and a runtime folder of its own)");
    }
    jugarConSonido(entornoDeAudio(u"unix:" + socket, runtime.path()), [&](int i, const QString &informe) {
        if (i != 1)
            return;
        // The first sound went to the server: it was there to vanish.
        const qlonglong entregados = informe.section(QStringLiteral("bytes entregados "), 1).toLongLong();
        QVERIFY2(entregados > 0, qPrintable(informe));
        servidor.kill(); // gone without a goodbye
        QVERIFY(servidor.waitForFinished());
    });
}

void TstFallos::fondoCambiadoPorBasura_data()
{
    QTest::addColumn<int>("danio");
    QTest::addColumn<bool>("legible");
    for (const ClaseDeDanio &d : kDanios)
        QTest::addRow("%s", d.nombre) << int(d.danio) << d.legible;
}

// "Tapiz 1" shows its picture; the file is then damaged, and the next "Tapiz 1" says so
// and leaves the picture shown (or shows what is left of it); put right, it shows again.
void TstFallos::fondoCambiadoPorBasura()
{
    QFETCH(int, danio);
    QFETCH(bool, legible);
    QTemporaryDir tmp;
    const QString raiz = tmp.filePath(QStringLiteral("Imágenes"));
    QVERIFY(copiarRaiz(raiz));
    const QString ruta = raiz + QStringLiteral("/Tapiz 1.jpg");
    const QByteArray original = leer(ruta);
    QVERIFY(abrirMarco(QDir(raiz)));
    QAction *tapiz = marco_->findChild<QAction *>(QStringLiteral("mnuFormatoFondoFondosTapiz_1"));
    QLabel *img = marco_->ventanaFondo()->imagenFondo();

    tapiz->trigger();
    QVERIFY(mensajero_.textos.isEmpty());
    const QImage antes = img->pixmap().toImage();
    QVERIFY(!antes.isNull());
    marco_->findChild<QAction *>(QStringLiteral("mnuFormatoFondoNinguno"))->trigger();
    tapiz->trigger();
    QCOMPARE(img->pixmap().toImage(), antes);

    QVERIFY(daniar(ruta, Danio(danio)));
    tapiz->trigger();
    if (legible) {
        QVERIFY(mensajero_.textos.isEmpty());
        QCOMPARE(img->pixmap().size(), antes.size());
    } else {
        QCOMPARE(mensajero_.textos.size(), 1);
        QVERIFY2(mensajero_.textos[0].contains(QStringLiteral("Tapiz 1.jpg")), qPrintable(mensajero_.textos[0]));
        QCOMPARE(img->pixmap().toImage(), antes);
    }
    const qsizetype avisos = mensajero_.textos.size();

    QVERIFY(abrir(kMatematica1)); // the game goes on over it
    responder(true, 0);
    QCOMPARE(esc().ventanaPuntaje()->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));

    QVERIFY(restaurar(ruta, original));
    marco_->findChild<QAction *>(QStringLiteral("mnuFormatoFondoNinguno"))->trigger();
    QVERIFY(img->pixmap().isNull());
    tapiz->trigger();
    QCOMPARE(mensajero_.textos.size(), avisos);
    QCOMPARE(img->pixmap().toImage(), antes);
}

QTEST_MAIN(TstFallos)
#include "tst_fallos.moc"
