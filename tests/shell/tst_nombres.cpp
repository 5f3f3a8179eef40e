// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names by which the windows, menus and labels of each category and quiz are found,
// and the colour and icon of each category.

#include "core/content/Catalogo.h"
#include "ui/base/Apariencia.h"
#include "ui/base/Nombres.h"

#include <QImage>
#include <QtTest>

using namespace tavirindo;

// Data-driven Qt test that checks, for every category and for a sample of quizzes, the names that
// the naming functions produce and the colour and icon that go with each category.
class TstNombres : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void categorias_data();
    void categorias();
    void cuestionarios_data();
    void cuestionarios();
};

// Each row pairs a category index with the submenu, picker window and picker title names expected
// for it, plus its colour.
void TstNombres::categorias_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("tituloSelector");
    QTest::addColumn<QColor>("color");
    // clang-format off
    QTest::newRow("Astronomía") << 0 << "mnuCuestionariosAstronomía" << "frmMenú_Astronomía" << "Menú Astronomía" << QColor(0xEF, 0xB1, 0x21);
    QTest::newRow("Geografía") << 1 << "mnuCuestionariosGeografía" << "frmMenú_Geografía" << "Menú Geografía" << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("Historia") << 2 << "mnuCuestionariosHistoria" << "frmMenú_Historia" << "Menú Historia" << QColor(0xE0, 0x41, 0xDC);
    QTest::newRow("Matemática") << 3 << "mnuCuestionariosMatemática" << "frmMenú_Matemática" << "Menú Matemática" << QColor(0x56, 0xA7, 0xE9);
    // The picker's name and title use the plural "Miscelánias", while the submenu keeps the
    // singular, so the two forms are checked separately.
    QTest::newRow("Miscelánia") << 4 << "mnuCuestionariosMiscelánia" << "frmMenú_Miscelánias" << "Menú Miscelánias" << QColor(0xC0, 0xE8, 0x24);
    QTest::newRow("Mitología") << 5 << "mnuCuestionariosMitología" << "frmMenú_Mitología" << "Menú Mitología" << QColor(0xEF, 0x0C, 0x45);
    // clang-format on
}

void TstNombres::categorias()
{
    QFETCH(int, c);
    // c indexes the catalogue's category list directly, so rows 0 to 5 must match the catalogue's
    // order.
    const Categoria &cat = catalogo::categorias()[c];
    QTEST(nombres::submenu(cat), "submenu");
    QTEST(nombres::selector(cat), "selector");
    QTEST(nombres::tituloSelector(cat), "tituloSelector");
    QTEST(colorDe(cat), "color");
    // The icon at both scales, each its own size.
    const QImage uno(iconoDe(cat) + u".png");
    const QImage dos(iconoDe(cat) + u"@2x.png");
    QVERIFY(!uno.isNull());
    // A null first image would make this size check meaningless, so the null check comes first;
    // the @2x file must be double in both dimensions, for example 16x16 against 32x32.
    QCOMPARE(dos.size(), uno.size() * 2);
}

void TstNombres::cuestionarios_data()
{
    // k is the quiz's number across the whole catalogue: Historia 1 is 27 and Historia 14 is 40,
    // so its 14 quizzes take consecutive numbers.
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("etiqueta");
    // clang-format off
    QTest::newRow("Astronomía 1") << 1 << "frmAstronomía1" << "mnuCuestionariosAstronomíaAstronomía1" << "lblAstronomía1";
    QTest::newRow("Geografía 7") << 11 << "frmGeografía7" << "mnuCuestionariosGeografíaGeografía7" << "lblGeografía7";
    QTest::newRow("Historia 1") << 27 << "frmHistoria1" << "mnuCuestionariosHistoriaHistoria1" << "lblHistoria1";
    QTest::newRow("Historia 14") << 40 << "frmHistoria14" << "mnuCuestionariosHistoriaHistoria14" << "lblHistoria14";
    QTest::newRow("Matemática 1") << 41 << "frmMatemática1" << "mnuCuestionariosMatemáticaMatemática1" << "lblMatemática1";
    QTest::newRow("Matemática 13") << 53 << "frmMatemática13" << "mnuCuestionariosMatemáticaMatemática13" << "lblMatemática13";
    // The menu item uses the plural category word, but the window and label names use the
    // singular.
    QTest::newRow("Miscelánia plural in the item") << 81 << "frmMiscelánia28" << "mnuCuestionariosMiscelániasMiscelánia28" << "lblMiscelánia28";
    QTest::newRow("Mitología 10") << 94 << "frmMitología10" << "mnuCuestionariosMitologíaMitología10" << "lblMitología10";
    // clang-format on
}

void TstNombres::cuestionarios()
{
    QFETCH(int, k);
    const Cuestionario &q = catalogo::cuestionario(k);
    QTEST(nombres::ventana(q), "ventana");
    QTEST(nombres::item(q), "item");
    QTEST(nombres::etiqueta(q), "etiqueta");
}

// The test runs under a core application without widgets, which is enough for names, colours and
// image files.
QTEST_GUILESS_MAIN(TstNombres)
#include "tst_nombres.moc"
