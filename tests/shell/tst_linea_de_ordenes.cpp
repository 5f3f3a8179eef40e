// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line, as a terminal user meets it: --help and --version answer in Spanish
// and end at once, without a display (no window system is even asked for); Qt's own
// options (-platform, -reverse, -style) are taken as in every Qt program; an unknown
// option is explained with the usage and ends with status 2.

#include <QProcess>
#include <QtTest>

class TstLineaDeOrdenes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void responde_data();
    void responde();
};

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

QTEST_APPLESS_MAIN(TstLineaDeOrdenes)
#include "tst_linea_de_ordenes.moc"
