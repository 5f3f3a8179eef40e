// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving worksheets as PDF: the paper of the country, a clear message and no file when
// the place is wrong or the disk full, nothing left behind when cancelled, the progress
// window.

#include "Pdf.h"

#include "../support/DiscoPequeno.h"
#include "core/worksheet/HojaDe.h"
#include "ui/print/ExportarPdf.h"
#include "ui/print/Papel.h"
#include "ui/print/VentanaDeAvance.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <limits>

using namespace tavirindo;

// Each slot makes its own folders and files; cleanup() runs after every test function.
class TstExportar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void papel_data();
    void papel();
    void papelDelPdf_data();
    void papelDelPdf();
    void lugarInvalido_data();
    void lugarInvalido();
    void discoLleno_data();
    void discoLleno();
    void cancelada_data();
    void cancelada();
    void ventanaDeAvance();
    void conVentana();
    void cleanup();
};

// Restores the default locale that papelDelPdf changes, so the next test does not inherit it.
void TstExportar::cleanup() { QLocale::setDefault(QLocale::c()); }

// The first rows expect Letter, and the other locales, including C, expect A4.
void TstExportar::papel_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("esperado");
    // The sizes are kept as ints, the same form in which papel() compares tamanoDePapel's result.
    const int carta = QPageSize::Letter;
    const int a4 = QPageSize::A4;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << carta;
    QTest::newRow("es_US") << QLocale(QLocale::Spanish, QLocale::UnitedStates) << carta;
    QTest::newRow("en_CA") << QLocale(QLocale::English, QLocale::Canada) << carta;
    QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << carta;
    QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << carta;
    QTest::newRow("es_CO") << QLocale(QLocale::Spanish, QLocale::Colombia) << carta;
    QTest::newRow("es_CL") << QLocale(QLocale::Spanish, QLocale::Chile) << carta;
    QTest::newRow("es_VE") << QLocale(QLocale::Spanish, QLocale::Venezuela) << carta;
    QTest::newRow("es_CR") << QLocale(QLocale::Spanish, QLocale::CostaRica) << carta;
    QTest::newRow("es_GT") << QLocale(QLocale::Spanish, QLocale::Guatemala) << carta;
    QTest::newRow("es_PA") << QLocale(QLocale::Spanish, QLocale::Panama) << carta;
    QTest::newRow("es_PR") << QLocale(QLocale::Spanish, QLocale::PuertoRico) << carta;
    QTest::newRow("es_SV") << QLocale(QLocale::Spanish, QLocale::ElSalvador) << carta;
    QTest::newRow("es_NI") << QLocale(QLocale::Spanish, QLocale::Nicaragua) << carta;
    QTest::newRow("es_AR") << QLocale(QLocale::Spanish, QLocale::Argentina) << a4;
    QTest::newRow("es_UY") << QLocale(QLocale::Spanish, QLocale::Uruguay) << a4;
    QTest::newRow("es_PE") << QLocale(QLocale::Spanish, QLocale::Peru) << a4;
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << a4;
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << a4;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << a4;
    QTest::newRow("C") << QLocale::c() << a4;
}

void TstExportar::papel()
{
    QFETCH(QLocale, locale);
    QFETCH(int, esperado);
    QCOMPARE(int(tamanoDePapel(locale)), esperado);
}

void TstExportar::papelDelPdf_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSizeF>("puntos");
    QTest::newRow("es_MX, Letter") << QLocale(QLocale::Spanish, QLocale::Mexico) << QSizeF(612, 792);
    QTest::newRow("es_AR, A4") << QLocale(QLocale::Spanish, QLocale::Argentina) << QSizeF(595.3, 841.9);
}

// The exported file's paper follows the program's locale.
void TstExportar::papelDelPdf()
{
    if (!pdf::hayPoppler())
        QSKIP("Poppler's tools (Debian's poppler-utils) are not installed");
    QFETCH(QLocale, locale);
    QFETCH(QSizeF, puntos);
    // The program's default locale is what the export reads; cleanup() undoes this.
    QLocale::setDefault(locale);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("hoja.pdf"));
    // An empty optional means that the file was written.
    QVERIFY(!exportarPdf(ruta, {hojaDe(1)}, true));
    const QSizeF papel = pdf::tamano(ruta);
    // Within 1 pt on each side, as in tst_dialogos_impresion.
    QVERIFY2(qAbs(papel.width() - puntos.width()) < 1 && qAbs(papel.height() - puntos.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(papel.width()).arg(papel.height())));
}

void TstExportar::lugarInvalido_data()
{
    QTest::addColumn<QString>("relativa"); // to a folder holding a regular file "archivo"
    QTest::addColumn<QString>("motivo");
    // Tests run as root, who may write anywhere: a regular file stands for a folder
    // that cannot hold anything.
    QTest::newRow("a file as folder") << QStringLiteral("archivo/hoja.pdf") << QStringLiteral("no es una carpeta");
    QTest::newRow("no such folder") << QStringLiteral("falta/hoja.pdf") << QStringLiteral("no existe");
    // The target name is taken by the folder that lugarInvalido creates.
    QTest::newRow("a folder by that name") << QStringLiteral("carpeta.pdf") << QStringLiteral("ya existe una carpeta");
}

// A clear Spanish sentence that names the file, and no file nor leftover anywhere.
void TstExportar::lugarInvalido()
{
    QFETCH(QString, relativa);
    QFETCH(QString, motivo);
    QTemporaryDir carpeta;
    QDir dir(carpeta.path());
    QFile archivo(dir.filePath(QStringLiteral("archivo")));
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    QVERIFY(dir.mkdir(QStringLiteral("carpeta.pdf")));
    // Taken before the export, hidden entries included, so that any file left behind by the export
    // shows up in the comparison below.
    const QStringList antes = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const QString ruta = dir.filePath(relativa);
    const std::optional<QString> error = exportarPdf(ruta, hojasDeCategoria(0), true);
    QVERIFY(error);
    // The message names only the file, not its folder: "hoja.pdf" or "carpeta.pdf".
    QVERIFY2(error->startsWith(QStringLiteral("No se pudo guardar «%1»: ").arg(QFileInfo(ruta).fileName())),
             qPrintable(*error));
    QVERIFY2(error->contains(motivo), qPrintable(*error));
    // Nothing was added or removed, "archivo" is still empty and "carpeta.pdf" still holds
    // nothing.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), antes);
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("archivo"))).size(), 0);
    QVERIFY(QDir(dir.filePath(QStringLiteral("carpeta.pdf"))).isEmpty());
}

void TstExportar::discoLleno_data()
{
    QTest::addColumn<qint64>("faltan"); // how much less than the whole file is free
    // More than the whole file, so quedan becomes 0.
    QTest::newRow("full") << std::numeric_limits<qint64>::max();
    // Only the file's end does not fit: the bytes that wait in a write buffer till the end.
    QTest::newRow("all but its last kilobyte") << qint64(1024);
}

// On a real small disk that fills up, the older PDF stays whole and the message says the
// disk is full.
void TstExportar::discoLleno()
{
    QFETCH(qint64, faltan);
    prueba::DiscoPequeno disco(512 * 1024);
    // Skipped, with its reason, when the small disk could not be made ready.
    if (!disco.montado())
        QSKIP(qPrintable(QStringLiteral("no small disk for this test: %1").arg(disco.motivo())));
    QTemporaryDir aparte;
    // A first export in an ordinary folder measures how large the same file will be.
    QVERIFY(!exportarPdf(aparte.filePath(QStringLiteral("hojas.pdf")), hojasDeCategoria(0), true));
    const qint64 tamano = QFileInfo(aparte.filePath(QStringLiteral("hojas.pdf"))).size();
    // At least 16 KiB, so that leaving 1 KiB short still lets most of the file be written before
    // the disk runs out.
    QVERIFY(tamano > 16 * 1024);
    // Example: a 40000-byte file with faltan = 1024 gives quedan = 38976; when faltan exceeds the
    // size, 0 is used instead of a negative number.
    const qint64 quedan = faltan > tamano ? 0 : tamano - faltan;
    const QString ruta = disco.ruta(QStringLiteral("hojas.pdf"));
    // The older file is written before the disk is filled, so it already has its place when space
    // runs out.
    const QByteArray viejo("%PDF-1.4 un archivo anterior");
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(viejo), viejo.size());
    }
    // quedan is the free space to leave: faltan bytes less than the whole file.
    QVERIFY(disco.llenar(quedan));
    const std::optional<QString> error = exportarPdf(ruta, hojasDeCategoria(0), true);
    QVERIFY(error);
    // The message names the file and says that no space is left on the disk.
    QVERIFY2(error->startsWith(QStringLiteral("No se pudo guardar «hojas.pdf»: no queda espacio en el disco")),
             qPrintable(*error));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The older file must still hold exactly its old bytes.
    QCOMPARE(f.readAll(), viejo);
    // Only the older file and "relleno" may be on the disk: no partial or temporary file is left.
    QCOMPARE(QDir(QFileInfo(ruta).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             (QStringList {QStringLiteral("hojas.pdf"), QStringLiteral("relleno")}));
}

void TstExportar::cancelada_data()
{
    // paraEn is how many calls of avance answer "go on" before one answers "stop".
    QTest::addColumn<int>("paraEn"); // the call of avance that says stop
    QTest::addColumn<bool>("habiaArchivo");
    QTest::newRow("before the first sheet") << 0 << false;
    QTest::newRow("after two sheets") << 2 << false;
    QTest::newRow("at the end") << 4 << false;
    QTest::newRow("an older file kept") << 2 << true;
}

// Cancelled: no file, and an older one of that name as it was.
void TstExportar::cancelada()
{
    QFETCH(int, paraEn);
    QFETCH(bool, habiaArchivo);
    QTemporaryDir carpeta;
    QDir dir(carpeta.path());
    const QString ruta = dir.filePath(QStringLiteral("astronomía.pdf"));
    const QByteArray viejo("un archivo anterior");
    if (habiaArchivo) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(viejo);
    }
    const QList<Hoja> hojas = hojasDeCategoria(0);
    // The callback below expects total to be 4, so the category must have four sheets.
    QCOMPARE(hojas.size(), 4);
    int llamadas = 0;
    QList<int> hechas;
    // The callback records each h and returns true only for the first paraEn calls that report a
    // total of 4. Example: with paraEn = 2, calls 0 and 1 return true and call 2 returns false, so
    // hechas is {0, 1, 2}.
    const std::optional<QString> error = exportarPdf(ruta, hojas, true, [&](int h, int total) {
        hechas.append(h);
        return total == 4 && llamadas++ < paraEn;
    });
    // A cancelled export is not an error: no message comes back.
    QVERIFY(!error);
    // No call of avance comes after the one that said stop.
    QCOMPARE(hechas.size(), paraEn + 1);
    // avance is called with h counting up from 0 in steps of one.
    for (int i = 0; i < hechas.size(); ++i)
        QCOMPARE(hechas.at(i), i);
    if (habiaArchivo) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), viejo);
        // The older file is the folder's only entry: nothing of the cancelled export is left
        // beside it.
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
    } else {
        // Without an older file the folder stays completely empty.
        QVERIFY(dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

// Its words, its modality, and the stop it gives once "Cancelar" is pressed.
void TstExportar::ventanaDeAvance()
{
    QWidget padre;
    // The window is created for a maximum of 31, under padre, and is owned by the unique_ptr.
    const std::unique_ptr<QProgressDialog> ventana = crearVentanaDeAvance(&padre, 31);
    QCOMPARE(ventana->labelText(), QStringLiteral("Preparando las hojas…"));
    QCOMPARE(ventana->maximum(), 31);
    QCOMPARE(ventana->windowModality(), Qt::WindowModal);
    // The window may wait before it appears, but for no longer than one second.
    QVERIFY(ventana->minimumDuration() > 0 && ventana->minimumDuration() <= 1000);
    QStringList botones;
    for (const QAbstractButton *b : ventana->findChildren<QAbstractButton *>())
        botones.append(b->text());
    QCOMPARE(botones, QStringList {QStringLiteral("Cancelar")});
    // The Avance from avanceEn moves the window's value and answers true until the window is
    // cancelled.
    const Avance avance = avanceEn(*ventana);
    QVERIFY(avance(0, 31));
    QVERIFY(avance(5, 31));
    QCOMPARE(ventana->value(), 5);
    ventana->cancel();
    // Once cancelled, every later call answers false.
    QVERIFY(!avance(6, 31));
    QVERIFY(!avance(7, 31));
}

// Through the progress window: the file is written, the window gone with the work.
void TstExportar::conVentana()
{
    if (!pdf::hayPoppler())
        QSKIP("Poppler's tools (Debian's poppler-utils) are not installed");
    QWidget padre;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("mitología.pdf"));
    const QList<Hoja> hojas = hojasDeCategoria(5);
    // The overload with a parent widget shows the progress window; false leaves out the key, so
    // the file has one page per sheet.
    QVERIFY(!exportarPdf(&padre, ruta, hojas, false));
    QCOMPARE(pdf::paginas(ruta), int(hojas.size()));
    // findChildren searches recursively, so no progress window may remain anywhere under padre.
    QVERIFY(padre.findChildren<QProgressDialog *>().isEmpty());
}

QTEST_MAIN(TstExportar)
#include "tst_exportar.moc"
