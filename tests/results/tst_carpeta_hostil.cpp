// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every pupil can write in the class folder: what is planted there is read as far as it
// is a session, shown as plain text, and never stops, hangs or aborts the reading. One
// pupil's honest session sits beside each planted thing and is always read.

#include "Sesiones.h"
#include "core/results/LecturaDeClase.h"
#include "core/results/Resumen.h"

#include <QtTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

const QString kHonesta = QStringLiteral("2026-12-12_100000_pc1_ana_0000.csv");

QByteArray sesionDe(const QString &alumno, const QString &termino = QStringLiteral("Atila"))
{
    return sesion({respuesta(QStringLiteral("2026-12-12T10:00:00-03:00"), alumno, termino, true)});
}

QStringList alumnosDe(const Clase &c)
{
    QStringList l;
    for (const RespuestaLeida &r : c.respuestas)
        if (!l.contains(c.texto(r.alumno)))
            l << c.texto(r.alumno);
    l.sort();
    return l;
}

} // namespace

class TstCarpetaHostil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lectura_data();
    void lectura();
    void nombres_data();
    void nombres();
    void archivoQueCrece();
    void muchosTextosUnicos();
    void campoCsvNeutralizado_data();
    void campoCsvNeutralizado();
    void listaDeClaseNoEsperaUnFifo();
};

void TstCarpetaHostil::lectura_data()
{
    QTest::addColumn<QString>("planta"); // what is put beside the honest session
    QTest::addColumn<int>("respuestas");
    QTest::addColumn<int>("ilegibles");
    QTest::addColumn<QStringList>("omitidos");
    QTest::newRow("enlace a /dev/zero") << "zero" << 1 << 1 << QStringList {};
    QTest::newRow("FIFO") << "fifo" << 1 << 1 << QStringList {};
    QTest::newRow("enlace a un FIFO") << "enlace-fifo" << 1 << 1 << QStringList {};
    QTest::newRow("enlace a /etc/shadow") << "shadow" << 1 << 1 << QStringList {};
    // Not counted twice: the link is left aside, the file itself is read.
    QTest::newRow("enlace a otra sesión") << "enlace-sesion" << 1 << 1 << QStringList {};
    QTest::newRow("5 MB") << "grande" << 1 << 0 << QStringList {s("grande.csv")};
    QTest::newRow("5 GB disperso") << "disperso" << 1 << 0 << QStringList {s("disperso.csv")};
    // One record of 1 MB of doubled quotes: too many fields, passed over; the next line read.
    QTest::newRow("comillas dobladas") << "comillas" << 2 << 0 << QStringList {};
    QTest::newRow("carpeta llamada .csv") << "carpeta" << 1 << 0 << QStringList {};
}

void TstCarpetaHostil::lectura()
{
    QFETCH(QString, planta);
    QFETCH(int, respuestas);
    QFETCH(int, ilegibles);
    QFETCH(QStringList, omitidos);
    QTemporaryDir dir, fuera;
    QVERIFY(guardar(dir.filePath(kHonesta), sesionDe(s("Ana"))));
    const QByteArray z = QFile::encodeName(dir.filePath(QStringLiteral("z.csv")));
    if (planta == u"zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("z.csv"))));
    } else if (planta == u"fifo") {
        QCOMPARE(::mkfifo(z.constData(), 0600), 0);
    } else if (planta == u"enlace-fifo") {
        const QByteArray tubo = QFile::encodeName(fuera.filePath(QStringLiteral("tubo")));
        QCOMPARE(::mkfifo(tubo.constData(), 0600), 0);
        QVERIFY(QFile::link(fuera.filePath(QStringLiteral("tubo")), dir.filePath(QStringLiteral("z.csv"))));
    } else if (planta == u"shadow") {
        QVERIFY(QFile::link(QStringLiteral("/etc/shadow"), dir.filePath(QStringLiteral("z.csv"))));
    } else if (planta == u"enlace-sesion") {
        QVERIFY(QFile::link(dir.filePath(kHonesta), dir.filePath(QStringLiteral("z.csv"))));
    } else if (planta == u"grande") {
        QByteArray datos = sesionDe(s("Beto"));
        datos += QByteArray(5 * 1024 * 1024, 'x');
        QVERIFY(guardar(dir.filePath(QStringLiteral("grande.csv")), datos));
    } else if (planta == u"disperso") {
        QFile f(dir.filePath(QStringLiteral("disperso.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(5) * 1024 * 1024 * 1024)); // holes: no disk taken
    } else if (planta == u"comillas") {
        QByteArray datos = resultados::comienzo();
        QByteArray campo = "\"a\"\"b\";";
        datos += campo.repeated(1024 * 1024 / campo.size()) + "\r\n";
        datos += sesionDe(s("Beto")).mid(resultados::comienzo().size());
        QVERIFY(guardar(dir.filePath(QStringLiteral("z.csv")), datos));
    } else if (planta == u"carpeta") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("z.csv")));
    }
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    QCOMPARE(int(c.respuestas.size()), respuestas);
    QCOMPARE(c.ilegibles, ilegibles);
    QCOMPARE(c.omitidos, omitidos);
    QVERIFY(alumnosDe(c).contains(s("Ana")));
    // Read again with nothing changed: the same, and nothing read anew.
    const Clase otra = lector.leer(dir.path());
    QCOMPARE(int(otra.respuestas.size()), respuestas);
    QCOMPARE(lector.leidosUltimaVez(), 0);
}

// Names as shown: what changes how text is laid out goes, look-alikes are one pupil, a
// formula is a text, and no name is longer than 80 characters.
void TstCarpetaHostil::nombres_data()
{
    QTest::addColumn<QStringList>("escritos");
    QTest::addColumn<QStringList>("mostrados");
    QTest::newRow("marcas") << QStringList {s("<img src=/dev/zero>"), s("<b>Ana</b> &amp;")}
                            << QStringList {s("<b>Ana</b> &amp;"), s("<img src=/dev/zero>")};
    QTest::newRow("controles bidireccionales y de ancho cero")
            << QStringList {s("Ana"), s("A\u200Bna"), s("\u202EAna"), s("An\u2066a\u2069"), s("\uFEFFAna\u200D")}
            << QStringList {s("Ana")};
    QTest::newRow("fórmulas") << QStringList {s("=HYPERLINK(\"http://x\")"), s("+1"), s("-1"), s("@SUM(A1)"),
                                              s("\t=1"), s("\u0007=1")}
                              << QStringList {s("'+1"), s("'-1"), s("'=1"), s("'=HYPERLINK(\"http://x\")"),
                                              s("'@SUM(A1)")};
    QTest::newRow("largo") << QStringList {QString(60000, u'x')} << QStringList {QString(80, u'x')};
    QTest::newRow("saltos de línea") << QStringList {s("Ana\nPérez")} << QStringList {s("Ana Pérez")};
}

void TstCarpetaHostil::nombres()
{
    QFETCH(QStringList, escritos);
    QFETCH(QStringList, mostrados);
    QTemporaryDir dir;
    for (qsizetype i = 0; i < escritos.size(); ++i)
        QVERIFY(guardar(dir.filePath(QStringLiteral("%1.csv").arg(i)), sesionDe(escritos[i])));
    QStringList lista; // one name a line
    for (const QString &n : std::as_const(escritos))
        if (!n.contains(u'\n'))
            lista << n;
    QVERIFY(guardar(dir.filePath(QStringLiteral("alumnos.txt")), lista.join(u'\n').toUtf8()));
    LecturaDeClase lectura;
    const VistaDeClase v = lectura.leer(dir.path(), {});
    QStringList vistos = alumnosDe(v.clase);
    QCOMPARE(vistos, mostrados);
    for (const QString &n : std::as_const(vistos))
        QVERIFY(n.size() <= resultados::kNombreMaximo);
    // The class list's names as the files' names: no one missing twice over.
    QStringList resumidos;
    for (const AlumnoDeClase &a : v.resumen.alumnos)
        resumidos << a.alumno;
    resumidos.sort();
    QCOMPARE(resumidos, mostrados);
}

// A session written while it is read: read as it was when opened, and again next time.
void TstCarpetaHostil::archivoQueCrece()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("crece.csv"));
    QVERIFY(guardar(ruta, sesionDe(s("Ana"))));
    const QByteArray linea = sesionDe(s("Ana")).mid(resultados::comienzo().size());
    std::atomic<bool> parar {false};
    std::atomic<int> escritas {0};
    std::thread escritor([&] {
        QFile f(ruta);
        if (!f.open(QIODevice::Append | QIODevice::Unbuffered))
            return;
        while (!parar && escritas < 8000) { // under the size of a file left unread
            f.write(linea.repeated(64));
            escritas += 64;
        }
    });
    QTRY_VERIFY(escritas > 1000);
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    const int vistas = escritas;
    parar = true;
    escritor.join();
    QVERIFY(c.respuestas.size() >= 1);
    QVERIFY(c.respuestas.size() <= vistas + 1);
    QCOMPARE(lector.leer(dir.path()).respuestas.size(), qsizetype(escritas + 1));
}

// 100 MB of lines whose texts are all different: what is kept stays bounded, and the
// files past the bound are named rather than read.
void TstCarpetaHostil::muchosTextosUnicos()
{
    QTemporaryDir dir;
    QVERIFY(guardar(dir.filePath(kHonesta), sesionDe(s("Ana"))));
    QByteArray cabecera = resultados::comienzo();
    qint64 total = 0;
    for (int a = 0; total < 100 * 1000 * 1000; ++a) {
        QByteArray datos = cabecera;
        for (int i = 0; datos.size() < 4000 * 1000; ++i) {
            const QByteArray u = QByteArray::number(a) + '-' + QByteArray::number(i);
            // Odd files: a pupil and a quiz of their own on every line; even ones: one pupil
            // and quiz, every term and definition new.
            const QByteArray p = a % 2 ? u : QByteArray::number(a);
            datos += "\"2026-12-12T10:00:00-03:00\";\"s\";\"Al" + p + "\";\"pc\";\"respuesta\";\"Lista\";;\"T" + p
                    + "\";\"h" + p + "\";\"[\"\"t" + u + "\"\"]\";\"{}\";\"d" + u + "\";\"incorrecta\";0;1\r\n";
        }
        QVERIFY(guardar(dir.filePath(QStringLiteral("z%1.csv").arg(a, 3, 10, QChar(u'0'))), datos));
        total += datos.size();
    }
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    QVERIFY(!c.omitidos.isEmpty());
    QVERIFY(c.omitidos.contains(QStringLiteral("z001.csv"))); // 20,000 pupils in one file
    QVERIFY(!c.omitidos.contains(QStringLiteral("z000.csv"))); // one pupil, 20,000 terms
    QVERIFY(c.respuestas.size() > 20000);
    QVERIFY(alumnosDe(c).contains(s("Ana")));
    QCOMPARE(c.ilegibles, 0);
    qint64 textos = 0;
    for (const QByteArray &t : c.textos)
        textos += t.size();
    QVERIFY2(textos < 96 * 1024 * 1024, qPrintable(QString::number(textos)));
    // The summary of that much still comes out.
    const ResumenDeClase r = resumir(c, {});
    QVERIFY(!r.filas.isEmpty());
}

void TstCarpetaHostil::campoCsvNeutralizado_data()
{
    QTest::addColumn<QString>("alumno");
    QTest::addColumn<QByteArray>("celda");
    QTest::newRow("igual") << s("=cmd|' /C calc'!A0") << QByteArray("\"'=cmd|' /C calc'!A0\"");
    QTest::newRow("más") << s("+1") << QByteArray("\"'+1\"");
    QTest::newRow("menos") << s("-1") << QByteArray("\"'-1\"");
    QTest::newRow("arroba") << s("@x") << QByteArray("\"'@x\"");
    QTest::newRow("tabulador") << s("\tx") << QByteArray("\"'\tx\"");
    QTest::newRow("retorno") << s("\rx") << QByteArray("\"'\rx\"");
    QTest::newRow("llano") << s("Ana") << QByteArray("\"Ana\"");
}

// The class table as a spreadsheet opens it: a pupil's cell is never a formula.
void TstCarpetaHostil::campoCsvNeutralizado()
{
    QFETCH(QString, alumno);
    QFETCH(QByteArray, celda);
    FilaDeClase f;
    f.alumno = alumno;
    f.cuestionario = alumno;
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(escribirTabla(b, {f}));
    const QByteArray linea = b.data().split('\n').value(1);
    QVERIFY2(linea.startsWith(QByteArray(celda + ';' + celda + ';')), linea.constData());
}

void TstCarpetaHostil::listaDeClaseNoEsperaUnFifo()
{
    QTemporaryDir dir;
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("alumnos.txt"))).constData(), 0600), 0);
    QVERIFY(listaDeClase(dir.path()).isEmpty());
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("alumnos.txt"))));
    QVERIFY(guardar(dir.filePath(QStringLiteral("otra.txt")), "Ana\nBeto\n"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("otra.txt")), dir.filePath(QStringLiteral("alumnos.txt"))));
    QVERIFY(listaDeClase(dir.path()).isEmpty()); // a link is not followed
}

QTEST_GUILESS_MAIN(TstCarpetaHostil)
#include "tst_carpeta_hostil.moc"
