// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two dialogs of printing, without a screen: the print dialog with its check box for
// the key, and "Imprimir categoría"; then printing to a PDF file as the print dialog
// leaves the printer set when the player picks a file.

#include "Comprobar.h"
#include "Pdf.h"

#include "core/worksheet/HojaDe.h"
#include "ui/print/DialogoCategoria.h"
#include "ui/print/Imprimir.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

using namespace tavirindo;

// The class holds no state; each test builds its own printer, dialog and files, and none of them
// is shown.
class TstDialogosImpresion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dialogoImprimir();
    void imprimirEnArchivo_data();
    void imprimirEnArchivo();
    void dialogoCategoria_data();
    void dialogoCategoria();
    void cancelarCategoria();
};

// The check box is found by its visible text. It must be the only one with that text, be the same
// one casillaRespuestas() exposes, start out checked, and one click must clear it.
void TstDialogosImpresion::dialogoImprimir()
{
    QPrinter impresora;
    DialogoImprimir dialogo(&impresora);
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Imprimir"));
    QList<QCheckBox *> casillas;
    for (QCheckBox *c : dialogo.findChildren<QCheckBox *>())
        if (c->text() == QStringLiteral("Incluir la hoja de respuestas"))
            casillas.append(c);
    QCOMPARE(casillas.size(), 1);
    QCOMPARE(casillas.first(), dialogo.casillaRespuestas());
    QVERIFY(dialogo.incluirRespuestas());
    casillas.first()->click();
    QVERIFY(!dialogo.incluirRespuestas());
}

void TstDialogosImpresion::imprimirEnArchivo_data()
{
    QTest::addColumn<bool>("conRespuestas");
    // The page size goes in as an int and is cast back to QPageSize::PageSizeId in
    // imprimirEnArchivo.
    QTest::addColumn<int>("papel");
    // The expected paper in points; A4's 595.276 × 841.89 fall within the 1 pt that the test
    // allows.
    QTest::addColumn<QSizeF>("puntos");
    QTest::addColumn<int>("desde"); // the dialog's "Pages from … to …"; 0: all
    QTest::addColumn<int>("hasta");
    // Example: {1, 2, 0} means the first sheet, the second sheet, then the key page.
    QTest::addColumn<QList<int>>("paginas"); // what each page printed is: a sheet (1-based), or 0 for the key
    // Two sheets, and their keys on one page.
    QTest::newRow("with the key, Letter")
            << true << int(QPageSize::Letter) << QSizeF(612, 792) << 0 << 0 << QList<int> {1, 2, 0};
    QTest::newRow("without, A4") << false << int(QPageSize::A4) << QSizeF(595.3, 841.9) << 0 << 0 << QList<int> {1, 2};
    QTest::newRow("with the key, Legal") << true << int(QPageSize::Legal) << QSizeF(612, 1008) << 0 << 0
                                         << QList<int> {1, 2, 0};
    // Pages 2 to 3 out of three leave the second sheet and the key: {2, 0}.
    QTest::newRow("pages 2 to 3") << true << int(QPageSize::A4) << QSizeF(595.3, 841.9) << 2 << 3 << QList<int> {2, 0};
    // Page 1 alone leaves only the first sheet, without the key page.
    QTest::newRow("page 1 to 1") << true << int(QPageSize::A4) << QSizeF(595.3, 841.9) << 1 << 1 << QList<int> {1};
}

// The printer's paper, not the locale's; the check box's choice; the dialog's pages.
void TstDialogosImpresion::imprimirEnArchivo()
{
    if (!pdf::hayPoppler())
        QSKIP("Poppler's tools (Debian's poppler-utils) are not installed");
    QFETCH(bool, conRespuestas);
    QFETCH(int, papel);
    QFETCH(QSizeF, puntos);
    QFETCH(int, desde);
    QFETCH(int, hasta);
    QFETCH(QList<int>, paginas);
    // Argentina's locale maps to A4 in tst_exportar's papel data, so the Letter and Legal rows
    // show that the printer's own paper size wins over the locale.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    QTemporaryDir carpeta;
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(carpeta.filePath(QStringLiteral("impresa.pdf")));
    impresora.setPageSize(QPageSize(QPageSize::PageSizeId(papel)));
    // With 0 the range stays at its default, and every page is expected.
    if (desde > 0) {
        impresora.setPrintRange(QPrinter::PageRange);
        impresora.setFromTo(desde, hasta);
    }
    const QList<Hoja> hojas {hojaDe(30), hojaDe(60)};
    // Passed as the parent for whatever imprimirEn opens; it is never shown.
    QWidget padre;
    // An empty optional means success; otherwise it holds the message that QVERIFY2 shows.
    const std::optional<QString> error = imprimirEn(impresora, hojas, conRespuestas, &padre);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    const QString ruta = impresora.outputFileName();
    QCOMPARE(pdf::paginas(ruta), paginas.size());
    const QSizeF leido = pdf::tamano(ruta);
    // A tolerance of 1 pt on each side absorbs the rounding of sizes such as A4's.
    QVERIFY2(qAbs(leido.width() - puntos.width()) < 1 && qAbs(leido.height() - puntos.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(leido.width()).arg(leido.height())));
    for (int p = 0; p < paginas.size(); ++p) {
        const QStringList palabras = pdf::palabras(ruta, p + 1);
        // The key page must begin with the word "Respuestas"; a sheet page must not contain it and
        // must pass comprobar::hoja on that single page.
        if (paginas.at(p) == 0) {
            QCOMPARE(palabras.value(0), QStringLiteral("Respuestas"));
        } else {
            const Hoja &h = hojas.at(paginas.at(p) - 1);
            QVERIFY(!palabras.contains(QStringLiteral("Respuestas")));
            const QString hoja = comprobar::hoja(ruta, p + 1, p + 1, h);
            QVERIFY2(hoja.isEmpty(), qPrintable(hoja));
        }
    }
}

// fila is the row that gets chosen. Rows 0 to 5 are the six categories and later rows are the
// files in the order given, so categoria or archivo holds the expected index and the other one -1.
// Example: with two files, row 7 gives archivo 1.
void TstDialogosImpresion::dialogoCategoria_data()
{
    QTest::addColumn<QStringList>("archivos");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("categoria");
    QTest::addColumn<int>("archivo");
    const QStringList dos {QStringLiteral("Ríos (1 de 2)"), QStringLiteral("Ríos (2 de 2)")};
    QTest::newRow("Astronomía") << QStringList {} << 0 << 0 << -1;
    QTest::newRow("Miscelánias") << QStringList {} << 4 << 4 << -1;
    QTest::newRow("Mitología, with files") << dos << 5 << 5 << -1;
    QTest::newRow("first file") << dos << 6 << -1 << 0;
    QTest::newRow("second file") << dos << 7 << -1 << 1;
}

// Built, chosen and accepted as a player would, without showing it.
void TstDialogosImpresion::dialogoCategoria()
{
    QFETCH(QStringList, archivos);
    QFETCH(int, fila);
    QFETCH(int, categoria);
    QFETCH(int, archivo);
    DialogoCategoria dialogo(archivos);
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Imprimir categoría"));
    QVERIFY(dialogo.isModal());
    QStringList filas;
    for (int i = 0; i < dialogo.lista()->count(); ++i)
        filas.append(dialogo.lista()->item(i)->text());
    const QStringList categorias {QStringLiteral("Astronomía"),  QStringLiteral("Geografía"),
                                  QStringLiteral("Historia"),    QStringLiteral("Matemática"),
                                  QStringLiteral("Miscelánias"), QStringLiteral("Mitología")};
    // The rows must be exactly the six categories in this order, followed by the given files.
    QCOMPARE(filas, categorias + archivos);
    QStringList botones;
    for (QAbstractButton *b : dialogo.findChild<QDialogButtonBox *>()->buttons())
        botones.append(b->text());
    // Sorted, so the order the style gives the buttons does not matter.
    botones.sort();
    QCOMPARE(botones, (QStringList {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));

    // Before any choice, eleccion() reports category 0.
    QCOMPARE(dialogo.eleccion().categoria, 0); // the first row, until another is chosen
    dialogo.elegir(fila);
    // The spy is created before the click so that it records the accepted signal.
    QSignalSpy aceptado(&dialogo, &QDialog::accepted);
    dialogo.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(aceptado.size(), 1);
    QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    QCOMPARE(dialogo.eleccion().categoria, categoria);
    QCOMPARE(dialogo.eleccion().archivo, archivo);
}

// A default-constructed dialog: even with row 3 chosen, Cancel must leave the result Rejected.
void TstDialogosImpresion::cancelarCategoria()
{
    DialogoCategoria dialogo;
    dialogo.elegir(3);
    dialogo.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialogo.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TstDialogosImpresion)
#include "tst_dialogos_impresion.moc"
