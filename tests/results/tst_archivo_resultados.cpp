// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A session's file: its name, its format read back, a cut line left aside, and a folder
// that cannot be written.

#include "core/results/Formato.h"
#include "core/results/Grabadora.h"
#include "core/results/Lector.h"
#include "core/results/Resumen.h"
#include "support/Archivos.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

// Builds one answer on a fixed quiz. With an empty term it carries no term and no expected
// definition, which is how the tests build their SinTermino answers. terminos and esperadas always
// grow together, so the two lists keep the same length.
RespuestaDada respuesta(const QString &termino, Veredicto v, qint64 correctas, qint64 respondidas)
{
    RespuestaDada r;
    r.cuestionario = {QStringLiteral("Historia"), 1, QStringLiteral("Personajes de la historia I"), {}};
    if (!termino.isEmpty()) {
        r.terminos << termino;
        r.esperadas << QStringLiteral("su definición");
    }
    r.definicion = QStringLiteral("una definición");
    r.veredicto = v;
    r.correctas = correctas;
    r.respondidas = respondidas;
    return r;
}

// The terms an answer ticked, one per line.
QString terminosDe(const Clase &c, const RespuestaLeida &r)
{
    QStringList l;
    // marcadosDe resolves an answer against the class read. Joining with newlines means a single
    // term that itself holds line breaks still compares equal to the term as written.
    for (const resultados::Marcado &m : marcadosDe(c, r).terminos)
        l << m.termino;
    return l.join(u'\n');
}

// Only regular files matching *.csv, sorted by name, so folders are never counted and index 0 is
// the file when only one exists.
QStringList csvDe(const QDir &dir) { return dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name); }

} // namespace

// QTest runs each private slot in turn, and a slot ending in _data feeds its rows to the slot of
// the same name.
class TstArchivoResultados : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nombreDeArchivo_data();
    void nombreDeArchivo();
    void idaYVuelta_data();
    void idaYVuelta();
    void lineaPorRespuesta();
    void ultimaLineaCortada();
    void fechas_data();
    void fechas();
    void dosSesionesNoChocan();
    void sinPermisosDeMas();
    void carpetaQueVuelve();
    void carpetaQueNoVuelve();
    void escrituraFallidaEmpiezaOtroArchivo();
    void archivoAjeno();
};

void TstArchivoResultados::nombreDeArchivo_data()
{
    QTest::addColumn<QString>("equipo");
    QTest::addColumn<QString>("alumno");
    QTest::addColumn<QString>("esperado");
    // Expected names are date_time_machine_pupil_suffix, lowercased with accents dropped (José
    // María Núñez becomes jose-maria-nunez). Spaces become hyphens, slashes, backslashes and dots
    // are removed so ../pc is just pc, and a part with nothing usable becomes x.
    QTest::newRow("simple") << "aula3-pc07"
                            << "Ana"
                            << "2026-03-09_101530_aula3-pc07_ana_0a1b.csv";
    QTest::newRow("acentos y espacios") << "PC 1" << QString::fromUtf8("José María Núñez")
                                        << "2026-03-09_101530_pc-1_jose-maria-nunez_0a1b.csv";
    QTest::newRow("barras y puntos") << "../pc"
                                     << "a/b\\c"
                                     << "2026-03-09_101530_pc_abc_0a1b.csv";
    QTest::newRow("nada que usar") << QString::fromUtf8("日本") << ""
                                   << "2026-03-09_101530_x_x_0a1b.csv";
}

void TstArchivoResultados::nombreDeArchivo()
{
    QFETCH(QString, equipo);
    QFETCH(QString, alumno);
    QFETCH(QString, esperado);
    // A fixed local start, so the name's first two parts are known in advance.
    const QDateTime inicio(QDate(2026, 3, 9), QTime(10, 15, 30));
    QCOMPARE(Grabadora::nombreDeArchivo(inicio, equipo, alumno, QStringLiteral("0a1b")), esperado);
}

void TstArchivoResultados::idaYVuelta_data()
{
    QTest::addColumn<QString>("alumno");
    QTest::addColumn<QString>("termino");
    QTest::newRow("llano") << "Ana"
                           << "Aníbal";
    // These rows put the field separator, doubled quotes, LF and CRLF inside fields, and empty
    // values through the writer and back.
    QTest::newRow("punto y coma") << "Ana; Beto"
                                  << "a;b";
    QTest::newRow("comillas") << "\"La\" Ana"
                              << "\"\"";
    QTest::newRow("salto de línea") << "Ana"
                                    << "dos\nrenglones\r\ncon CR";
    QTest::newRow("vacío") << ""
                           << "";
    // Made safe for a spreadsheet by the writer, read back as given.
    QTest::newRow("como una fórmula") << "'Tito"
                                      << "-3";
}

void TstArchivoResultados::idaYVuelta()
{
    QFETCH(QString, alumno);
    QFETCH(QString, termino);
    QTemporaryDir dir;
    {
        Grabadora g(dir.path(), alumno, QStringLiteral("pc1"));
        RespuestaDada elegida = respuesta(termino, Veredicto::Incorrecta, 0, 1);
        elegida.definicion = termino; // the definition chosen stands alone in its field
        g.respondida(elegida);
        // A second answer without a term checks that a SinTermino row also survives and belongs to
        // the same pupil.
        g.respondida(respuesta(QString(), Veredicto::SinTermino, 0, 1));
        // terminar gives an empty optional when nothing was lost, and a message otherwise, as
        // carpetaQueNoVuelve shows.
        QVERIFY(!g.terminar());
    }
    const QStringList archivos = csvDe(dir.path());
    QCOMPARE(archivos.size(), 1);
    const QByteArray datos = leer(dir.filePath(archivos[0]));
    QVERIFY(datos.startsWith("\xEF\xBB\xBF"
                             "fecha;sesion;alumno;equipo;evento;"));

    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    // archivos counts the files seen; ilegibles counts those not read as sessions.
    QCOMPARE(c.archivos, 1);
    QCOMPARE(c.ilegibles, 0);
    QCOMPARE(int(c.respuestas.size()), 2);
    const RespuestaLeida &r = c.respuestas[0];
    QCOMPARE(c.texto(r.alumno), alumno);
    QCOMPARE(terminosDe(c, r), termino);
    QCOMPARE(c.texto(r.definicion), termino);
    QCOMPARE(r.veredicto, Veredicto::Incorrecta);
    QCOMPARE(c.texto(r.titulo), QStringLiteral("Personajes de la historia I"));
    QCOMPARE(c.respuestas[1].veredicto, Veredicto::SinTermino);
    // alumno is a handle into the class's texts, and both answers of one pupil share the same
    // handle, not merely equal text.
    QCOMPARE(c.respuestas[1].alumno, r.alumno);
    // Answers come back in the order written, so the later one's time is never earlier.
    QVERIFY(c.respuestas[1].msUtc >= r.msUtc);

    // The same pupil and term in another session's file: the same texts, whatever
    // quoting they needed.
    {
        Grabadora g(dir.path(), alumno, QStringLiteral("pc2"));
        g.respondida(respuesta(termino, Veredicto::Correcta, 1, 1));
        QVERIFY(!g.terminar());
    }
    // The same reader reads the whole folder again, now two files holding 2 + 1 answers.
    const Clase dos = lector.leer(dir.path());
    QCOMPARE(int(dos.respuestas.size()), 3);
    for (const RespuestaLeida &otra : dos.respuestas) {
        QCOMPARE(dos.texto(otra.alumno), alumno);
        // Handles are equal across files, so identical text maps to one entry whatever quoting
        // each file needed.
        QCOMPARE(otra.alumno, dos.respuestas[0].alumno);
    }
    const auto conTermino = [&](const RespuestaLeida &x) { return x.veredicto != Veredicto::SinTermino; };
    // Two answers carry the term: the first session's Incorrecta and the second's Correcta.
    QCOMPARE(std::count_if(dos.respuestas.cbegin(), dos.respuestas.cend(), conTermino), 2);
    for (const RespuestaLeida &otra : dos.respuestas)
        if (conTermino(otra))
            QCOMPARE(terminosDe(dos, otra), termino);
}

void TstArchivoResultados::lineaPorRespuesta()
{
    // Each answer is in the file as soon as it is given, before the session ends.
    QTemporaryDir dir;
    Grabadora g(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
    // The file exists from construction, before any answer is given.
    QVERIFY(!g.archivo().isEmpty());
    const QByteArray antes = leer(g.archivo());
    QCOMPARE(antes.count('\n'), 2); // header and "inicio"
    g.respondida(respuesta(QStringLiteral("Aníbal"), Veredicto::Correcta, 1, 1));
    const QByteArray despues = leer(g.archivo());
    QVERIFY(despues.startsWith(antes)); // only ever appended to
    QCOMPARE(despues.count('\n'), 3);
    // Lines end in CRLF; the verdict is quoted and the two counters are bare numbers.
    QVERIFY(despues.endsWith(";\"correcta\";1;1\r\n"));
    QVERIFY(!g.terminar());
    QVERIFY(leer(g.archivo()).contains(";\"fin\";"));
}

void TstArchivoResultados::ultimaLineaCortada()
{
    QTemporaryDir dir;
    QString ruta;
    {
        Grabadora g(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
        g.respondida(respuesta(QStringLiteral("Aníbal"), Veredicto::Correcta, 1, 1));
        g.respondida(respuesta(QStringLiteral("Atila"), Veredicto::Incorrecta, 1, 2));
        ruta = g.archivo();
        QVERIFY(!g.terminar());
    }
    // The process stopped while writing the second answer: all but its last bytes.
    QByteArray datos = leer(ruta);
    // "\"correcta\";1;1\r\n" is 16 bytes and "\"incorrecta\";1;2\r\n" is 18, so each sum is the
    // offset just past that line's \n.
    const qsizetype finDeLaPrimera = datos.indexOf("\"correcta\";1;1\r\n") + 16;
    const qsizetype finDeLaSegunda = datos.indexOf("\"incorrecta\";1;2\r\n") + 18;
    // Three cuts. Minus 1 drops only the final \n. Minus 6 drops ;1;2\r\n and keeps the closing
    // quote of incorrecta. First end plus 20 stops 20 bytes into the second line. Each must leave
    // only the first answer, and the file must not be counted unreadable.
    for (qsizetype corte : {finDeLaSegunda - 1, finDeLaSegunda - 6, finDeLaPrimera + 20}) {
        // Each pass rewrites the file from the untouched datos, so the cuts never stack on one
        // another.
        QVERIFY(escribir(ruta, datos.left(corte)));
        LectorDeCarpeta lector;
        const Clase c = lector.leer(dir.path());
        QCOMPARE(int(c.respuestas.size()), 1);
        QCOMPARE(terminosDe(c, c.respuestas[0]), QStringLiteral("Aníbal"));
        QCOMPARE(c.ilegibles, 0);
    }
}

void TstArchivoResultados::fechas_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<qint64>("msUtc");
    QTest::addColumn<int>("offset");
    // The three valid rows name one instant, with the offset in seconds: -03:00 is -10800 and
    // +01:00 is 3600. A time without an offset, month 13 and a letter in the day are all rejected.
    QTest::newRow("Buenos Aires") << QByteArray("2026-03-09T10:15:30-03:00") << true << qint64(1773062130000) << -10800;
    QTest::newRow("UTC") << QByteArray("2026-03-09T13:15:30Z") << true << qint64(1773062130000) << 0;
    QTest::newRow("Madrid") << QByteArray("2026-03-09T14:15:30+01:00") << true << qint64(1773062130000) << 3600;
    QTest::newRow("sin desfase") << QByteArray("2026-03-09T13:15:30") << false << qint64(0) << 0;
    QTest::newRow("mes 13") << QByteArray("2026-13-09T13:15:30Z") << false << qint64(0) << 0;
    QTest::newRow("letras") << QByteArray("2026-03-0xT13:15:30Z") << false << qint64(0) << 0;
}

void TstArchivoResultados::fechas()
{
    QFETCH(QByteArray, texto);
    QFETCH(bool, valida);
    QFETCH(qint64, msUtc);
    QFETCH(int, offset);
    qint64 ms = 0;
    int desfase = 0;
    QCOMPARE(resultados::leerFecha(texto, &ms, &desfase), valida);
    if (!valida)
        return;
    QCOMPARE(ms, msUtc);
    QCOMPARE(desfase, offset);
    // Checked against Qt's own ISO parser as well.
    QCOMPARE(ms, QDateTime::fromString(QString::fromLatin1(texto), Qt::ISODate).toMSecsSinceEpoch());
    // What the writer writes, the reader reads back to the same instant.
    const QDateTime momento = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
    QVERIFY(resultados::leerFecha(resultados::fecha(momento).toLatin1(), &ms, &desfase));
    QCOMPARE(ms, msUtc);
    QCOMPARE(desfase, offset);
}

void TstArchivoResultados::dosSesionesNoChocan()
{
    QTemporaryDir dir;
    // Two writers for the same pupil and machine, started in the same folder at nearly the same
    // moment: their names must differ and both files must exist.
    Grabadora a(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
    Grabadora b(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
    QVERIFY(!a.archivo().isEmpty());
    QVERIFY(!b.archivo().isEmpty());
    QVERIFY(a.archivo() != b.archivo());
    QCOMPARE(csvDe(dir.path()).size(), 2);
}

void TstArchivoResultados::sinPermisosDeMas()
{
    QTemporaryDir dir;
    Grabadora g(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
    const QFileDevice::Permissions p = QFileInfo(g.archivo()).permissions();
    QVERIFY(p & QFileDevice::WriteOwner);
    // Group read is not checked; only others' read and write and the group's write must be off.
    QVERIFY(!(p & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup)));
}

void TstArchivoResultados::carpetaQueVuelve()
{
    QTemporaryDir base;
    // The folder does not exist yet, so the writer starts with no file.
    const QString carpeta = base.filePath(QStringLiteral("compartida"));
    Grabadora g(carpeta, QStringLiteral("Ana"), QStringLiteral("pc1"));
    QSignalSpy avisos(&g, &Grabadora::sinCarpeta);
    QSignalSpy vuelta(&g, &Grabadora::carpetaRecuperada);
    QVERIFY(g.archivo().isEmpty());
    g.respondida(respuesta(QStringLiteral("Aníbal"), Veredicto::Correcta, 1, 1));
    g.respondida(respuesta(QStringLiteral("Atila"), Veredicto::Incorrecta, 1, 2));
    // Told once at the start (the constructor's line), not once per answer.
    QCOMPARE(avisos.size(), 0);
    // Three lines are held: "inicio" and the two answers.
    QCOMPARE(g.pendientes(), 3);

    QVERIFY(QDir().mkpath(carpeta)); // the share is mounted again
    // Once the folder exists, reintentar writes the held lines, gives one carpetaRecuperada and
    // holds nothing more.
    QVERIFY(g.reintentar());
    QCOMPARE(vuelta.size(), 1);
    QCOMPARE(g.pendientes(), 0);
    QVERIFY(!g.terminar());
    LectorDeCarpeta lector;
    const Clase c = lector.leer(carpeta);
    QCOMPARE(int(c.respuestas.size()), 2);
    // Held lines keep their order, so Atila is still the second answer.
    QCOMPARE(terminosDe(c, c.respuestas[1]), QStringLiteral("Atila"));
}

void TstArchivoResultados::carpetaQueNoVuelve()
{
    QTemporaryDir base;
    // A file where the folder should be.
    const QString carpeta = base.filePath(QStringLiteral("no-es-carpeta"));
    // An empty regular file at that path means the folder can never be made.
    QFile tapon(carpeta);
    QVERIFY(tapon.open(QIODevice::WriteOnly));
    tapon.close();
    auto g = std::make_unique<Grabadora>(carpeta, QStringLiteral("Ana"), QStringLiteral("pc1"));
    QSignalSpy avisos(g.get(), &Grabadora::sinCarpeta);
    g->respondida(respuesta(QStringLiteral("Aníbal"), Veredicto::Correcta, 1, 1));
    g->respondida(respuesta(QString(), Veredicto::SinTermino, 1, 1));
    QCOMPARE(avisos.size(), 0); // the first failure was the session's start, before the spy
    // Both answers are counted as lost; the message opens with the count and the pupil, then gives
    // the reason.
    const std::optional<QString> perdidas = g->terminar();
    QVERIFY(perdidas);
    QVERIFY2(perdidas->startsWith(QStringLiteral("Se perdieron 2 respuestas de Ana")), qPrintable(*perdidas));
    QVERIFY2(perdidas->contains(QStringLiteral("no es una carpeta")), qPrintable(*perdidas));
    QVERIFY(!g->terminar()); // said once
}

// The disk fills while a line is being written: that file keeps a cut last line, and the
// rest goes into a new file once there is room again. Nothing is lost or counted twice.
void TstArchivoResultados::escrituraFallidaEmpiezaOtroArchivo()
{
    QTemporaryDir dir;
    Grabadora g(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
    QSignalSpy avisos(&g, &Grabadora::sinCarpeta);
    const qint64 tamano = QFileInfo(g.archivo()).size();

    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails instead of ending the test process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &antes), 0);
    rlimit limite = antes;
    // A little room past the header and "inicio", so writing these two answers runs into the
    // limit.
    limite.rlim_cur = rlim_t(tamano + 300);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    for (int i = 1; i <= 2; ++i)
        g.respondida(respuesta(QStringLiteral("término %1").arg(i), Veredicto::Correcta, i, i));
    // Full: not even a new file's header fits.
    limite.rlim_cur = 0;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    for (int i = 3; i <= 5; ++i)
        g.respondida(respuesta(QStringLiteral("término %1").arg(i), Veredicto::Correcta, i, i));
    // The limit is restored before the checks and before reintentar, which must create a new file.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &antes), 0);
    // The attempt to start a new file under a zero limit left no empty .csv behind.
    QCOMPARE(csvDe(dir.path()).size(), 1); // no empty file left behind
    // One notice for the whole outage, though several writes failed.
    QCOMPARE(avisos.size(), 1);
    QVERIFY(g.pendientes() > 0);
    QVERIFY(avisos[0][0].toString().contains(QStringLiteral("El juego sigue")));

    QVERIFY(g.reintentar());
    QVERIFY(!g.terminar());
    // The retry puts the rest into a second file beside the one with the cut line.
    QCOMPARE(csvDe(dir.path()).size(), 2);
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    QCOMPARE(int(c.respuestas.size()), 5);
    QSet<QString> terminos;
    for (const RespuestaLeida &r : c.respuestas)
        terminos << terminosDe(c, r);
    // Five distinct terms in five answers: the cut line is not read, and nothing appears twice.
    QCOMPARE(terminos.size(), 5);
}

void TstArchivoResultados::archivoAjeno()
{
    // A spreadsheet the teacher saved in the folder is no results file: counted, not read.
    QTemporaryDir dir;
    // A .csv that does not start with the session header.
    QVERIFY(escribir(dir.filePath(QStringLiteral("notas.csv")), "Alumno;Nota\r\nAna;10\r\n"));
    {
        // The writer is destroyed without terminar, yet its file is still read as a session.
        Grabadora g(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
    }
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    // Two files are seen, and only the planted one is counted unreadable.
    QCOMPARE(c.archivos, 2);
    QCOMPARE(c.ilegibles, 1);
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstArchivoResultados)
#include "tst_archivo_resultados.moc"
