// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A category's booklet in one PDF: each quiz on its page, in the order of the menu,
// then the keys gathered at the end, six to a page, down the left column first.

#include "Comprobar.h"
#include "Pdf.h"

#include "core/content/Catalogo.h"
#include "core/worksheet/HojaDe.h"
#include "ui/print/ExportarPdf.h"

#include <QtTest>

using namespace tavirindo;

class TstCuadernillo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void categoria_data();
    void categoria();

private:
    QTemporaryDir carpeta_;
};

void TstCuadernillo::initTestCase()
{
    if (!pdf::hayPoppler())
        QSKIP("Poppler's tools (Debian's poppler-utils) are not installed");
    QVERIFY(carpeta_.isValid());
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
}

void TstCuadernillo::categoria_data()
{
    QTest::addColumn<int>("categoria");
    QTest::addColumn<bool>("conRespuestas");
    QTest::addColumn<int>("paginasDeRespuestas");
    const auto categorias = catalogo::categorias();
    for (int i = 0; i < int(categorias.size()); ++i) {
        // Six keys to a page.
        const int n = categorias[i].cuestionarios;
        QTest::addRow("%s", categorias[i].plural) << i << true << (n + 5) / 6;
    }
    QTest::newRow("Historia without the key") << 2 << false << 0;
}

void TstCuadernillo::categoria()
{
    QFETCH(int, categoria);
    QFETCH(bool, conRespuestas);
    QFETCH(int, paginasDeRespuestas);
    const QList<Hoja> hojas = hojasDeCategoria(categoria);
    const QString ruta = carpeta_.filePath(QStringLiteral("cuadernillo-%1-%2.pdf").arg(categoria).arg(conRespuestas));
    const std::optional<QString> error = exportarPdf(ruta, hojas, conRespuestas);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    const int n = int(hojas.size());
    QCOMPARE(pdf::paginas(ruta), n + paginasDeRespuestas);

    for (int i = 0; i < n; ++i) {
        const QStringList pagina = pdf::palabras(ruta, i + 1);
        QVERIFY2(pdf::buscar(pagina, pdf::separar(hojas.at(i).titulo)) >= 0, qPrintable(hojas.at(i).titulo));
        QVERIFY(!pagina.contains(QStringLiteral("Respuestas")));
        const QString hoja = comprobar::hoja(ruta, i + 1, i + 1, hojas.at(i));
        QVERIFY2(hoja.isEmpty(), qPrintable(hoja));
    }

    // On each key page, the left half holds three keys and the right half the next three.
    const QSizeF papel = pdf::tamano(ruta);
    const QRectF izquierda(0, 0, papel.width() / 2, papel.height());
    const QRectF derecha(papel.width() / 2, 0, papel.width() / 2, papel.height());
    for (int p = 0; p < paginasDeRespuestas; ++p) {
        const int pagina = n + p + 1;
        QCOMPARE(pdf::palabras(ruta, pagina).value(0), QStringLiteral("Respuestas"));
        for (int mitad = 0; mitad < 2; ++mitad) {
            QStringList palabras = pdf::palabras(ruta, pagina, mitad == 0 ? izquierda : derecha);
            for (int i = 6 * p + 3 * mitad; i < std::min(n, 6 * p + 3 * mitad + 3); ++i) {
                const QString enRespuestas = comprobar::respuestasEn(palabras, hojas.at(i));
                QVERIFY2(enRespuestas.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(pagina).arg(enRespuestas)));
                // The next key comes after this one.
                palabras = palabras.mid(pdf::buscar(palabras, pdf::separar(hojas.at(i).titulo)) + 1);
            }
        }
    }
}

QTEST_MAIN(TstCuadernillo)
#include "tst_cuadernillo.moc"
