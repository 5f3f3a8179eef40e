// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two sounds played through a real audio server: a private PulseAudio with a null
// sink, whose monitor is recorded, so the test hears what a player would hear.

#include "ui/score/Sonidos.h"

#include <QProcess>
#include <QResource>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

using namespace tavirindo;

namespace {

constexpr int kUmbral = 300; // a sample louder than this is sound, not silence

// Index of the last sample frame (stereo, 16-bit) louder than the threshold, or -1.
qsizetype ultimoSonoro(const QByteArray &pcm)
{
    const auto *m = reinterpret_cast<const qint16 *>(pcm.constData());
    for (qsizetype i = pcm.size() / 2 - 1; i >= 0; --i)
        if (std::abs(int(m[i])) > kUmbral)
            return i / 2;
    return -1;
}

qsizetype primeroSonoro(const QByteArray &pcm)
{
    const auto *m = reinterpret_cast<const qint16 *>(pcm.constData());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        if (std::abs(int(m[i])) > kUmbral)
            return i / 2;
    return -1;
}

} // namespace

class TstSonidos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void seOyeEntero_data();
    void seOyeEntero();
    void ventanaOcultaDeSonidos();

private:
    QTemporaryDir dir_;
    QProcess servidor_;
    QString socket_;
};

void TstSonidos::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        QSKIP("pulseaudio and parec (pulseaudio-utils) are needed to hear the sounds");
    socket_ = dir_.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.path());
    env.insert(QStringLiteral("HOME"), dir_.path());
    servidor_.setProcessEnvironment(env);
    servidor_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server goes with this test, however the test ends.
    servidor_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    servidor_.start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                     QStringLiteral("--system=false"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                     u"module-native-protocol-unix auth-anonymous=1 socket=" + socket_, QStringLiteral("-L"),
                     QStringLiteral("module-null-sink sink_name=prueba")});
    QVERIFY(servidor_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket_), 10000);
    // The program's audio output goes to this server from now on.
    qputenv("PULSE_SERVER", (u"unix:" + socket_).toUtf8());
}

void TstSonidos::cleanupTestCase()
{
    if (servidor_.state() != QProcess::NotRunning) {
        servidor_.kill();
        servidor_.waitForFinished();
    }
}

void TstSonidos::seOyeEntero_data()
{
    QTest::addColumn<bool>("risita");
    QTest::newRow("risita") << true;
    QTest::newRow("nono") << false;
}

// The recording holds the sound to its last audible sample: nothing of the end is lost.
void TstSonidos::seOyeEntero()
{
    QFETCH(bool, risita);
    QProcess grabadora;
    const QString archivo = dir_.filePath(QStringLiteral("grabacion.raw"));
    grabadora.setStandardOutputFile(archivo); // straight to disk: a full pipe would drop samples
    grabadora.start(QStringLiteral("parec"),
                    {QStringLiteral("--server=unix:") + socket_, QStringLiteral("-d"), QStringLiteral("prueba.monitor"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                     QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
    QVERIFY(grabadora.waitForStarted());
    QTest::qWait(400);

    ReproductorDeSonidos sonidos;
    sonidos.sonar(risita ? Sonido::Risita : Sonido::Nono);
    SonidoOle *s = risita ? sonidos.risita() : sonidos.nono();
    // The null sink hands its output to the monitor with a latency of its own: wait
    // until the recording reaches well past the end the sound should have.
    const qsizetype cuadros = s->onda().cuadros;
    QByteArray grabado;
    QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile f(archivo);
                if (!f.open(QIODevice::ReadOnly))
                    return false;
                grabado = f.readAll();
                const qsizetype inicio = primeroSonoro(grabado);
                return inicio >= 0 && grabado.size() / 4 > inicio + cuadros + 44100 / 2;
            }(),
            15000);
    grabadora.terminate();
    QVERIFY(grabadora.waitForFinished());

    const QByteArray &original = s->onda().muestras;
    const qsizetype inicio = primeroSonoro(grabado);
    QVERIFY2(inicio >= 0, "nothing was heard");
    const qsizetype oido = ultimoSonoro(grabado) - inicio;
    const qsizetype esperado = ultimoSonoro(original) - primeroSonoro(original);
    // Within 5 ms of the whole sound.
    QVERIFY2(oido >= esperado - 220,
             qPrintable(QStringLiteral("heard %1 of %2 sample frames").arg(oido).arg(esperado)));
    QVERIFY2(oido <= esperado + 220, qPrintable(QStringLiteral("heard %1 frames, more than the sound").arg(oido)));
}

void TstSonidos::ventanaOcultaDeSonidos()
{
    ReproductorDeSonidos v;
    QCOMPARE(v.objectName(), QStringLiteral("frmSonidos"));
    QVERIFY(!v.risita() && !v.nono()); // nothing read before the first request
    v.sonar(Sonido::Nono);
    QVERIFY(!v.risita()); // each sound read at its own first request
    QCOMPARE(v.nono()->objectName(), QStringLiteral("nono"));
    v.sonar(Sonido::Risita);
    QCOMPARE(v.risita()->objectName(), QStringLiteral("risita"));
    QCOMPARE(v.risita()->onda().cuadros, 28604);
    QCOMPARE(v.nono()->onda().cuadros, 56418);
    // The samples are read where they lie in the program's resources, not copied.
    for (const SonidoOle *s : {v.risita(), v.nono()}) {
        const QResource r(u":/sonidos/"_s + s->objectName() + u".wav"_s);
        QCOMPARE(r.compressionAlgorithm(), QResource::NoCompression);
        const auto *inicio = reinterpret_cast<const char *>(r.data());
        const QByteArray &muestras = s->onda().muestras;
        QVERIFY(muestras.constData() > inicio);
        QVERIFY(muestras.constData() + muestras.size() <= inicio + r.size());
    }
}

QTEST_MAIN(TstSonidos)
#include "tst_sonidos.moc"
