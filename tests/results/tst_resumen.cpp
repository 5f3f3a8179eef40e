// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's figures from a small hand-made folder: two pupils on three days, a file
// with a cut last line, one that is no results file.

#include "Sesiones.h"
#include "core/results/LecturaDeClase.h"
#include "core/results/Resumen.h"

#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

const QString kHistoria = QStringLiteral("Personajes de la historia I");
const QString kGeografia = QString::fromUtf8("Capitales de los países del mundo II");

// Every expected string in these tests passes through here, so accented names written in the
// source compare equal to the UTF-8 text the reader produces.
QString s(const char *t) { return QString::fromUtf8(t); }

// "Ana · Personajes de la historia I · 2/10 · 1/3": pairs answered of the board's, then
// right answers of those given.
QStringList filas(const ResumenDeClase &r)
{
    // One string per row of the summary, kept in the summary's own order, so comparing against a
    // list checks both the figures and the ranking.
    QStringList l;
    // The two-string arg() fills %1 and %2 in one pass, so a pupil or quiz name that contains "%3"
    // is not rewritten by the later calls. The four numeric arg() calls then take the lowest
    // remaining markers in turn: %3 pairs answered, %4 pairs on the board, %5 right, %6 answered.
    for (const FilaDeClase &f : r.filas)
        l << QStringLiteral("%1 · %2 · %3/%4 · %5/%6")
                        .arg(f.alumno, f.cuestionario)
                        .arg(f.paresRespondidos)
                        .arg(f.pares)
                        .arg(f.correctas)
                        .arg(f.respondidas);
    return l;
}

// Returns the key that cuestionariosDe gives a quiz title. With two entries of the same title, the
// first one found wins. An unknown title yields 0, the same key tabla passes when no quiz is
// chosen.
quint32 clave(const Clase &c, const QString &titulo)
{
    for (const auto &[k, t] : cuestionariosDe(c))
        if (t == titulo)
            return k;
    return 0;
}

} // namespace

// Each private slot is one QtTest function. A slot with the _data suffix fills the rows that the
// slot of the same name then runs once each. clase_ is read once in initTestCase and shared,
// unchanged, by the tests that use the hand-made folder.
class TstResumen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tabla_data();
    void tabla();
    void porAlumno();
    void masFallados();
    void respuestasDeUnAlumno();
    void tablaExportada();
    void cacheLeeSoloLoCambiado();
    void vistaSiempreAlDia();
    void avance_data();
    void avance();
    void masFalladasPorAlumno();
    void versiones_data();
    void versiones();
    void campoEstructurado_data();
    void campoEstructurado();
    void disposicionAnterior_data();
    void disposicionAnterior();
    void ordenDelLector();
    void reescritoDelMismoTamano();
    void respuestasEnOrdenDeTiempo();

private:
    Clase clase_;
};

// QtTest stops the whole run when initTestCase fails, so these checks on the fixture guard every
// later test that relies on clase_.
void TstResumen::initTestCase()
{
    LectorDeCarpeta lector;
    clase_ = lector.leer(QStringLiteral(TAVIRINDO_FIXTURES "/clase"));
    QCOMPARE(clase_.archivos, 4);
    QCOMPARE(clase_.ilegibles, 1);
    QCOMPARE(cuestionariosDe(clase_).size(), 2);
}

// A null QDate in desde or hasta leaves that end of the range open, and an empty title means no
// quiz filter. esperadas lists the rows in the order resumir ranks them.
void TstResumen::tabla_data()
{
    QTest::addColumn<QDate>("desde");
    QTest::addColumn<QDate>("hasta");
    QTest::addColumn<QString>("cuestionario");
    QTest::addColumn<QStringList>("esperadas");
    // Ana's sin término counts nowhere; Beto's cut last answer is not there. Beto did a
    // fifth of his one board (Atila, Aníbal), Ana 3 pairs of her two boards of 10: Beto
    // comes first.
    QTest::newRow("todo") << QDate() << QDate() << QString()
                          << QStringList {s("Beto · Personajes de la historia I · 2/10 · 1/3"),
                                          s("Ana · Capitales de los países del mundo II · 1/10 · 1/1"),
                                          s("Ana · Personajes de la historia I · 2/10 · 1/3")};
    // The same share done: the more right first.
    QTest::newRow("desde el 10") << QDate(2026, 3, 10) << QDate() << QString()
                                 << QStringList {s("Beto · Personajes de la historia I · 2/10 · 1/3"),
                                                 s("Ana · Personajes de la historia I · 2/10 · 0/1")};
    // 23:30 in Buenos Aires on the 11th is the 12th in UTC: the pupil's day counts.
    QTest::newRow("solo el 11") << QDate(2026, 3, 11) << QDate(2026, 3, 11) << QString()
                                << QStringList {s("Ana · Personajes de la historia I · 2/10 · 0/1")};
    QTest::newRow("solo el 9") << QDate(2026, 3, 9) << QDate(2026, 3, 9) << QString()
                               << QStringList {s("Ana · Capitales de los países del mundo II · 1/10 · 1/1"),
                                               s("Ana · Personajes de la historia I · 2/10 · 1/2")};
    // Filters by quiz key only, with open dates: the one geography row of the whole folder.
    QTest::newRow("geografía") << QDate() << QDate() << kGeografia
                               << QStringList {s("Ana · Capitales de los países del mundo II · 1/10 · 1/1")};
    // A start after every answer gives no row at all, not an error.
    QTest::newRow("ningún día") << QDate(2027, 1, 1) << QDate() << QString() << QStringList {};
}

void TstResumen::tabla()
{
    QFETCH(QDate, desde);
    QFETCH(QDate, hasta);
    QFETCH(QString, cuestionario);
    QFETCH(QStringList, esperadas);
    // An empty title maps straight to key 0; clave would return 0 for it too, but only by failing
    // to match.
    FiltroDeClase f {desde, hasta, cuestionario.isEmpty() ? 0 : clave(clase_, cuestionario)};
    const ResumenDeClase r = resumir(clase_, f);
    QCOMPARE(filas(r), esperadas);
    // ilegibles belongs to the folder, not to the filter, so it stays 1 even in the row where
    // nothing matches.
    QCOMPARE(r.ilegibles, 1);
}

void TstResumen::porAlumno()
{
    const ResumenDeClase r = resumir(clase_, {});
    // One entry per pupil, ranked by share done: Beto at 20 % comes before Ana at 15 %.
    QCOMPARE(r.alumnos.size(), 2);
    QCOMPARE(r.alumnos[0].alumno, QStringLiteral("Beto"));
    QCOMPARE(r.alumnos[0].completado(), 20.0); // 2 of 10
    // porcentaje is 100/3 here; scaling by ten and rounding compares 33.3 as the integer 333
    // instead of a repeating decimal.
    QCOMPARE(qRound(r.alumnos[0].porcentaje() * 10), 333); // 1 of 3
    QCOMPARE(r.alumnos[1].alumno, QStringLiteral("Ana"));
    // Ana's figures add up across her two quizzes: 2 + 1 pairs answered of 10 + 10 is 15 %, and 1
    // of 3 right plus 1 of 1 right gives 2 of 4, which is 50 %.
    QCOMPARE(r.alumnos[1].completado(), 15.0); // 3 of 20
    QCOMPARE(r.alumnos[1].porcentaje(), 50.0); // 2 of 4
    // Ana touched two boards and finished neither.
    QCOMPARE(r.alumnos[1].tableros, 2);
    QCOMPARE(r.alumnos[1].terminados, 0);
    // A row's percentage comes from that row's own counts: Beto's 1 right of 3 answered.
    QCOMPARE(r.filas[0].porcentaje(), 100.0 / 3);
}

void TstResumen::masFallados()
{
    const ResumenDeClase r = resumir(clase_, {});
    QCOMPARE(r.fallos.size(), 1); // no geography answer was wrong
    const FallosDeCuestionario &h = r.fallos[0];
    QCOMPARE(h.cuestionario, kHistoria);
    QCOMPARE(h.pares.size(), 2);
    QCOMPARE(h.pares[0].termino, QStringLiteral("Atila"));
    QCOMPARE(h.pares[0].esperada, QStringLiteral("Rey de los hunos"));
    // veces equals the sum of the chosen counts below: 2 + 1 + 1 = 4.
    QCOMPARE(h.pares[0].veces, 4);
    QCOMPARE(h.pares[0].alumnos, 2); // Ana and Beto, whatever the times
    // "Último inca" twice (Ana, Beto), then the other two once each, alphabetically.
    const QList<QPair<QString, int>> elegidas {
            {s("Último inca"), 2}, {s("Emir de Córdoba"), 1}, {s("Rey de los hunos"), 1}};
    // Chosen definitions are ordered by count, descending, and ties by text, so E comes before R.
    QCOMPARE(h.pares[0].elegidas, elegidas);
    // Aníbal was missed once, ticked together with Atila: each term's own definition.
    QCOMPARE(h.pares[1].termino, s("Aníbal"));
    QCOMPARE(h.pares[1].esperada, s("General cartaginés"));
    QCOMPARE(h.pares[1].veces, 1);
}

void TstResumen::respuestasDeUnAlumno()
{
    // The empty filter leaves every day and every quiz in.
    const std::vector<RespuestaLeida> ana = respuestasDe(clase_, QStringLiteral("Ana"), {});
    QStringList orden;
    // texto turns the id kept in definicion back into its text.
    for (const RespuestaLeida &r : ana)
        orden << clase_.texto(r.definicion);
    // Every answer of hers, sin término too, in the order given, across her two files.
    QCOMPARE(orden,
             (QStringList {s("General cartaginés"), s("Último inca"), s("Primer emperador"), s("Santiago"),
                           s("Rey de los hunos")}));
    // 23:30 at -03:00 on the 11th is already the 12th in UTC; diaDe returns the pupil's own
    // calendar day.
    QCOMPARE(diaDe(ana.back()), QDate(2026, 3, 11));
}

void TstResumen::tablaExportada()
{
    // The table goes to an in-memory buffer so that the exact bytes can be compared.
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    FilaDeClase f;
    // A name with quotes and a semicolon: the export must quote the field and double each inner
    // quote, or the semicolon would split the field.
    f.alumno = s("Ana \"la\"; 1");
    f.cuestionario = s("Personajes");
    f.pares = 9;
    f.paresRespondidos = 3;
    f.correctas = 1;
    f.respondidas = 3;
    QVERIFY(escribirTabla(b, {f}));
    // The expected bytes are a UTF-8 byte order mark, semicolon separators, CRLF line ends, text
    // fields in quotes, and bare numbers with a decimal comma. Completado is 3 of 9 and Porcentaje
    // is 1 of 3, both 33,3 to one decimal.
    QCOMPARE(b.data(),
             QByteArray("\xEF\xBB\xBF\"Alumno\";\"Cuestionario\";\"Pares respondidos\";\"Pares\";\"Completado\";"
                        "\"Correctas\";\"Respondidas\";\"Porcentaje\"\r\n"
                        "\"Ana \"\"la\"\"; 1\";\"Personajes\";3;9;33,3;1;3;33,3\r\n"));
}

void TstResumen::cacheLeeSoloLoCambiado()
{
    // Works on a copy, so appending to and removing Beto's file never touches the fixture.
    QTemporaryDir dir;
    const QDir fuente(QStringLiteral(TAVIRINDO_FIXTURES "/clase"));
    for (const QString &n : fuente.entryList(QDir::Files))
        QVERIFY(QFile::copy(fuente.filePath(n), dir.filePath(n)));
    LectorDeCarpeta lector;
    // Eight answers: the cut last line of Beto's file is not counted.
    QCOMPARE(int(lector.leer(dir.path()).respuestas.size()), 8);
    // First read of this lector: all four files are parsed.
    QCOMPARE(lector.leidosUltimaVez(), 4);
    QCOMPARE(int(lector.leer(dir.path()).respuestas.size()), 8);
    // Same lector, nothing changed on disk: no file is parsed, and the same eight answers come
    // from what the lector kept.
    QCOMPARE(lector.leidosUltimaVez(), 0);

    // Beto's cut line is finished: only his file is read again.
    const QString beto = dir.filePath(QStringLiteral("2026-03-10_090000_pc2_beto_bbbb.csv"));
    QFile f(beto);
    QVERIFY(f.open(QIODevice::Append));
    // The rest of the cut line. Once complete, it parses as a ninth answer, a right one, so Beto
    // moves from 1/3 to 2/4.
    f.write("ecta\";2;4\r\n");
    f.close();
    Clase c = lector.leer(dir.path());
    // Only the changed file is parsed again; the other three are reused.
    QCOMPARE(lector.leidosUltimaVez(), 1);
    QCOMPARE(int(c.respuestas.size()), 9);
    QCOMPARE(filas(resumir(c, {})).first(), s("Beto · Personajes de la historia I · 2/10 · 2/4"));

    // A file taken away takes its answers with it.
    QVERIFY(QFile::remove(beto));
    c = lector.leer(dir.path());
    // Removal needs no parsing: 0 files are read, and taking Beto's 4 answers from 9 leaves Ana's
    // 5.
    QCOMPARE(lector.leidosUltimaVez(), 0);
    QCOMPARE(int(c.respuestas.size()), 5);
}

// The view's reading keeps its last summary only while the folder and the filter stay.
void TstResumen::vistaSiempreAlDia()
{
    // vacia stays an empty folder for the last step.
    QTemporaryDir dir, vacia;
    const QDir fuente(QStringLiteral(TAVIRINDO_FIXTURES "/clase"));
    for (const QString &n : fuente.entryList(QDir::Files))
        QVERIFY(QFile::copy(fuente.filePath(n), dir.filePath(n)));
    LecturaDeClase lectura;
    const QStringList todas {s("Beto · Personajes de la historia I · 2/10 · 1/3"),
                             s("Ana · Capitales de los países del mundo II · 1/10 · 1/1"),
                             s("Ana · Personajes de la historia I · 2/10 · 1/3")};
    // The first read parses the copy; the second identical call must be served from what lectura
    // kept.
    QCOMPARE(filas(lectura.leer(dir.path(), {}).resumen), todas);
    VistaDeClase v = lectura.leer(dir.path(), {});
    // 0 confirms that the second result was built without parsing any file.
    QCOMPARE(lectura.leidosUltimaVez(), 0);
    QCOMPARE(filas(v.resumen), todas);
    // Two quizzes are listed, for the filter's choices.
    QCOMPARE(v.cuestionarios.size(), 2);

    // Another filter on the same answers.
    const FiltroDeClase soloGeografia {{}, {}, clave(v.clase, kGeografia)};
    // Only the filter changes here. The geography row comes alone, then all three rows return with
    // the empty filter, so a kept summary is not handed out for the wrong filter.
    QCOMPARE(filas(lectura.leer(dir.path(), soloGeografia).resumen), QStringList {todas[1]});
    QCOMPARE(filas(lectura.leer(dir.path(), {}).resumen), todas);

    // A file that changed, and one that went.
    QFile beto(dir.filePath(QStringLiteral("2026-03-10_090000_pc2_beto_bbbb.csv")));
    QVERIFY(beto.open(QIODevice::Append));
    // write returns the number of bytes written, or -1 on failure, hence the check for > 0.
    QVERIFY(beto.write("ecta\";2;4\r\n") > 0);
    beto.close();
    // The grown file is noticed on the next call, with nothing else changed.
    QCOMPARE(filas(lectura.leer(dir.path(), {}).resumen).first(), s("Beto · Personajes de la historia I · 2/10 · 2/4"));
    QVERIFY(beto.remove());
    // With Beto's file gone, his row, the first of todas, goes too.
    QCOMPARE(filas(lectura.leer(dir.path(), {}).resumen), todas.mid(1));

    // An empty folder after a full one: nothing of the last one's.
    v = lectura.leer(vacia.path(), {});
    // A read of another folder carries nothing over from the previous one.
    QVERIFY(v.resumen.filas.isEmpty());
    QVERIFY(v.cuestionarios.isEmpty());
    QCOMPARE(v.clase.archivos, 0);
}

// A pupil who answered one pair and stopped, one who did the whole board with a
// mistake (and one pair twice), and one of the class list who never played.
void TstResumen::avance_data()
{
    // puesto is the pupil's expected index in both alumnos and filas; esperado packs three
    // fractions in the form the comment shows.
    QTest::addColumn<QString>("alumno");
    QTest::addColumn<int>("puesto");
    QTest::addColumn<QString>("esperado"); // pairs · boards finished · right answers
    QTest::addColumn<bool>("sinRespuestas");
    // Carla answers t1 to t9 once each with t5 wrong, then t5 again, wrong. That is 10 answers and
    // 8 right, with all 9 pairs answered and her one board finished.
    QTest::newRow("terminó") << s("Carla") << 0 << s("9/9 · 1/1 · 8/10") << false;
    // Beto gives one right answer, to t1: 1 pair of 9, and his board is unfinished.
    QTest::newRow("abandonó") << s("Beto") << 1 << s("1/9 · 0/1 · 1/1") << false;
    // Dora appears only in alumnos.txt: zeros everywhere, sinRespuestas set, and last place.
    QTest::newRow("ausente") << s("Dora") << 2 << s("0/0 · 0/0 · 0/0") << true;
}

void TstResumen::avance()
{
    QFETCH(QString, alumno);
    QFETCH(int, puesto);
    QFETCH(QString, esperado);
    QFETCH(bool, sinRespuestas);
    QTemporaryDir dir;
    QList<Linea> carla;
    // Minutes 01 to 09, zero-padded by arg(i, 2, 10, '0') so that each timestamp is a valid ISO
    // time.
    for (int i = 1; i <= 9; ++i)
        carla << respuesta(QStringLiteral("2026-12-12T10:%1:00-03:00").arg(i, 2, 10, QChar(u'0')), s("Carla"),
                           QStringLiteral("t%1").arg(i), i != 5);
    // A second attempt at t5 at 10:20, also wrong. A pair answered twice still counts once among
    // the 9.
    carla << respuesta(QStringLiteral("2026-12-12T10:20:00-03:00"), s("Carla"), s("t5"), false);
    QVERIFY(guardar(dir.filePath(s("c.csv")), sesion(carla)));
    QVERIFY(guardar(dir.filePath(s("b.csv")),
                    sesion({respuesta(QStringLiteral("2026-12-12T10:00:00-03:00"), s("Beto"), s("t1"), true)})));
    LecturaDeClase lectura;
    // alumnos.txt, in the same folder, supplies the class list that brings Dora in.
    QVERIFY(guardar(dir.filePath(s("alumnos.txt")), "Beto\nCarla\nDora\n"));
    const ResumenDeClase r = lectura.leer(dir.path(), {}).resumen;
    // Three pupils: two who played and one taken only from the list.
    QCOMPARE(r.alumnos.size(), 3);
    const AlumnoDeClase &a = r.alumnos[puesto];
    QCOMPARE(a.alumno, alumno);
    QCOMPARE(QStringLiteral("%1/%2 · %3/%4 · %5/%6")
                     .arg(a.paresRespondidos)
                     .arg(a.pares)
                     .arg(a.terminados)
                     .arg(a.tableros)
                     .arg(a.correctas)
                     .arg(a.respondidas),
             esperado);
    QCOMPARE(a.sinRespuestas, sinRespuestas);
    // Its rows in the table, in the same order.
    const auto fila = std::find_if(r.filas.cbegin(), r.filas.cend(), [&](const auto &f) { return f.alumno == alumno; });
    // Each pupil plays one quiz here, so each has exactly one row. Its position must equal puesto:
    // the rows follow the same ranking as alumnos.
    QVERIFY(fila != r.filas.cend());
    QCOMPARE(fila->sinRespuestas, sinRespuestas);
    QCOMPARE(int(fila - r.filas.cbegin()), puesto);
}

// A pair missed by two pupils, one of them three times: three misses, two pupils.
void TstResumen::masFalladasPorAlumno()
{
    QTemporaryDir dir;
    // Ana misses Atila three times.
    QVERIFY(guardar(dir.filePath(s("a.csv")),
                    sesion({respuesta(s("2026-12-12T10:00:00-03:00"), s("Ana"), s("Atila"), false),
                            respuesta(s("2026-12-12T10:01:00-03:00"), s("Ana"), s("Atila"), false),
                            respuesta(s("2026-12-12T10:02:00-03:00"), s("Ana"), s("Atila"), false)})));
    // Beto misses Atila once and Nerón once.
    QVERIFY(guardar(dir.filePath(s("b.csv")),
                    sesion({respuesta(s("2026-12-12T10:00:00-03:00"), s("Beto"), s("Atila"), false),
                            respuesta(s("2026-12-12T10:01:00-03:00"), s("Beto"), s("Nerón"), false)})));
    LectorDeCarpeta lector;
    const ResumenDeClase r = resumir(lector.leer(dir.path()), {});
    QCOMPARE(r.fallos.size(), 1);
    const QList<ParFallado> &p = r.fallos[0].pares;
    QCOMPARE(p.size(), 2);
    QCOMPARE(p[0].termino, s("Atila"));
    // 3 + 1 misses of Atila, while alumnos counts distinct pupils: 2.
    QCOMPARE(p[0].veces, 4);
    QCOMPARE(p[0].alumnos, 2);
    // The expected definition is the one respuesta() set up for the term.
    QCOMPARE(p[0].esperada, s("def. Atila"));
    // Nerón: one miss by one pupil.
    QCOMPARE(p[1].veces, 1);
    QCOMPARE(p[1].alumnos, 1);
}

// A list changed after it was played: the same title, another fingerprint.
void TstResumen::versiones_data()
{
    QTest::addColumn<QString>("primera");
    QTest::addColumn<QString>("segunda");
    QTest::addColumn<QStringList>("nombres");
    // Answers on different days: the date alone tells the two versions apart.
    QTest::newRow("días distintos") << s("2026-12-12T10:00:00-03:00") << s("2026-12-13T09:00:00-03:00")
                                    << QStringList {s("Célula y sus partes — versión del 12/12/2026"),
                                                    s("Célula y sus partes — versión del 13/12/2026")};
    // Same day: the time of day is added.
    QTest::newRow("el mismo día") << s("2026-12-12T10:00:00-03:00") << s("2026-12-12T11:30:00-03:00")
                                  << QStringList {s("Célula y sus partes — versión del 12/12/2026 10:00:00"),
                                                  s("Célula y sus partes — versión del 12/12/2026 11:30:00")};
    // Same second: even the times are equal, so the second name gets " (2)".
    QTest::newRow("el mismo segundo") << s("2026-12-12T10:00:00-03:00") << s("2026-12-12T10:00:00-03:00")
                                      << QStringList {s("Célula y sus partes — versión del 12/12/2026 10:00:00"),
                                                      s("Célula y sus partes — versión del 12/12/2026 10:00:00 (2)")};
}

void TstResumen::versiones()
{
    QFETCH(QString, primera);
    QFETCH(QString, segunda);
    QFETCH(QStringList, nombres);
    QTemporaryDir dir;
    // Same pupil, term and title; only b's fingerprint differs, and that makes two quizzes.
    Linea a = respuesta(primera, s("Ana"), s("núcleo"), false);
    Linea b = respuesta(segunda, s("Ana"), s("núcleo"), false);
    b.huella = QStringLiteral("00bb");
    QVERIFY(guardar(dir.filePath(s("a.csv")), sesion({a})));
    QVERIFY(guardar(dir.filePath(s("b.csv")), sesion({b})));
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    QStringList vistos;
    // The binding named clave hides the helper of the same name inside this loop; only the name is
    // used.
    for (const auto &[clave, nombre] : cuestionariosDe(c))
        vistos << nombre;
    QCOMPARE(vistos, nombres);
    // Rows and groups of «Más falladas» as far apart as the filter's entries.
    const ResumenDeClase r = resumir(c, {});
    QCOMPARE(r.filas.size(), 2);
    // Compared as sets: both rows are Ana's, with one wrong answer each, and the test does not fix
    // which row comes first.
    QCOMPARE(QSet<QString>({r.filas[0].cuestionario, r.filas[1].cuestionario}), QSet<QString>(nombres.cbegin(), nombres.cend()));
    QCOMPARE(r.fallos.size(), 2);
    // The «Más falladas» groups follow the order of cuestionariosDe.
    QCOMPARE(r.fallos[0].cuestionario, nombres[0]);
    QCOMPARE(r.fallos[1].cuestionario, nombres[1]);
}

// Whatever the terms and definitions hold, each ticked term comes back with its own
// accepted definitions, through the file and the reader.
void TstResumen::campoEstructurado_data()
{
    QTest::addColumn<QStringList>("terminos");
    QTest::addColumn<QList<QStringList>>("aceptan");
    // One term with one accepted definition.
    QTest::newRow("uno") << QStringList {s("Atila")} << QList<QStringList> {{s("Rey de los hunos")}};
    QTest::newRow("juntos") << QStringList {s("Aníbal"), s("Atila")}
                            << QList<QStringList> {{s("General cartaginés")}, {s("Rey de los hunos")}};
    // A repeated term keeps its position and its own accepted list; Nerón has none accepted.
    QTest::newRow("repetido") << QStringList {s("Atila"), s("Nerón"), s("Atila")}
                              << QList<QStringList> {{s("Rey"), s("Huno")}, {}, {s("Rey"), s("Huno")}};
    // Line breaks, both LF and CRLF, inside fields and at their edges.
    QTest::newRow("saltos de línea") << QStringList {s("dos\nrenglones"), s("con\r\nCR")}
                                     << QList<QStringList> {{s("a\nb")}, {s("c\n"), s("\nd")}};
    // CSV's own separator and quote characters inside terms and definitions.
    QTest::newRow("punto y coma y comillas") << QStringList {s("a;b"), s("\"\""), s("\";\"")}
                                             << QList<QStringList> {{s("\";")}, {s("x\"\"y")}, {s("[\"]")}};
    // An answer with no ticked term.
    QTest::newRow("ninguno") << QStringList {} << QList<QStringList> {};
}

void TstResumen::campoEstructurado()
{
    QFETCH(QStringList, terminos);
    QFETCH(QList<QStringList>, aceptan);
    QTemporaryDir dir;
    // An empty term; terminos and aceptan then replace what respuesta() set.
    Linea l = respuesta(s("2026-12-12T10:00:00-03:00"), s("Ana"), QString(), false);
    l.terminos = terminos;
    l.aceptan = aceptan;
    // The same line twice: the second must still parse after a first whose fields hold line
    // breaks, quotes or semicolons.
    QVERIFY(guardar(dir.filePath(s("a.csv")), sesion({l, l})));
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    QCOMPARE(c.respuestas.size(), 2);
    for (const RespuestaLeida &r : c.respuestas) {
        const resultados::Marcados m = marcadosDe(c, r);
        // Every board sesion() writes has 9 pairs.
        QCOMPARE(m.pares, 9);
        // One marked entry per ticked term, in the order they were ticked.
        QCOMPARE(m.terminos.size(), terminos.size());
        for (qsizetype i = 0; i < terminos.size(); ++i) {
            QCOMPARE(m.terminos[i].termino, terminos[i]);
            QCOMPARE(m.terminos[i].aceptan, aceptan[i]);
        }
    }
}

// Files of the first layout: terms and definitions joined with line breaks.
void TstResumen::disposicionAnterior_data()
{
    // Raw bytes as the old layout stored them, with several values joined by \n.
    QTest::addColumn<QByteArray>("terminos");
    QTest::addColumn<QByteArray>("esperadas");
    QTest::addColumn<QStringList>("leidos"); // "term: def | def"
    QTest::newRow("solo") << QByteArray("Atila") << QByteArray("Rey de los hunos")
                          << QStringList {s("Atila: Rey de los hunos")};
    QTest::newRow("solo, dos definiciones") << QByteArray("Atila") << QByteArray("Rey\nHuno")
                                            << QStringList {s("Atila: Rey | Huno")};
    // The literal is split in two because a hex escape runs on through every following hex digit,
    // and the "b" and "a" of "bal" are hex digits.
    QTest::newRow("juntos") << QByteArray("An\xC3\xAD" "bal\nAtila") << QByteArray("General\nRey")
                            << QStringList {s("Aníbal: General"), s("Atila: Rey")};
    // Empty fields: nothing is read.
    QTest::newRow("ninguno") << QByteArray() << QByteArray() << QStringList {};
}

void TstResumen::disposicionAnterior()
{
    QFETCH(QByteArray, terminos);
    QFETCH(QByteArray, esperadas);
    QFETCH(QStringList, leidos);
    QTemporaryDir dir;
    // Starts from the current header and renames the two _json columns to the names of the first
    // layout.
    QByteArray cabecera = resultados::comienzo();
    cabecera.replace("terminos_json;esperadas_json", "terminos;esperadas");
    // Quotes a field without doubling inner quotes; the values here hold none.
    const auto campo = [](const QByteArray &t) -> QByteArray { return '"' + t + '"'; };
    QVERIFY(guardar(dir.filePath(s("viejo.csv")),
                    cabecera + "\"2026-03-09T10:16:00-03:00\";\"s1\";\"Ana\";\"pc1\";\"respuesta\";\"Historia\";1;\"T\";\"\";"
                            + campo(terminos) + ';' + campo(esperadas) + ";\"x\";\"incorrecta\";0;1\r\n"));
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    // The old layout must still be recognised, not counted as unreadable.
    QCOMPARE(c.ilegibles, 0);
    QCOMPARE(c.respuestas.size(), 1);
    QStringList vistos;
    // Each term is shown with its accepted definitions joined by " | ", so the split of each field
    // on \n can be compared.
    for (const resultados::Marcado &m : marcadosDe(c, c.respuestas[0]).terminos)
        vistos << m.termino + u": " + m.aceptan.join(QStringLiteral(" | "));
    QCOMPARE(vistos, leidos);
}

// Files by name, each one's lines in order, whatever order they were written in and
// whatever the hash of their paths.
void TstResumen::ordenDelLector()
{
    QTemporaryDir dir;
    QStringList nombres;
    // 17 and 40 share no factor, so (i * 17) % 40 visits each of 0..39 exactly once, out of order:
    // 00, 17, 34, 11 and so on.
    for (int i = 0; i < 40; ++i)
        nombres << QStringLiteral("%1.csv").arg((i * 17) % 40, 2, 10, QChar(u'0')); // written out of order
    // std::as_const keeps the range-for from detaching the QStringList.
    for (const QString &n : std::as_const(nombres)) {
        QList<Linea> lineas;
        for (int j = 0; j < 3; ++j)
            lineas << respuesta(s("2026-12-12T10:00:00-03:00"), s("Ana"), n + QString::number(j), true);
        QVERIFY(guardar(dir.filePath(n), sesion(lineas)));
    }
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    QStringList leidos, esperados;
    for (const RespuestaLeida &r : c.respuestas)
        leidos << marcadosDe(c, r).terminos.value(0).termino;
    nombres.sort();
    for (const QString &n : std::as_const(nombres))
        for (int j = 0; j < 3; ++j)
            esperados << n + QString::number(j);
    QCOMPARE(leidos, esperados);
}

// A file written anew to the same size, later: read again.
void TstResumen::reescritoDelMismoTamano()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(s("a.csv"));
    // One answer, with the term "uno".
    QVERIFY(guardar(ruta, sesion({respuesta(s("2026-12-12T10:00:00-03:00"), s("Ana"), s("uno"), true)})));
    LectorDeCarpeta lector;
    Clase c = lector.leer(dir.path());
    QCOMPARE(marcadosDe(c, c.respuestas.value(0)).terminos.value(0).termino, s("uno"));
    const qint64 tamano = QFileInfo(ruta).size();
    // Rewritten with "dos", which has the same length, so the file keeps its size.
    QVERIFY(guardar(ruta, sesion({respuesta(s("2026-12-12T10:00:00-03:00"), s("Ana"), s("dos"), true)})));
    QCOMPARE(QFileInfo(ruta).size(), tamano);
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Moves the modification time a minute ahead, so the rewrite differs from the first version by
    // time though not by size.
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    f.close();
    c = lector.leer(dir.path());
    // The file is parsed again, and the new term shows.
    QCOMPARE(lector.leidosUltimaVez(), 1);
    QCOMPARE(marcadosDe(c, c.respuestas.value(0)).terminos.value(0).termino, s("dos"));
}

// A pupil's answers from two machines, whose files' names do not follow the times.
void TstResumen::respuestasEnOrdenDeTiempo()
{
    QTemporaryDir dir;
    // a-pc2 is read first by name but holds the later times.
    QVERIFY(guardar(dir.filePath(s("a-pc2.csv")),
                    sesion({respuesta(s("2026-12-12T10:05:00-03:00"), s("Ana"), s("tres"), true),
                            respuesta(s("2026-12-12T10:07:00-03:00"), s("Ana"), s("cuatro"), true)})));
    // b-pc1 starts with an answer in UTC: 12:00 +00:00 is 09:00 at -03:00, before every answer of
    // a-pc2.
    QVERIFY(guardar(dir.filePath(s("b-pc1.csv")),
                    sesion({respuesta(s("2026-12-12T12:00:00+00:00"), s("Ana"), s("uno"), true),
                            respuesta(s("2026-12-12T10:06:00-03:00"), s("Ana"), s("dos"), true)})));
    LectorDeCarpeta lector;
    const Clase c = lector.leer(dir.path());
    QStringList orden;
    // respuestasDe orders by time across files: uno at 09:00, tres at 10:05, dos at 10:06, cuatro
    // at 10:07.
    for (const RespuestaLeida &r : respuestasDe(c, s("Ana"), {}))
        orden << marcadosDe(c, r).terminos.value(0).termino;
    // 12:00 UTC is 09:00 in Buenos Aires: first.
    QCOMPARE(orden, (QStringList {s("uno"), s("tres"), s("dos"), s("cuatro")}));
}

// No GUI application object is needed for these checks.
QTEST_GUILESS_MAIN(TstResumen)
#include "tst_resumen.moc"
