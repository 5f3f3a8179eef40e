// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line, as a terminal user meets it: --help and --version answer in Spanish
// and end at once, without a display (no window system is even asked for); Qt's own
// options (-platform, -reverse, -style) are taken as in every Qt program; an unknown
// option is explained with the usage and ends with status 2. Ctrl+C, a session's end and
// kill end the program in order, and nothing of it is left behind, even after a crash.

#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace Qt::StringLiterals;

class TstLineaDeOrdenes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void responde_data();
    void responde();
    void terminaSinRastros_data();
    void terminaSinRastros();
};

namespace {

// Whether the process catches sig, as the kernel reports it.
bool atrapa(qint64 pid, int senal)
{
    QFile estado(QStringLiteral("/proc/%1/status").arg(pid));
    if (!estado.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &linea : estado.readAll().split('\n'))
        if (linea.startsWith("SigCgt:"))
            return (linea.mid(7).trimmed().toULongLong(nullptr, 16) >> (senal - 1)) & 1;
    return false;
}

QStringList contenido(const QString &carpeta)
{
    QStringList r;
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        r << it.next();
    return r;
}

} // namespace

void TstLineaDeOrdenes::responde_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("salida"); // expected in standard output
    QTest::addColumn<QString>("errores"); // expected in standard error
    QTest::newRow("--help") << QStringList {QStringLiteral("--help")} << 0 << "Uso: tavirindo [opciones] [archivo...]"
                            << "";
    QTest::newRow("-h lists the options")
            << QStringList {QStringLiteral("-h")} << 0 << "-v, --version  Muestra la versión y termina."
            << "";
    QTest::newRow("--help names the files")
            << QStringList {QStringLiteral("--help")} << 0 << "Argumentos:\n  archivo        Listas de palabras"
            << "";
    QTest::newRow("--version") << QStringList {QStringLiteral("--version")} << 0 << "Tavirindo Versión 1.0e"
                               << "";
    QTest::newRow("-v") << QStringList {QStringLiteral("-v")} << 0 << "Tavirindo Versión 1.0e"
                        << "";
    // An unknown option is told once Qt has taken its own: on a display (here the one
    // Qt's own -platform option names).
    const QStringList enPantalla {QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("unknown long option") << enPantalla + QStringList {QStringLiteral("--jugar")} << 2 << ""
                                         << "tavirindo: opción desconocida «jugar»\nUso: tavirindo [opciones]";
    QTest::newRow("unknown short option before a file")
            << enPantalla + QStringList {QStringLiteral("-x"), QStringLiteral("a.csv")} << 2 << ""
            << "opción desconocida «x»";
    QTest::newRow("Qt's own options taken, then an unknown one")
            << enPantalla + QStringList {QStringLiteral("-reverse"),         QStringLiteral("-style"),
                                         QStringLiteral("fusion"),           QStringLiteral("-stylesheet"),
                                         QStringLiteral("/nonexistent.qss"), QStringLiteral("--jugar")}
            << 2 << ""
            << "tavirindo: opción desconocida «jugar»";
}

void TstLineaDeOrdenes::responde()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, estado);
    QFETCH(QString, salida);
    QFETCH(QString, errores);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TAVIRINDO_PROGRAMA), argumentos);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString fuera = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), estado);
    QVERIFY2(fuera.contains(salida), qPrintable(fuera));
    QVERIFY2(err.contains(errores), qPrintable(err));
    QVERIFY2(!fuera.contains(u"Display"), qPrintable(fuera)); // all of the help in Spanish
    if (estado == 0)
        QVERIFY2(err.isEmpty(), qPrintable(err)); // not even a complaint about a missing display
    else
        QVERIFY(fuera.isEmpty());
}

// The program running with its frame, then a signal: SIGTERM, SIGINT and SIGHUP end it
// as "Salir" does (status 0); SIGKILL stands for a crash. Either way its temporary folder,
// configuration and home hold nothing of it.
void TstLineaDeOrdenes::terminaSinRastros_data()
{
    QTest::addColumn<int>("senal");
    QTest::addColumn<bool>("enOrden");
    QTest::newRow("SIGTERM") << int(SIGTERM) << true;
    QTest::newRow("SIGINT") << int(SIGINT) << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << true;
    QTest::newRow("SIGKILL, as a crash") << int(SIGKILL) << false;
}

void TstLineaDeOrdenes::terminaSinRastros()
{
    QFETCH(int, senal);
    QFETCH(bool, enOrden);
    if (!QFile::exists(QStringLiteral("/proc/self/status")))
        QSKIP("no /proc: whether the program is ready for signals cannot be seen");
    QTemporaryDir casa;
    QVERIFY(casa.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList carpetas {u"HOME"_s,          u"TMPDIR"_s,         u"XDG_CONFIG_HOME"_s,
                                u"XDG_DATA_HOME"_s, u"XDG_CACHE_HOME"_s, u"XDG_RUNTIME_DIR"_s};
    for (const QString &v : carpetas) {
        const QString ruta = casa.filePath(v.toLower());
        QVERIFY(QDir().mkpath(ruta));
        QVERIFY(QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        env.insert(v, ruta);
    }
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TAVIRINDO_PROGRAMA), {});
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(atrapa(p.processId(), SIGTERM) || p.state() != QProcess::Running, 30000);
    QCOMPARE(p.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(p.processId()), senal), 0);
    QVERIFY(p.waitForFinished(30000));
    if (enOrden) {
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    } else {
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    }
    for (const QString &v : carpetas) {
        const QStringList quedan = contenido(casa.filePath(v.toLower()));
        QVERIFY2(quedan.isEmpty(), qPrintable(v + u": " + quedan.join(u", ")));
    }
}

QTEST_APPLESS_MAIN(TstLineaDeOrdenes)
#include "tst_linea_de_ordenes.moc"
