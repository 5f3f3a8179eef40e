// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The content records and the layout rule: checks that would catch a transcription
// fault without restating the tables, and the layout cases that stand out.

#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"

#include <QtTest>

using namespace tavirindo;

class TstContenido : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cadaTabla_data();
    void cadaTabla();
    void cifrasDeLasClaves();
    void disposicion_data();
    void disposicion();
    void anchosExcepcionales_data();
    void anchosExcepcionales();
    void fuentes_data();
    void fuentes();
    void definicionQueSenalaASuPersonaje_data();
    void definicionQueSenalaASuPersonaje();
};

namespace {
// The content fields are UTF-8 C strings, and this turns them into QString for comparing.
QString t(const char *s) { return QString::fromUtf8(s); }
} // namespace

// There is one row per catalogue quiz, named by category word and number. For example, k 32 is
// "Historia 6".
void TstContenido::cadaTabla_data()
{
    QTest::addColumn<int>("k");
    for (const Cuestionario &q : catalogo::todos())
        QTest::addRow("%s %d", q.cat().palabra, q.numero) << q.k;
}

// For every record: as many rows as the catalogue's pairs, every term accepted by
// some definition, no empty or padded text, every box inside the client area (but
// the one that is meant to stick out), no two boxes overlapping, the two boxes of a
// row at the same top.
void TstContenido::cadaTabla()
{
    // The content record must agree with the catalogue's number and pair count. Heights and tops,
    // when given, must have one entry per pair.
    QFETCH(int, k);
    const Cuestionario &q = catalogo::cuestionario(k);
    const ContenidoCuestionario &c = contenido(k);
    QCOMPARE(c.numero, q.numero);
    QCOMPARE(c.filas.size(), q.pares);
    QVERIFY(c.alturas.empty() || c.alturas.size() == q.pares);
    QVERIFY(c.tops.empty() || c.tops.size() == q.pares);

    // Term rows are 1-based. Every term must be accepted by at least one definition, though not
    // necessarily the one on its own row.
    for (int r = 1; r <= q.pares; ++r) {
        bool aceptado = false;
        for (const Fila &f : c.filas)
            aceptado |= f.acepta.acepta(r);
        QVERIFY2(aceptado, qPrintable(QStringLiteral("term row %1 is accepted by no definition").arg(r)));
        const Fila &f = c.filas[r - 1];
        // acepta.filas is a bit mask. Shifting it right by the pair count must leave nothing, so
        // with 10 pairs only the low 10 bits can be set.
        QVERIFY(f.acepta.filas >> q.pares == 0); // no key beyond the last row
        // The term and the definition of a row both get the same text checks.
        for (const QString &texto : {t(f.termino), t(f.definicion)}) {
            QVERIFY2(!texto.isEmpty(), qPrintable(QStringLiteral("row %1 has an empty text").arg(r)));
            QCOMPARE(texto.trimmed(), texto);
            QVERIFY(!texto.contains(u'&') && !texto.contains(u'"') && !texto.contains(u'\n'));
        }
    }

    // disponer places one box for each term and one for each definition, in row order.
    const Disposicion d = disponer(c);
    QCOMPARE(int(d.terminos.size()), q.pares);
    QCOMPARE(int(d.definiciones.size()), q.pares);
    std::vector<RectTwips> todas;
    for (int i = 0; i < q.pares; ++i) {
        // The two boxes of a row share their top and their height, so a row reads as one line.
        QCOMPARE(d.terminos[i].top, d.definiciones[i].top);
        QCOMPARE(d.terminos[i].height, d.definiciones[i].height);
        todas.push_back(d.terminos[i]);
        todas.push_back(d.definiciones[i]);
    }
    for (const RectTwips &r : todas) {
        QVERIFY(r.width > 0 && r.height > 0 && r.left >= 0 && r.top >= 0);
        // The bottom limit is reached exactly by Historia 4's last row: 7560 + 855 = 8415.
        QVERIFY2(r.bottom() <= 8415, qPrintable(QStringLiteral("a box ends at %1").arg(r.bottom())));
        // The only box past the right edge is Historia 6's row-6 definition. It ends at exactly
        // 7455, 240 beyond the 7215 limit, which matches its width of 5175 against 4935 in the
        // widths rows below.
        const bool historia6Fila6 = k == 32 && r == d.definiciones[5];
        if (historia6Fila6)
            QCOMPARE(r.right(), 7455);
        else
            QVERIFY2(r.right() <= 7215, qPrintable(QStringLiteral("a box reaches %1").arg(r.right())));
    }
    // Each pair of boxes is compared once. The comparisons are strict, so boxes that only share an
    // edge do not count as overlapping.
    for (size_t i = 0; i < todas.size(); ++i)
        for (size_t j = i + 1; j < todas.size(); ++j) {
            const RectTwips &a = todas[i];
            const RectTwips &b = todas[j];
            const bool solapan = a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
            QVERIFY2(!solapan, qPrintable(QStringLiteral("boxes %1 and %2 overlap").arg(i).arg(j)));
        }
}

// These are totals over the whole catalogue. The popcount of a definition's mask is the number of
// terms it accepts.
void TstContenido::cifrasDeLasClaves()
{
    int definiciones = 0, uno = 0, varios = 0, ninguno = 0, casillas = 0;
    for (const Cuestionario &q : catalogo::todos()) {
        for (const Fila &f : contenido(q.k).filas) {
            ++definiciones;
            const int n = std::popcount(unsigned(f.acepta.filas));
            uno += n == 1;
            varios += n > 1;
            ninguno += n == 0;
        }
        casillas += 2 * contenido(q.k).filas.size();
    }
    // 940 = 73 × 10 + (4+6+8+9+9+9+11+11) + 13 × 11. The counts for one term, several terms and
    // none add up to it: 921 + 6 + 13 = 940. Each row has two boxes, so there are 1880.
    QCOMPARE(definiciones, 940);
    QCOMPARE(uno, 921);
    QCOMPARE(varios, 6);
    QCOMPARE(ninguno, 13);
    QCOMPARE(casillas, 1880);
}

// The rows give the term boxes' tops and heights. In Mitología 6, for example, the gap 1065 is
// 3120 − 1560 − 495. In Mitología 9, rows 1200 apart with height 495 leave 705 between them.
void TstContenido::disposicion_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("altos");
    QTest::newRow("Historia 4: tallest rows, last ends at 8415")
            << 30 << QList<int> {120, 720, 1320, 2160, 3000, 3480, 4920, 6120, 6720, 7560}
            << QList<int> {375, 375, 615, 615, 255, 1215, 975, 375, 615, 855};
    QTest::newRow("Mitología 6: given tops, gaps 1065, 1065, 1185")
            << 90 << QList<int> {1560, 3120, 4680, 6360} << QList<int> {495, 495, 495, 495};
    QTest::newRow("Mitología 9: six rows 705 apart")
            << 93 << QList<int> {960, 2160, 3360, 4560, 5760, 6960} << QList<int> {495, 495, 495, 495, 495, 495};
    QTest::newRow("Matemática 1: eleven rows from 360")
            << 41 << QList<int> {360, 1080, 1800, 2520, 3240, 3960, 4680, 5400, 6120, 6840, 7560}
            << QList<int>(11, 495);
}

// Only the term boxes are read here, because cadaTabla already requires each definition box to
// share its row's top and height.
void TstContenido::disposicion()
{
    QFETCH(int, k);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, altos);
    const Disposicion d = disponer(contenido(k));
    QList<int> vistosTops, vistosAltos;
    for (const RectTwips &r : d.terminos) {
        vistosTops << r.top;
        vistosAltos << r.height;
    }
    QCOMPARE(vistosTops, tops);
    QCOMPARE(vistosAltos, altos);
}

// These are the definition widths of the quizzes whose rows are not all one width. Every other
// quiz is left to the bounds in cadaTabla.
void TstContenido::anchosExcepcionales_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("anchos");
    QTest::newRow("Geografía 6: three widths")
            << 10 << QList<int> {1455, 1455, 1452, 1452, 1452, 1452, 1452, 1215, 1215, 1215};
    QTest::newRow("Historia 6: row 6 wider")
            << 32 << QList<int> {4935, 4935, 4935, 4935, 4935, 5175, 4935, 4935, 4935, 4935};
    QTest::newRow("Historia 14: row 9 narrower")
            << 40 << QList<int> {4815, 4815, 4815, 4815, 4815, 4815, 4815, 4815, 4695, 4815};
    QTest::newRow("Miscelánia 20: rows 9-10 wider")
            << 73 << QList<int> {3255, 3255, 3255, 3255, 3255, 3255, 3255, 3255, 3375, 3375};
    QTest::newRow("Mitología 7: rows 1-3 wider")
            << 91 << QList<int> {4335, 4335, 4335, 4215, 4215, 4215, 4215, 4215, 4215, 4215};
}

void TstContenido::anchosExcepcionales()
{
    QFETCH(int, k);
    QFETCH(QList<int>, anchos);
    QList<int> vistos;
    for (const RectTwips &r : disponer(contenido(k)).definiciones)
        vistos << r.width;
    QCOMPARE(vistos, anchos);
}

// Each font is written as "family size bold", with bold as 0 or 1. An empty string means no font
// is defined for that slot.
void TstContenido::fuentes_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("termino"); // "family size bold", empty = window standard
    QTest::addColumn<QString>("definicion");
    QTest::addColumn<QString>("ventana");
    QTest::newRow("Miscelánia 28") << 81 << 1 << "Courier New 15.75 1"
                                   << "MS Sans Serif 8.25 0"
                                   << "Courier New 8.25 0";
    QTest::newRow("Miscelánia 29 row 7") << 82 << 7 << "Courier New 14.25 1"
                                         << ""
                                         << "";
    QTest::newRow("Miscelánia 29 row 8") << 82 << 8 << "Tahoma 14.25 0"
                                         << ""
                                         << "";
    QTest::newRow("Miscelánia 29 row 10") << 82 << 10 << "Tahoma 14.25 0"
                                          << ""
                                          << "";
    QTest::newRow("Miscelánia 30") << 83 << 4 << "Courier New 15.75 1"
                                   << ""
                                   << "";
    QTest::newRow("Miscelánia 31") << 84 << 9 << "Courier New 15.75 1"
                                   << ""
                                   << "";
    QTest::newRow("Historia 1") << 27 << 1 << ""
                                << ""
                                << "";
}

void TstContenido::fuentes()
{
    QFETCH(int, k);
    QFETCH(int, fila);
    // An undefined font becomes an empty string, so it matches the empty cells in the rows.
    auto texto = [](const Fuente &f) {
        return f.definida() ? QStringLiteral("%1 %2 %3").arg(t(f.familia)).arg(f.puntos).arg(int(f.negrita))
                            : QString();
    };
    const ContenidoCuestionario &c = contenido(k);
    // The row's term font, its definition font and the window's font are compared in turn.
    // Miscelánia 28 row 1 has a bold Courier term and an MS Sans Serif definition in a Courier
    // window.
    QTEST(texto(fuenteTermino(c, fila)), "termino");
    QTEST(texto(fuenteDefinicion(c, fila)), "definicion");
    QTEST(texto(c.fuenteVentana), "ventana");
}

// numero is a Historia quiz number, since the test looks it up in category 2.
void TstContenido::definicionQueSenalaASuPersonaje_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("termino");
    QTest::addColumn<QStringList>("dice");
    QTest::addColumn<QStringList>("noDice");
    // Each line sets the figure apart from the others its words used to fit too.
    QTest::newRow("Suárez, not any president of the Transition")
            << 13 << "Adolfo, duque de Suárez" << QStringList {"condujo la Transición", "el primero elegido"}
            << QStringList {};
    QTest::newRow("Mariano Moreno, not Juan José Paso")
            << 9 << "Mariano Moreno" << QStringList {"Primera Junta", "fundador de la Gazeta de Buenos Ayres"}
            << QStringList {};
    // Named revolutions written as the other texts write them.
    QTest::newRow("Porfirio Díaz: the Mexican Revolution")
            << 3 << "Porfirio Díaz" << QStringList {"la Revolución mexicana"} << QStringList {"revolución de 1910"};
    // The title does not say its own name twice, nor trail its place after a comma.
    QTest::newRow("Guillermo I: first German emperor")
            << 5 << "Guillermo I de Alemania" << QStringList {"primer emperador alemán en el palacio de Versalles"}
            << QStringList {"Imperio alemán", ", en el palacio"};
}

// The definition that accepts a figure says what is that figure's alone.
void TstContenido::definicionQueSenalaASuPersonaje()
{
    QFETCH(int, numero);
    QFETCH(QString, termino);
    QFETCH(QStringList, dice);
    QFETCH(QStringList, noDice);
    // Category 2 is Historia, by the catalogue's order.
    const ContenidoCuestionario &c = contenido(catalogo::cuestionario(2, numero).k);
    // The term is found by its exact text. If it is missing, fila stays 0 and the check fails,
    // showing the term.
    int fila = 0;
    for (int r = 1; r <= c.filas.size() && !fila; ++r)
        if (t(c.filas[r - 1].termino) == termino)
            fila = r;
    QVERIFY2(fila, qPrintable(termino));
    // Exactly one definition must accept the figure. The dice and noDice phrases are then searched
    // in that one definition's text.
    QStringList definiciones;
    for (const Fila &f : c.filas)
        if (f.acepta.acepta(fila))
            definiciones << t(f.definicion);
    QCOMPARE(definiciones.size(), 1);
    for (const QString &s : dice)
        QVERIFY2(definiciones[0].contains(s), qPrintable(definiciones[0]));
    for (const QString &s : noDice)
        QVERIFY2(!definiciones[0].contains(s), qPrintable(definiciones[0]));
}

// The test runs without an application object.
QTEST_APPLESS_MAIN(TstContenido)
#include "tst_contenido.moc"
