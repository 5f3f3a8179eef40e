// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Worksheets exported to PDF and read back with Poppler's tools: every term and
// definition, numbered and lettered, in order; the key; margins; fonts; long sheets
// that go on to more pages without breaking a row.

#include "Comprobar.h"
#include "Pdf.h"

#include "core/content/Catalogo.h"
#include "core/files/Tableros.h"
#include "core/worksheet/HojaDe.h"
#include "ui/print/ExportarPdf.h"

#include <QtTest>

using namespace tavirindo;

// Registering Hoja lets hojaLarga_data carry whole sheets as a column of test data.
Q_DECLARE_METATYPE(tavirindo::Hoja)

namespace {

// A margin of 15 mm in PDF points: 15 × 72 / 25.4 ≈ 42.52 pt, since a point is 1/72 inch.
constexpr double kMargenMinimoPt = 15 * 72 / 25.4;

// Long texts of distinct words, so that a word out of place is seen.
QString largo(const QString &raiz, int palabras)
{
    // For example, largo("ab", 3) gives "ab0 ab1 ab2", each word unique, so a dropped or moved
    // word changes the sequence read back.
    QStringList l;
    for (int i = 0; i < palabras; ++i)
        l.append(raiz + QString::number(i));
    return l.join(u' ');
}

} // namespace

// Each test exports sheets to a fresh PDF in a shared temporary folder, then reads its pages back
// as words through the pdf helpers and checks them with the comprobar helpers, which return an
// empty string on success.
class TstPdfHojas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cuestionario_data();
    void cuestionario();
    void sinRespuestas();
    void tablero();
    void hojaLarga_data();
    void hojaLarga();
    void fuentes_data();
    void fuentes();

private:
    // Returns the path of the written PDF, or an empty string when export failed, after printing
    // the reason.
    QString exportar(const QList<Hoja> &hojas, bool conRespuestas = true);
    QTemporaryDir carpeta_;
    // Counter that numbers the exported files, so that no export overwrites an earlier one within
    // the run.
    int archivos_ = 0;
};

void TstPdfHojas::initTestCase()
{
    // Skipping in initTestCase skips every test of the class, since none can read a PDF back
    // without these tools.
    if (!pdf::hayPoppler())
        QSKIP("Poppler's tools (Debian's poppler-utils) are not installed");
    QVERIFY(carpeta_.isValid());
    // The default locale is set before any export; the words checked below, such as "Nombre:",
    // "Fecha:" and "Respuestas", are Spanish.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
}

QString TstPdfHojas::exportar(const QList<Hoja> &hojas, bool conRespuestas)
{
    // The pre-increment names the files hoja-1.pdf, hoja-2.pdf and so on.
    const QString ruta = carpeta_.filePath(QStringLiteral("hoja-%1.pdf").arg(++archivos_));
    const std::optional<QString> error = exportarPdf(ruta, hojas, conRespuestas);
    if (error)
        qWarning("%s", qPrintable(*error));
    // On failure the caller gets an empty path, which its QVERIFY(!ruta.isEmpty()) turns into a
    // failed test after the warning.
    return error ? QString() : ruta;
}

void TstPdfHojas::cuestionario_data()
{
    QTest::addColumn<int>("k");
    for (const Cuestionario &q : catalogo::todos())
        QTest::addRow("%s %d", q.cat().palabra, q.numero) << q.k;
}

// One page for the sheet, one for its key.
void TstPdfHojas::cuestionario()
{
    QFETCH(int, k);
    const Hoja h = hojaDe(k);
    const QString ruta = exportar({h});
    QVERIFY(!ruta.isEmpty());
    QCOMPARE(pdf::paginas(ruta), 2);

    const QStringList primera = pdf::palabras(ruta, 1);
    // The title is searched as a run of consecutive words, since the extracted text comes back
    // word by word; on failure the page's words are printed.
    QVERIFY2(pdf::buscar(primera, pdf::separar(h.titulo)) >= 0, qPrintable(primera.join(u' ')));
    QVERIFY(primera.contains(QStringLiteral("Nombre:")));
    QVERIFY(primera.contains(QStringLiteral("Fecha:")));
    QVERIFY(!primera.contains(QStringLiteral("Respuestas")));
    // Checks every numbered term and lettered definition of h, in order, on pages 1 to 1.
    const QString hoja = comprobar::hoja(ruta, 1, 1, h);
    QVERIFY2(hoja.isEmpty(), qPrintable(hoja));

    const QStringList respuestas = pdf::palabras(ruta, 2);
    // The key's page must open with its caption, and its answers must match the sheet's acepta.
    QCOMPARE(respuestas.value(0), QStringLiteral("Respuestas"));
    const QString enRespuestas = comprobar::respuestasEn(respuestas, h);
    QVERIFY2(enRespuestas.isEmpty(), qPrintable(enRespuestas));

    const QString margenes = comprobar::dentroDeLosMargenes(ruta, kMargenMinimoPt);
    QVERIFY2(margenes.isEmpty(), qPrintable(margenes));
}

void TstPdfHojas::sinRespuestas()
{
    // Exporting with conRespuestas false must leave the key's page out entirely, so the PDF is one
    // page.
    const Hoja h = hojaDe(27);
    const QString ruta = exportar({h}, false);
    QVERIFY(!ruta.isEmpty());
    QCOMPARE(pdf::paginas(ruta), 1);
    QVERIFY(!pdf::palabras(ruta, 1).contains(QStringLiteral("Respuestas")));
    const QString hoja = comprobar::hoja(ruta, 1, 1, h);
    QVERIFY2(hoja.isEmpty(), qPrintable(hoja));
}

// A teacher's board: definitions in the board's order, one of them for two terms.
void TstPdfHojas::tablero()
{
    // Paraná and Uruguay share a definition, so the board has three definitions for four terms.
    ListaDePares lista;
    lista.titulo = QStringLiteral("Ríos de América");
    lista.pares = {{QStringLiteral("Paraná"), QStringLiteral("Desemboca en el Río de la Plata")},
                   {QStringLiteral("Amazonas"), QStringLiteral("El más caudaloso del mundo")},
                   {QStringLiteral("Uruguay"), QStringLiteral("Desemboca en el Río de la Plata")},
                   {QStringLiteral("Orinoco"), QStringLiteral("Cruza Venezuela")}};
    const Hoja h = hojaDe(tablerosDe(lista).first());
    QCOMPARE(h.definiciones.size(), 3);
    const QString ruta = exportar({h});
    QVERIFY(!ruta.isEmpty());
    QCOMPARE(pdf::paginas(ruta), 2);
    const QString hoja = comprobar::hoja(ruta, 1, 1, h);
    QVERIFY2(hoja.isEmpty(), qPrintable(hoja));
    const QStringList respuestas = pdf::palabras(ruta, 2);
    const QString enRespuestas = comprobar::respuestasEn(respuestas, h);
    QVERIFY2(enRespuestas.isEmpty(), qPrintable(enRespuestas));
    // The shared definition is answered by terms 1 and 3, and the text read back splits "1, 3"
    // into the words "1," and "3".
    QVERIFY(pdf::buscar(respuestas, {QStringLiteral("1,"), QStringLiteral("3")}) >= 0);
}

void TstPdfHojas::hojaLarga_data()
{
    QTest::addColumn<Hoja>("hoja");
    QTest::addColumn<bool>("variasPaginas");
    // Four sheets: ten rows with 60-word definitions, ten rows with 60-word terms, six long terms
    // against three definitions of which the first is a decoy, and thirty short rows.
    Hoja definiciones;
    definiciones.titulo = QStringLiteral("Definiciones largas");
    Hoja terminos;
    terminos.titulo = QStringLiteral("Términos largos");
    Hoja pocas;
    pocas.titulo = QStringLiteral("Menos definiciones que términos");
    Hoja muchas;
    muchas.titulo = QStringLiteral("Treinta filas");
    for (int i = 0; i < 10; ++i) {
        definiciones.terminos.append(QStringLiteral("término%1").arg(i));
        definiciones.definiciones.append(largo(QStringLiteral("def%1x").arg(i), 60));
        definiciones.acepta.append(QList<int> {i});
        terminos.terminos.append(largo(QStringLiteral("ter%1x").arg(i), 60));
        terminos.definiciones.append(QStringLiteral("definición%1").arg(i));
        terminos.acepta.append(QList<int> {i});
    }
    for (int i = 0; i < 6; ++i)
        pocas.terminos.append(largo(QStringLiteral("ter%1x").arg(i), 15));
    for (int j = 0; j < 3; ++j) {
        pocas.definiciones.append(largo(QStringLiteral("def%1x").arg(j), 40));
        pocas.acepta.append(j == 0 ? QList<int> {} : QList<int> {j - 1, j + 4});
    }
    for (int i = 0; i < 30; ++i) {
        muchas.terminos.append(QStringLiteral("t%1").arg(i));
        muchas.definiciones.append(QStringLiteral("d%1").arg(i));
        // Row i accepts term 29 − i, so the key runs backwards: definition 0 is answered by 30.
        muchas.acepta.append(QList<int> {29 - i});
    }
    QTest::newRow("long definitions") << definiciones << true;
    QTest::newRow("long terms") << terminos << true;
    QTest::newRow("fewer definitions than terms") << pocas << false;
    QTest::newRow("thirty rows") << muchas << true;
}

// A sheet longer than a page goes on to the next one, the caption again on top, and
// no row broken; its key follows, whole.
void TstPdfHojas::hojaLarga()
{
    QFETCH(Hoja, hoja);
    QFETCH(bool, variasPaginas);
    const QString ruta = exportar({hoja});
    QVERIFY(!ruta.isEmpty());
    const int paginas = pdf::paginas(ruta);
    // The key is one page: each page of the key holds six places.
    const int paginasDeHoja = paginas - 1;
    // Only the fewer-definitions sheet is expected to fit on one page.
    QCOMPARE(paginasDeHoja > 1, variasPaginas);
    // The last page of the sheet must not hold the key's caption, and the final page must start
    // with it, so no key spills into the sheet's pages.
    QVERIFY(!pdf::palabras(ruta, paginasDeHoja).contains(QStringLiteral("Respuestas")));
    QCOMPARE(pdf::palabras(ruta, paginas).value(0), QStringLiteral("Respuestas"));
    const QString enHoja = comprobar::hoja(ruta, 1, paginasDeHoja, hoja);
    QVERIFY2(enHoja.isEmpty(), qPrintable(enHoja));
    // Every sheet page after the first repeats the title followed by " (continuación)".
    for (int p = 2; p < paginas; ++p)
        QVERIFY(pdf::buscar(pdf::palabras(ruta, p), pdf::separar(hoja.titulo + QStringLiteral(" (continuación)")))
                >= 0);
    // A key longer than its place goes on in the next, under its caption again.
    QStringList respuestas = pdf::palabras(ruta, paginas);
    const QStringList otraVez = pdf::separar(hoja.titulo + QStringLiteral(" (continuación)"));
    // The continuation captions are cut out of the key's words, each occurrence in turn, so that
    // only the answers reach respuestasEn.
    for (qsizetype i; (i = pdf::buscar(respuestas, otraVez)) >= 0;)
        respuestas.remove(i, otraVez.size());
    const QString enRespuestas = comprobar::respuestasEn(respuestas, hoja);
    QVERIFY2(enRespuestas.isEmpty(), qPrintable(enRespuestas));
    const QString margenes = comprobar::dentroDeLosMargenes(ruta, kMargenMinimoPt);
    QVERIFY2(margenes.isEmpty(), qPrintable(margenes));
}

void TstPdfHojas::fuentes_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("monoespaciada");
    // Rows 81, 82 and 84 are the emoticon quizzes that ask for a fixed-width face; 27 asks for
    // none.
    QTest::newRow("Emoticones I") << 81 << true;
    QTest::newRow("Emoticones II") << 82 << true;
    QTest::newRow("Emoticones IV") << 84 << true;
    QTest::newRow("Personajes de la historia I") << 27 << false;
}

// Every font embedded; the emoticons in the fixed-width face their quiz asks for
// ("Courier New", or its substitute), the other quizzes in the standard face alone.
void TstPdfHojas::fuentes()
{
    QFETCH(int, k);
    QFETCH(bool, monoespaciada);
    const QString ruta = exportar({hojaDe(k)});
    QVERIFY(!ruta.isEmpty());
    const QList<pdf::FuentePdf> fuentes = pdf::fuentes(ruta);
    QVERIFY(!fuentes.isEmpty());
    bool hayMono = false;
    for (const pdf::FuentePdf &f : fuentes) {
        // Any font left unembedded fails the test with its name.
        QVERIFY2(f.incrustada, qPrintable(f.nombre));
        // A face counts as fixed-width when its name holds "Mono" or "Courier", so a substitute
        // for Courier New is accepted too.
        hayMono |= f.nombre.contains(QStringLiteral("Mono")) || f.nombre.contains(QStringLiteral("Courier"));
    }
    QCOMPARE(hayMono, monoespaciada);
}

// QTEST_MAIN builds the application object that QTest picks for the linked Qt modules, unlike the
// guiless main of the sheet tests.
QTEST_MAIN(TstPdfHojas)
#include "tst_pdf_hojas.moc"
