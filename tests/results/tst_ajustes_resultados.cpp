// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results' settings: off unless a folder is set, the user's file, and the school's
// file under the system's configuration folders, which the user's cannot change.

#include "core/results/Ajustes.h"
#include "support/Archivos.h"

#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

// Each test hands ajustes its file paths explicitly or inside a temporary folder, so the real
// configuration is never read or written, except the environment variable that the last test sets
// and then restores.
class TstAjustesResultados : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void leer_data();
    void leer();
    void guardarYLeer();
    void archivosDelSistemaSiguenXdg();
};

// An empty byte array means that file is not written at all; the last three columns are the
// expected folder, ask-for-name flag and school flags.
void TstAjustesResultados::leer_data()
{
    QTest::addColumn<QByteArray>("usuario"); // empty: no file
    QTest::addColumn<QByteArray>("escuela");
    QTest::addColumn<QByteArray>("otraEscuela"); // a later folder of $XDG_CONFIG_DIRS
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<bool>("preguntar");
    QTest::addColumn<bool>("carpetaDeLaEscuela");
    QTest::addColumn<bool>("nombreDeLaEscuela");

    QTest::newRow("ningún archivo: apagado")
            << QByteArray() << QByteArray() << QByteArray() << QString() << true << false << false;
    QTest::newRow("carpeta vacía: apagado") << QByteArray("[resultados]\ncarpeta=\n") << QByteArray() << QByteArray()
                                            << QString() << true << false << false;
    QTest::newRow("del usuario") << QByteArray("[resultados]\ncarpeta=/home/ana/res\npreguntarNombre=false\n")
                                 << QByteArray() << QByteArray() << "/home/ana/res" << false << false << false;
    // The school's file sets both keys, so both win over the user's and both school flags are
    // true.
    QTest::newRow("la escuela manda") << QByteArray("[resultados]\ncarpeta=/home/ana/res\npreguntarNombre=true\n")
                                      << QByteArray(
                                                 "[resultados]\ncarpeta=/srv/aula3/resultados\npreguntarNombre=false\n")
                                      << QByteArray() << "/srv/aula3/resultados" << false << true << true;
    // Each key is settled on its own: the school fixes the folder, while the user's
    // preguntarNombre=false still applies.
    QTest::newRow("la escuela fija solo la carpeta")
            << QByteArray("[resultados]\npreguntarNombre=false\n")
            << QByteArray("[resultados]\ncarpeta=/srv/aula3/resultados\n") << QByteArray() << "/srv/aula3/resultados"
            << false << true << false;
    // An empty folder in the school's file overrides the user's folder and turns results off, yet
    // still counts as set by the school.
    QTest::newRow("la escuela apaga") << QByteArray("[resultados]\ncarpeta=/home/ana/res\n")
                                      << QByteArray("[resultados]\ncarpeta=\n") << QByteArray() << QString() << true
                                      << true << false;
    // The folder comes from the first system file, while preguntarNombre, which only the second
    // sets, is still taken from it.
    QTest::newRow("la primera carpeta del sistema gana")
            << QByteArray() << QByteArray("[resultados]\ncarpeta=/srv/primera\n")
            << QByteArray("[resultados]\ncarpeta=/srv/segunda\npreguntarNombre=false\n") << "/srv/primera" << false
            << true << true;
    // A quoted value keeps its spaces and accents intact.
    QTest::newRow("espacios y acentos") << QByteArray("[resultados]\ncarpeta=\"/mnt/Año 2026/Clase\"\n") << QByteArray()
                                        << QByteArray() << QString::fromUtf8("/mnt/Año 2026/Clase") << true << false
                                        << false;
}

void TstAjustesResultados::leer()
{
    QFETCH(QByteArray, usuario);
    QFETCH(QByteArray, escuela);
    QFETCH(QByteArray, otraEscuela);
    QTemporaryDir dir;
    const QString propio = dir.filePath(QStringLiteral("home/tavirindo/tavirindo.conf"));
    const QStringList sistema {dir.filePath(QStringLiteral("etc1/tavirindo/tavirindo.conf")),
                               dir.filePath(QStringLiteral("etc2/tavirindo/tavirindo.conf"))};
    if (!usuario.isEmpty())
        QVERIFY(escribir(propio, usuario));
    if (!escuela.isEmpty())
        QVERIFY(escribir(sistema[0], escuela));
    if (!otraEscuela.isEmpty())
        QVERIFY(escribir(sistema[1], otraEscuela));

    // The user's path and the ordered system paths all point into the temporary folder.
    const AjustesDeResultados a = ajustes::leer(propio, sistema);
    QTEST(a.carpeta, "carpeta");
    QTEST(a.preguntarNombre, "preguntar");
    QTEST(a.carpetaDeLaEscuela, "carpetaDeLaEscuela");
    QTEST(a.nombreDeLaEscuela, "nombreDeLaEscuela");
    // Results are active exactly when a folder is set.
    QCOMPARE(a.activo(), !a.carpeta.isEmpty());
}

void TstAjustesResultados::guardarYLeer()
{
    QTemporaryDir dir;
    const QString propio = dir.filePath(QStringLiteral("nueva/tavirindo/tavirindo.conf"));
    // An empty result means saved; the spaces around the folder are trimmed, and the missing
    // "nueva/tavirindo" folders are made.
    QVERIFY(!ajustes::guardar(propio, QStringLiteral(" /srv/clase "), false));
    const AjustesDeResultados a = ajustes::leer(propio, {});
    QCOMPARE(a.carpeta, QStringLiteral("/srv/clase"));
    QVERIFY(!a.preguntarNombre);
    QFile f(propio);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    QVERIFY(texto.contains("[resultados]"));
    QVERIFY(texto.contains("carpeta=/srv/clase"));
    QVERIFY(texto.contains("preguntarNombre=false"));

    // Where the folder cannot be made, the reason, not silence.
    QFile tapon(dir.filePath(QStringLiteral("tapon")));
    QVERIFY(tapon.open(QIODevice::WriteOnly));
    tapon.close();
    QVERIFY(ajustes::guardar(dir.filePath(QStringLiteral("tapon/tavirindo/tavirindo.conf")), {}, true));
}

void TstAjustesResultados::archivosDelSistemaSiguenXdg()
{
    // The variable's value is kept so that it can be restored after the test.
    const QByteArray antes = qgetenv("XDG_CONFIG_DIRS");
    // Each folder of the list gets tavirindo/tavirindo.conf appended, in the order of the list.
    qputenv("XDG_CONFIG_DIRS", "/opt/escuela/xdg:/etc/xdg");
    QCOMPARE(ajustes::archivosDelSistema(),
             (QStringList {QStringLiteral("/opt/escuela/xdg/tavirindo/tavirindo.conf"),
                           QStringLiteral("/etc/xdg/tavirindo/tavirindo.conf")}));
    qunsetenv("XDG_CONFIG_DIRS");
    // With the variable unset, /etc/xdg is used, the XDG default.
    QCOMPARE(ajustes::archivosDelSistema(), QStringList {QStringLiteral("/etc/xdg/tavirindo/tavirindo.conf")});
    if (!antes.isNull())
        qputenv("XDG_CONFIG_DIRS", antes);
    QVERIFY(ajustes::archivoDelUsuario().endsWith(QStringLiteral("/tavirindo/tavirindo.conf")));
}

// Settings are read from plain files, so no GUI application is needed.
QTEST_GUILESS_MAIN(TstAjustesResultados)
#include "tst_ajustes_resultados.moc"
