// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue: 94 quizzes in six categories, their indices, names, captions,
// menu order and pair counts.

#include "core/content/Catalogo.h"

#include "support/OrdenDeMenu.h"

#include <QtTest>

using namespace tavirindo;

class TstCatalogo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void categorias_data();
    void categorias();
    void indicesSinHuecos();
    void nombres_data();
    void nombres();
    void ordenDeMenu_data();
    void ordenDeMenu();
    void pares_data();
    void pares();
};

void TstCatalogo::categorias_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("palabra");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("tituloSelector");
    QTest::addColumn<uint>("color");
    QTest::addColumn<int>("cuestionarios");
    QTest::addColumn<int>("primerK");
    // clang-format off
    QTest::newRow("Astronomía") << 0 << "Astronomía" << "&Astronomía" << "mnuCuestionariosAstronomía" << "frmMenú_Astronomía" << "Menú Astronomía" << 0x0021B1EFu << 4 << 1;
    QTest::newRow("Geografía") << 1 << "Geografía" << "&Geografía" << "mnuCuestionariosGeografía" << "frmMenú_Geografía" << "Menú Geografía" << 0x0000FF00u << 22 << 5;
    QTest::newRow("Historia") << 2 << "Historia" << "&Historia" << "mnuCuestionariosHistoria" << "frmMenú_Historia" << "Menú Historia" << 0x00DC41E0u << 14 << 27;
    QTest::newRow("Matemática") << 3 << "Matemática" << "&Matemática" << "mnuCuestionariosMatemática" << "frmMenú_Matemática" << "Menú Matemática" << 0x00E9A756u << 13 << 41;
    QTest::newRow("Miscelánia") << 4 << "Miscelánia" << "Mis&celánias" << "mnuCuestionariosMiscelánia" << "frmMenú_Miscelánias" << "Menú Miscelánias" << 0x0024E8C0u << 31 << 54;
    QTest::newRow("Mitología") << 5 << "Mitología" << "M&itología" << "mnuCuestionariosMitología" << "frmMenú_Mitología" << "Menú Mitología" << 0x00450CEFu << 10 << 85;
    // clang-format on
}

void TstCatalogo::categorias()
{
    QFETCH(int, c);
    QFETCH(QString, palabra);
    QFETCH(QString, titulo);
    QFETCH(QString, submenu);
    QFETCH(QString, selector);
    QFETCH(QString, tituloSelector);
    QFETCH(uint, color);
    QFETCH(int, cuestionarios);
    QFETCH(int, primerK);

    QCOMPARE(catalogo::categorias().size(), size_t(6));
    const Categoria &cat = catalogo::categorias()[c];
    QCOMPARE(cat.posicion, c + 1);
    QCOMPARE(QString::fromUtf8(cat.palabra), palabra);
    QCOMPARE(QString::fromUtf8(cat.tituloSubmenu), titulo);
    QCOMPARE(cat.nombreSubmenu(), submenu);
    QCOMPARE(cat.nombreSelector(), selector);
    QCOMPARE(cat.tituloSelector(), tituloSelector);
    QCOMPARE(uint(cat.color), color);
    QCOMPARE(cat.cuestionarios, cuestionarios);

    const auto lista = catalogo::deCategoria(c);
    QCOMPARE(int(lista.size()), cuestionarios);
    for (int i = 0; i < cuestionarios; ++i) {
        QCOMPARE(lista[i].k, primerK + i);
        QCOMPARE(lista[i].numero, i + 1);
        QCOMPARE(lista[i].categoria, c);
        QCOMPARE(&catalogo::cuestionario(c, i + 1), &lista[i]);
        QCOMPARE(&catalogo::cuestionario(primerK + i), &lista[i]);
    }
}

void TstCatalogo::indicesSinHuecos()
{
    QCOMPARE(int(catalogo::todos().size()), 94);
    int k = 0;
    for (const Cuestionario &q : catalogo::todos())
        QCOMPARE(q.k, ++k);
    QCOMPARE(catalogo::cuestionario(40).nombreVentana(), QStringLiteral("frmHistoria14"));
    QCOMPARE(catalogo::cuestionario(41).nombreVentana(), QStringLiteral("frmMatemática1"));
}

void TstCatalogo::nombres_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("titulo");
    // clang-format off
    QTest::newRow("Astronomía 1") << 1 << "frmAstronomía1" << "mnuCuestionariosAstronomíaAstronomía1" << "lblAstronomía1" << "Satélites de los planetas de nuestro sistema solar";
    QTest::newRow("Geografía 7") << 11 << "frmGeografía7" << "mnuCuestionariosGeografíaGeografía7" << "lblGeografía7" << "Capitales de los países del mundo VII";
    QTest::newRow("Historia 1") << 27 << "frmHistoria1" << "mnuCuestionariosHistoriaHistoria1" << "lblHistoria1" << "Personajes de la historia I";
    QTest::newRow("Matemática 13") << 53 << "frmMatemática13" << "mnuCuestionariosMatemáticaMatemática13" << "lblMatemática13" << "Potencias II";
    QTest::newRow("Miscelánia plural in the item") << 81 << "frmMiscelánia28" << "mnuCuestionariosMiscelániasMiscelánia28" << "lblMiscelánia28" << "Emoticones I";
    QTest::newRow("Miscelánia 1") << 54 << "frmMiscelánia1" << "mnuCuestionariosMiscelániasMiscelánia1" << "lblMiscelánia1" << "Grandes invenciones y descubrimientos I";
    QTest::newRow("Mitología 7") << 91 << "frmMitología7" << "mnuCuestionariosMitologíaMitología7" << "lblMitología7" << "Dioses de la mitología germánica y escandinava";
    QTest::newRow("Mitología 10") << 94 << "frmMitología10" << "mnuCuestionariosMitologíaMitología10" << "lblMitología10" << "Dioses de la mitología sumeria";
    // clang-format on
}

void TstCatalogo::nombres()
{
    QFETCH(int, k);
    const Cuestionario &q = catalogo::cuestionario(k);
    QTEST(q.nombreVentana(), "ventana");
    QTEST(q.nombreItem(), "item");
    QTEST(q.nombreEtiqueta(), "etiqueta");
    QTEST(q.textoTitulo(), "titulo");
}

void TstCatalogo::ordenDeMenu_data() { prueba::filasDeOrdenDeMenu(); }

void TstCatalogo::ordenDeMenu()
{
    QFETCH(int, c);
    QFETCH(QList<int>, numeros);
    QList<int> vistos;
    int posicion = 0;
    for (const Cuestionario *q : catalogo::enOrdenDeMenu(c)) {
        vistos << q->numero;
        QCOMPARE(q->posicionMenu, ++posicion);
    }
    QCOMPARE(vistos, numeros);
}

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
    QCOMPARE(conDiez, 94 - 21);
}

QTEST_APPLESS_MAIN(TstCatalogo)
#include "tst_catalogo.moc"
