// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's figures from a small hand-made folder: two pupils on three days, a file
// with a cut last line, one that is no results file.

#include "core/results/LecturaDeClase.h"
#include "core/results/Resumen.h"

#include <QtTest>

using namespace tavirindo;

namespace {

const QString kHistoria = QStringLiteral("Personajes de la historia I");
const QString kGeografia = QString::fromUtf8("Capitales de los países del mundo II");

QString s(const char *t) { return QString::fromUtf8(t); }

// "Ana · Personajes de la historia I · 2/10 · 1/3": pairs answered of the board's, then
// right answers of those given.
QStringList filas(const ResumenDeClase &r)
{
    QStringList l;
    for (const FilaDeClase &f : r.filas)
        l << QStringLiteral("%1 · %2 · %3/%4 · %5/%6")
                        .arg(f.alumno, f.cuestionario)
                        .arg(f.paresRespondidos)
                        .arg(f.pares)
                        .arg(f.correctas)
                        .arg(f.respondidas);
    return l;
}

quint32 clave(const Clase &c, const QString &titulo)
{
    for (const auto &[k, t] : cuestionariosDe(c))
        if (t == titulo)
            return k;
    return 0;
}

} // namespace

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

private:
    Clase clase_;
};

void TstResumen::initTestCase()
{
    LectorDeCarpeta lector;
    clase_ = lector.leer(QStringLiteral(TAVIRINDO_FIXTURES "/clase"));
    QCOMPARE(clase_.archivos, 4);
    QCOMPARE(clase_.ilegibles, 1);
    QCOMPARE(cuestionariosDe(clase_).size(), 2);
}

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
    QTest::newRow("geografía") << QDate() << QDate() << kGeografia
                               << QStringList {s("Ana · Capitales de los países del mundo II · 1/10 · 1/1")};
    QTest::newRow("ningún día") << QDate(2027, 1, 1) << QDate() << QString() << QStringList {};
}

void TstResumen::tabla()
{
    QFETCH(QDate, desde);
    QFETCH(QDate, hasta);
    QFETCH(QString, cuestionario);
    QFETCH(QStringList, esperadas);
    FiltroDeClase f {desde, hasta, cuestionario.isEmpty() ? 0 : clave(clase_, cuestionario)};
    const ResumenDeClase r = resumir(clase_, f);
    QCOMPARE(filas(r), esperadas);
    QCOMPARE(r.ilegibles, 1);
}

void TstResumen::porAlumno()
{
    const ResumenDeClase r = resumir(clase_, {});
    QCOMPARE(r.alumnos.size(), 2);
    QCOMPARE(r.alumnos[0].alumno, QStringLiteral("Beto"));
    QCOMPARE(r.alumnos[0].completado(), 20.0); // 2 of 10
    QCOMPARE(qRound(r.alumnos[0].porcentaje() * 10), 333); // 1 of 3
    QCOMPARE(r.alumnos[1].alumno, QStringLiteral("Ana"));
    QCOMPARE(r.alumnos[1].completado(), 15.0); // 3 of 20
    QCOMPARE(r.alumnos[1].porcentaje(), 50.0); // 2 of 4
    QCOMPARE(r.alumnos[1].tableros, 2);
    QCOMPARE(r.alumnos[1].terminados, 0);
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
    QCOMPARE(h.pares[0].veces, 4);
    QCOMPARE(h.pares[0].alumnos, 2); // Ana and Beto, whatever the times
    // "Último inca" twice (Ana, Beto), then the other two once each, alphabetically.
    const QList<QPair<QString, int>> elegidas {
            {s("Último inca"), 2}, {s("Emir de Córdoba"), 1}, {s("Rey de los hunos"), 1}};
    QCOMPARE(h.pares[0].elegidas, elegidas);
    // Aníbal was missed once, ticked together with Atila: each term's own definition.
    QCOMPARE(h.pares[1].termino, s("Aníbal"));
    QCOMPARE(h.pares[1].esperada, s("General cartaginés"));
    QCOMPARE(h.pares[1].veces, 1);
}

void TstResumen::respuestasDeUnAlumno()
{
    const std::vector<RespuestaLeida> ana = respuestasDe(clase_, QStringLiteral("Ana"), {});
    QStringList orden;
    for (const RespuestaLeida &r : ana)
        orden << clase_.texto(r.definicion);
    // Every answer of hers, sin término too, in the order given, across her two files.
    QCOMPARE(orden,
             (QStringList {s("General cartaginés"), s("Último inca"), s("Primer emperador"), s("Santiago"),
                           s("Rey de los hunos")}));
    QCOMPARE(diaDe(ana.back()), QDate(2026, 3, 11));
}

void TstResumen::tablaExportada()
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    FilaDeClase f;
    f.alumno = s("Ana \"la\"; 1");
    f.cuestionario = s("Personajes");
    f.pares = 9;
    f.paresRespondidos = 3;
    f.correctas = 1;
    f.respondidas = 3;
    QVERIFY(escribirTabla(b, {f}));
    QCOMPARE(b.data(),
             QByteArray("\xEF\xBB\xBF\"Alumno\";\"Cuestionario\";\"Pares respondidos\";\"Pares\";\"Completado\";"
                        "\"Correctas\";\"Respondidas\";\"Porcentaje\"\r\n"
                        "\"Ana \"\"la\"\"; 1\";\"Personajes\";3;9;33,3;1;3;33,3\r\n"));
}

void TstResumen::cacheLeeSoloLoCambiado()
{
    QTemporaryDir dir;
    const QDir fuente(QStringLiteral(TAVIRINDO_FIXTURES "/clase"));
    for (const QString &n : fuente.entryList(QDir::Files))
        QVERIFY(QFile::copy(fuente.filePath(n), dir.filePath(n)));
    LectorDeCarpeta lector;
    QCOMPARE(int(lector.leer(dir.path()).respuestas.size()), 8);
    QCOMPARE(lector.leidosUltimaVez(), 4);
    QCOMPARE(int(lector.leer(dir.path()).respuestas.size()), 8);
    QCOMPARE(lector.leidosUltimaVez(), 0);

    // Beto's cut line is finished: only his file is read again.
    const QString beto = dir.filePath(QStringLiteral("2026-03-10_090000_pc2_beto_bbbb.csv"));
    QFile f(beto);
    QVERIFY(f.open(QIODevice::Append));
    f.write("ecta\";2;4\r\n");
    f.close();
    Clase c = lector.leer(dir.path());
    QCOMPARE(lector.leidosUltimaVez(), 1);
    QCOMPARE(int(c.respuestas.size()), 9);
    QCOMPARE(filas(resumir(c, {})).first(), s("Beto · Personajes de la historia I · 2/10 · 2/4"));

    // A file taken away takes its answers with it.
    QVERIFY(QFile::remove(beto));
    c = lector.leer(dir.path());
    QCOMPARE(lector.leidosUltimaVez(), 0);
    QCOMPARE(int(c.respuestas.size()), 5);
}

// The view's reading keeps its last summary only while the folder and the filter stay.
void TstResumen::vistaSiempreAlDia()
{
    QTemporaryDir dir, vacia;
    const QDir fuente(QStringLiteral(TAVIRINDO_FIXTURES "/clase"));
    for (const QString &n : fuente.entryList(QDir::Files))
        QVERIFY(QFile::copy(fuente.filePath(n), dir.filePath(n)));
    LecturaDeClase lectura;
    const QStringList todas {s("Beto · Personajes de la historia I · 2/10 · 1/3"),
                             s("Ana · Capitales de los países del mundo II · 1/10 · 1/1"),
                             s("Ana · Personajes de la historia I · 2/10 · 1/3")};
    QCOMPARE(filas(lectura.leer(dir.path(), {}).resumen), todas);
    VistaDeClase v = lectura.leer(dir.path(), {});
    QCOMPARE(lectura.leidosUltimaVez(), 0);
    QCOMPARE(filas(v.resumen), todas);
    QCOMPARE(v.cuestionarios.size(), 2);

    // Another filter on the same answers.
    const FiltroDeClase soloGeografia {{}, {}, clave(v.clase, kGeografia)};
    QCOMPARE(filas(lectura.leer(dir.path(), soloGeografia).resumen), QStringList {todas[1]});
    QCOMPARE(filas(lectura.leer(dir.path(), {}).resumen), todas);

    // A file that changed, and one that went.
    QFile beto(dir.filePath(QStringLiteral("2026-03-10_090000_pc2_beto_bbbb.csv")));
    QVERIFY(beto.open(QIODevice::Append));
    QVERIFY(beto.write("ecta\";2;4\r\n") > 0);
    beto.close();
    QCOMPARE(filas(lectura.leer(dir.path(), {}).resumen).first(), s("Beto · Personajes de la historia I · 2/10 · 2/4"));
    QVERIFY(beto.remove());
    QCOMPARE(filas(lectura.leer(dir.path(), {}).resumen), todas.mid(1));

    // An empty folder after a full one: nothing of the last one's.
    v = lectura.leer(vacia.path(), {});
    QVERIFY(v.resumen.filas.isEmpty());
    QVERIFY(v.cuestionarios.isEmpty());
    QCOMPARE(v.clase.archivos, 0);
}

QTEST_GUILESS_MAIN(TstResumen)
#include "tst_resumen.moc"
