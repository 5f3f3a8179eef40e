// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue: 94 quizzes in six categories, their indices, captions, menu order and
// pair counts.

#include "core/content/Catalogo.h"

#include "support/OrdenDeMenu.h"

#include <QtTest>

using namespace tavirindo;

// A data-driven test: each *_data slot feeds the rows of the slot with the same name.
class TstCatalogo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void categorias_data();
    void categorias();
    void indicesSinHuecos();
    void titulos_data();
    void titulos();
    void ordenDeMenu_data();
    void ordenDeMenu();
    void pares_data();
    void pares();
};

// primerK is the running total of the quizzes before each category: 1, 1+4 = 5, 5+22 = 27, 27+14 =
// 41, 41+13 = 54 and 54+31 = 85. The last quiz, 85+10−1, is 94. The title column carries each
// submenu's & accelerator.
void TstCatalogo::categorias_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("palabra");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("cuestionarios");
    QTest::addColumn<int>("primerK");
    // clang-format off
    QTest::newRow("Astronomía") << 0 << "Astronomía" << "&Astronomía" << 4 << 1;
    QTest::newRow("Geografía") << 1 << "Geografía" << "&Geografía" << 22 << 5;
    QTest::newRow("Historia") << 2 << "Historia" << "&Historia" << 14 << 27;
    QTest::newRow("Matemática") << 3 << "Matemática" << "&Matemática" << 13 << 41;
    QTest::newRow("Miscelánia") << 4 << "Miscelánia" << "Mis&celánias" << 31 << 54;
    QTest::newRow("Mitología") << 5 << "Mitología" << "M&itología" << 10 << 85;
    // clang-format on
}

void TstCatalogo::categorias()
{
    QFETCH(int, c);
    QFETCH(QString, palabra);
    QFETCH(QString, titulo);
    QFETCH(int, cuestionarios);
    QFETCH(int, primerK);

    QCOMPARE(catalogo::categorias().size(), size_t(6));
    const Categoria &cat = catalogo::categorias()[c];
    // Category positions are 1-based, while the index c is 0-based.
    QCOMPARE(cat.posicion, c + 1);
    QCOMPARE(QString::fromUtf8(cat.palabra), palabra);
    QCOMPARE(QString::fromUtf8(cat.tituloSubmenu), titulo);
    QCOMPARE(cat.cuestionarios, cuestionarios);

    const auto lista = catalogo::deCategoria(c);
    QCOMPARE(int(lista.size()), cuestionarios);
    // Inside a category, k runs on from primerK and numero counts from 1. Both lookups must return
    // the very object in the list (addresses are compared), so every lookup refers to one store.
    for (int i = 0; i < cuestionarios; ++i) {
        QCOMPARE(lista[i].k, primerK + i);
        QCOMPARE(lista[i].numero, i + 1);
        QCOMPARE(lista[i].categoria, c);
        QCOMPARE(&catalogo::cuestionario(c, i + 1), &lista[i]);
        QCOMPARE(&catalogo::cuestionario(primerK + i), &lista[i]);
    }
}

// The global index runs 1 to 94 in catalogue order. At the boundary, k 40 is Historia's last quiz
// (27+14−1) and k 41 is Matemática's first.
void TstCatalogo::indicesSinHuecos()
{
    QCOMPARE(int(catalogo::todos().size()), 94);
    int k = 0;
    for (const Cuestionario &q : catalogo::todos())
        QCOMPARE(q.k, ++k);
    QCOMPARE(catalogo::cuestionario(40).categoria, 2);
    QCOMPARE(catalogo::cuestionario(40).numero, 14);
    QCOMPARE(catalogo::cuestionario(41).categoria, 3);
    QCOMPARE(catalogo::cuestionario(41).numero, 1);
}

// The titles are sampled at the edges of categories, including the first and last k.
void TstCatalogo::titulos_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("titulo");
    // clang-format off
    QTest::newRow("Astronomía 1") << 1 << "Satélites de los planetas de nuestro sistema solar";
    QTest::newRow("Geografía 7") << 11 << "Capitales de los países del mundo VII";
    QTest::newRow("Historia 1") << 27 << "Personajes de la historia I";
    QTest::newRow("Matemática 13") << 53 << "Potencias II";
    QTest::newRow("Miscelánia 28") << 81 << "Emoticones I";
    QTest::newRow("Miscelánia 1") << 54 << "Grandes invenciones y descubrimientos I";
    QTest::newRow("Mitología 7") << 91 << "Dioses de la mitología germánica y escandinava";
    QTest::newRow("Mitología 10") << 94 << "Dioses de la mitología sumeria";
    // clang-format on
}

void TstCatalogo::titulos()
{
    QFETCH(int, k);
    QTEST(catalogo::cuestionario(k).textoTitulo(), "titulo");
}

// The rows come from a shared helper, which must give the columns c and numeros.
void TstCatalogo::ordenDeMenu_data() { prueba::filasDeOrdenDeMenu(); }

void TstCatalogo::ordenDeMenu()
{
    QFETCH(int, c);
    QFETCH(QList<int>, numeros);
    // Walking the menu order, posicionMenu must count 1, 2, 3 and so on, and the numbers seen must
    // equal the expected list in the same order.
    QList<int> vistos;
    int posicion = 0;
    for (const Cuestionario *q : catalogo::enOrdenDeMenu(c)) {
        vistos << q->numero;
        QCOMPARE(q->posicionMenu, ++posicion);
    }
    QCOMPARE(vistos, numeros);
}

// These are the 21 quizzes with a pair count other than ten: 8 named ones plus all 13 Matemática
// quizzes, k 41 to 53, shown as numbers 1 to 13.
void TstCatalogo::pares_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("pares");
    QTest::newRow("Mitología 6") << 90 << 4;
    QTest::newRow("Mitología 9") << 93 << 6;
    QTest::newRow("Mitología 8") << 92 << 8;
    QTest::newRow("Astronomía 1") << 1 << 9;
    QTest::newRow("Miscelánia 31") << 84 << 9;
    QTest::newRow("Mitología 10") << 94 << 9;
    QTest::newRow("Mitología 2") << 86 << 11;
    QTest::newRow("Mitología 4") << 88 << 11;
    for (int k = 41; k <= 53; ++k)
        QTest::addRow("Matemática %d", k - 40) << k << 11;
}

void TstCatalogo::pares()
{
    QFETCH(int, k);
    QTEST(catalogo::cuestionario(k).pares, "pares");
    // Every quiz not listed has ten pairs.
    int conDiez = 0;
    for (const Cuestionario &q : catalogo::todos())
        conDiez += q.pares == 10;
    // 94 − 21 = 73. Since no row above lists ten, this count proves the rows are all of the
    // exceptions. The same count is checked again on every row.
    QCOMPARE(conDiez, 94 - 21);
}

// The test runs without an application object.
QTEST_APPLESS_MAIN(TstCatalogo)
#include "tst_catalogo.moc"
