// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What goes on a worksheet, without painting it: letters, the key's words, and the
// sheets of the 94 quizzes and of a teacher's board held against their sources.

#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"
#include "core/files/Tableros.h"
#include "core/worksheet/HojaDe.h"

#include <QtTest>

using namespace tavirindo;

class TstHoja : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void letras_data();
    void letras();
    void respuestas_data();
    void respuestas();
    void cuestionario_data();
    void cuestionario();
    void casosConocidos_data();
    void casosConocidos();
    void tablero();
    void terminoRepetido();
    void categoria_data();
    void categoria();
};

// Letters run like spreadsheet columns with no zero digit: 26 single letters take 0 to 25 and 26 ×
// 26 = 676 doubles take 26 to 701, so 702 is the first index that needs three letters.
void TstHoja::letras_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("esperada");
    QTest::newRow("first") << 0 << QStringLiteral("a");
    QTest::newRow("second") << 1 << QStringLiteral("b");
    QTest::newRow("eleventh") << 10 << QStringLiteral("k");
    QTest::newRow("last single") << 25 << QStringLiteral("z");
    QTest::newRow("first double") << 26 << QStringLiteral("aa");
    QTest::newRow("second double") << 27 << QStringLiteral("ab");
    QTest::newRow("last double") << 701 << QStringLiteral("zz");
    QTest::newRow("first triple") << 702 << QStringLiteral("aaa");
}

void TstHoja::letras()
{
    QFETCH(int, i);
    QFETCH(QString, esperada);
    // Each row feeds a 0-based index to letra and expects the lowercase label that the table gives
    // for it.
    QCOMPARE(letra(i), esperada);
}

// Each row gives the 0-based terms one definition accepts; the answer lists them 1-based,
// ascending and comma-separated, so {9, 0, 3} reads "1, 4, 10", and an empty list, a decoy, reads
// as a dash.
void TstHoja::respuestas_data()
{
    QTest::addColumn<QList<int>>("acepta");
    QTest::addColumn<QString>("esperada");
    // Rows count from 0, the sheet numbers its terms from 1.
    QTest::newRow("one") << QList<int> {2} << QStringLiteral("3");
    QTest::newRow("two") << QList<int> {1, 6} << QStringLiteral("2, 7");
    QTest::newRow("given out of order") << QList<int> {9, 0, 3} << QStringLiteral("1, 4, 10");
    QTest::newRow("decoy") << QList<int> {} << QStringLiteral("—");
}

void TstHoja::respuestas()
{
    QFETCH(QList<int>, acepta);
    QFETCH(QString, esperada);
    // terminos stays empty, so each expected string comes from acepta alone.
    Hoja h;
    h.definiciones = {QStringLiteral("otra"), QStringLiteral("esta")};
    // Row 0 accepts term 0 whatever the data row, so the second check shows that filling row 1
    // leaves row 0's answer, "1", alone.
    h.acepta = {{0}, acepta};
    QCOMPARE(respuesta(h, 1), esperada);
    QCOMPARE(respuesta(h, 0), QStringLiteral("1"));
}

// One data row per quiz in the catalogue, named by its category's word and number, carrying the
// quiz's k.
void TstHoja::cuestionario_data()
{
    QTest::addColumn<int>("k");
    for (const Cuestionario &q : catalogo::todos())
        QTest::addRow("%s %d", q.cat().palabra, q.numero) << q.k;
}

// Every row of the record on the sheet, in row order, the key as the record's AceptadasEnTabla,
// every term accepted somewhere, and the record's fonts row by row.
void TstHoja::cuestionario()
{
    QFETCH(int, k);
    const Cuestionario &q = catalogo::cuestionario(k);
    const ContenidoCuestionario &c = contenido(k);
    const Hoja h = hojaDe(k);
    QCOMPARE(h.titulo, q.textoTitulo());
    QCOMPARE(h.terminos.size(), q.pares);
    QCOMPARE(h.definiciones.size(), q.pares);
    QCOMPARE(h.acepta.size(), q.pares);
    QSet<int> aceptados;
    for (int i = 0; i < q.pares; ++i) {
        const Fila &f = c.filas[i];
        QCOMPARE(h.terminos.at(i), QString::fromUtf8(f.termino));
        QCOMPARE(h.definiciones.at(i), QString::fromUtf8(f.definicion));
        // The record's acceptance is asked 1-based for all 16 places, also those past q.pares, so
        // a term the record leaves out must be absent from the sheet's 0-based list too.
        for (int t = 1; t <= 16; ++t)
            QVERIFY2(h.acepta.at(i).contains(t - 1) == f.acepta.acepta(t),
                     qPrintable(QStringLiteral("definition %1, term %2").arg(i + 1).arg(t)));
        // Every accepted index must name one of the sheet's terms; their union is gathered to show
        // below that no term is left unanswerable.
        for (const int t : h.acepta.at(i)) {
            QVERIFY(t >= 0 && t < q.pares);
            aceptados.insert(t);
        }
        // The content's font lookups count rows from 1, while fuenteDe takes the sheet's 0-based
        // row.
        const Fuente ft = fuenteTermino(c, i + 1);
        const FuenteDeHoja ht = fuenteDe(h.fuentesTerminos, i);
        QCOMPARE(ht.definida(), ft.definida());
        if (ft.definida())
            QCOMPARE(ht, (FuenteDeHoja {QString::fromUtf8(ft.familia), ft.puntos, ft.negrita}));
        const Fuente fd = fuenteDefinicion(c, i + 1);
        QCOMPARE(fuenteDe(h.fuentesDefiniciones, i).definida(), fd.definida());
        if (fd.definida())
            QCOMPARE(fuenteDe(h.fuentesDefiniciones, i).familia, QString::fromUtf8(fd.familia));
    }
    // All indices lie in [0, pares), so a union of pares distinct indices means every term is
    // accepted by at least one definition.
    QCOMPARE(aceptados.size(), q.pares);
}

// A few rows known by heart: several terms, a decoy, a row's own font.
void TstHoja::casosConocidos_data()
{
    // k picks a quiz as in cuestionario_data; the expected text of the definition shows that the
    // row is the intended one before its answer is checked.
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("definicion"); // 0-based
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("respuestaEsperada");
    // Definition 7 of quiz 41 reads "0" and accepts all eleven terms, so the answer lists 1 to 11.
    QTest::newRow("Matemática 1, zero takes every term")
            << 41 << 7 << QStringLiteral("0") << QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
    QTest::newRow("Matemática 1, a decoy") << 41 << 0 << QStringLiteral("4") << QStringLiteral("—");
    QTest::newRow("Astronomía 1, a decoy") << 1 << 7 << QStringLiteral("Baco") << QStringLiteral("—");
    QTest::newRow("Astronomía 1, two terms") << 1 << 4 << QStringLiteral("Ninguno") << QStringLiteral("1, 2");
    QTest::newRow("Miscelánia 28, one term") << 81 << 0 << QStringLiteral("Contento") << QStringLiteral("4");
    QTest::newRow("Miscelánia 29, one term") << 82 << 9 << QStringLiteral("Uso gafas") << QStringLiteral("2");
}

void TstHoja::casosConocidos()
{
    QFETCH(int, k);
    QFETCH(int, definicion);
    QFETCH(QString, texto);
    QFETCH(QString, respuestaEsperada);
    const Hoja h = hojaDe(k);
    QCOMPARE(h.definiciones.at(definicion), texto);
    QCOMPARE(respuesta(h, definicion), respuestaEsperada);
}

// A board from a list of five pairs, two of them with one definition: the terms in file
// order, the definitions as the board shuffled them, its 0-based rows as term numbers.
void TstHoja::tablero()
{
    // Paraná and Uruguay share "Argentina", so five pairs make four distinct definitions on one
    // board.
    ListaDePares lista;
    lista.titulo = QStringLiteral("Ríos");
    lista.pares = {{QStringLiteral("Paraná"), QStringLiteral("Argentina")},
                   {QStringLiteral("Amazonas"), QStringLiteral("Brasil")},
                   {QStringLiteral("Uruguay"), QStringLiteral("Argentina")},
                   {QStringLiteral("Orinoco"), QStringLiteral("Venezuela")},
                   {QStringLiteral("Bermejo"), QStringLiteral("Bolivia")}};
    const QList<TableroDeArchivo> tableros = tablerosDe(lista);
    QCOMPARE(tableros.size(), 1);
    const TableroDeArchivo &t = tableros.first();
    const Hoja h = hojaDe(t);
    QCOMPARE(h.titulo, QStringLiteral("Ríos"));
    QCOMPARE(h.terminos,
             (QStringList {QStringLiteral("Paraná"), QStringLiteral("Amazonas"), QStringLiteral("Uruguay"),
                           QStringLiteral("Orinoco"), QStringLiteral("Bermejo")}));
    QCOMPARE(h.definiciones, t.definiciones);
    QCOMPARE(h.definiciones.size(), 4);
    // The board's order of definitions is not fixed here, so each definition's answer is rebuilt
    // from the list: for "Argentina", pairs 0 and 2 give "1, 3".
    for (int j = 0; j < h.definiciones.size(); ++j) {
        QStringList esperada;
        for (int i = 0; i < lista.pares.size(); ++i)
            if (lista.pares.at(i).definicion == h.definiciones.at(j))
                esperada.append(QString::number(i + 1));
        QCOMPARE(respuesta(h, j), esperada.join(QStringLiteral(", ")));
    }
    // A board from a list carries no font rows, so both font lists must be empty.
    QVERIFY(h.fuentesTerminos.isEmpty() && h.fuentesDefiniciones.isEmpty());
}

// "Krone" twice: on paper as on the board, either number answers either definition.
void TstHoja::terminoRepetido()
{
    // The two "Krone" pairs sit at positions 1 and 3; the Euro pair between them keeps the
    // repeated terms apart.
    ListaDePares lista;
    lista.titulo = QStringLiteral("Monedas");
    lista.pares = {{QStringLiteral("Krone"), QStringLiteral("Suecia")},
                   {QStringLiteral("Euro"), QStringLiteral("España")},
                   {QStringLiteral("Krone"), QStringLiteral("Dinamarca")}};
    const Hoja h = hojaDe(tablerosDe(lista).constFirst());
    // indexOf finds each definition wherever the board put it; Suecia and Dinamarca both take
    // either Krone number, España only its own.
    QCOMPARE(respuesta(h, int(h.definiciones.indexOf(QStringLiteral("Suecia")))), QStringLiteral("1, 3"));
    QCOMPARE(respuesta(h, int(h.definiciones.indexOf(QStringLiteral("Dinamarca")))), QStringLiteral("1, 3"));
    QCOMPARE(respuesta(h, int(h.definiciones.indexOf(QStringLiteral("España")))), QStringLiteral("2"));
}

void TstHoja::categoria_data()
{
    // One data row per category index, named by the category's plural.
    QTest::addColumn<int>("categoria");
    const auto categorias = catalogo::categorias();
    for (int i = 0; i < int(categorias.size()); ++i)
        QTest::addRow("%s", categorias[i].plural) << i;
}

// A category's booklet: all its quizzes, in the order of its menu.
void TstHoja::categoria()
{
    QFETCH(int, categoria);
    // The booklet must hold as many sheets as the catalogue says the category has and as its menu
    // lists, and sheet i must match menu entry i by title and by terms built on their own.
    const QList<Hoja> hojas = hojasDeCategoria(categoria);
    const std::vector<const Cuestionario *> menu = catalogo::enOrdenDeMenu(categoria);
    QCOMPARE(hojas.size(), qsizetype(catalogo::categorias()[categoria].cuestionarios));
    QCOMPARE(hojas.size(), qsizetype(menu.size()));
    for (int i = 0; i < hojas.size(); ++i) {
        QCOMPARE(hojas.at(i).titulo, menu[i]->textoTitulo());
        QCOMPARE(hojas.at(i).terminos, hojaDe(menu[i]->k).terminos);
    }
}

// No painting happens here, so the test runs under a core application without a GUI.
QTEST_GUILESS_MAIN(TstHoja)
#include "tst_hoja.moc"
