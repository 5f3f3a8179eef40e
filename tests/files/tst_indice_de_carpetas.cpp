// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The index of the teacher's folders: a tree of subfolders with the lists in them, each
// with its title and boards or the message that explains it; a second scan reads only
// what is new or changed.

#include "Ayudas.h"
#include "core/files/IndiceDeCarpetas.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::pruebas;
using namespace Qt::StringLiterals;

namespace {

// Builds a list file whose first row is the header "Término;Definición", followed by n rows
// numbered from 1. For example, lista(4) gives five lines: the header, then "término 1;definición
// 1" through "término 4;definición 4". The tests expect the header to be left out of the pairs.
QByteArray lista(int n)
{
    QByteArray d = "Término;Definición\n";
    for (int i = 1; i <= n; ++i)
        d += "término " + QByteArray::number(i) + ";definición " + QByteArray::number(i) + '\n';
    return d;
}

// Flattens one level of the index into the names the tests compare. Subfolders come first, each
// with a trailing slash to tell them from files, then files, in the order the index stored them.
QStringList nombres(const CarpetaIndizada &c)
{
    QStringList r;
    for (const CarpetaIndizada &s : c.subcarpetas)
        r << s.nombre() + u'/';
    for (const ArchivoIndizado &a : c.archivos)
        r << a.nombre();
    return r;
}

// A new modification time, whatever the clock's resolution.
bool tocar(const QString &ruta, int segundos)
{
    // Qt sets a file time only on an open file. ReadWrite opens it without truncating, so the
    // content stays as written.
    QFile f(ruta);
    // Shifts the time from the file's current modification time by whole seconds. The new value
    // differs even where the file system keeps only seconds.
    return f.open(QIODevice::ReadWrite)
            && f.setFileTime(QFileInfo(ruta).lastModified().addSecs(segundos), QFileDevice::FileModificationTime);
}

} // namespace

// Each test function gets its own copy of the same folder tree, made by init(), and passes it to
// indizarCarpetas.
class TstIndiceDeCarpetas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void arbol();
    void carpetaQueNoExiste();
    void soloLoNuevo_data();
    void soloLoNuevo();
    void enlaceEnBucle();
    void cancelado();

private:
    // Held by pointer so that init() can replace it before every test function. Replacing it
    // deletes the previous directory and everything in it.
    std::unique_ptr<QTemporaryDir> tmp_;
    // The top folder handed to indizarCarpetas; every fixture path is built from it.
    QString raiz_;
};

// Runs before every test function, so each one starts from this tree. Five files are lists:
// planetas, Animales, roto, egipto and roma. notas.odt and léame.md are not, which is why arbol
// expects five reads.
void TstIndiceDeCarpetas::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    raiz_ = tmp_->filePath(QStringLiteral("cuestionarios"));
    // vacía/nada will hold only a markdown file, so vacía has no list anywhere inside and should
    // be missing from the index.
    QVERIFY(QDir().mkpath(raiz_ + u"/Historia/Antigua") && QDir().mkpath(raiz_ + u"/vacía/nada"));
    QVERIFY(escribir(raiz_ + u"/planetas.csv", lista(4)));
    QVERIFY(escribir(raiz_ + u"/Animales.csv", lista(23)));
    // A truncated KVTML document: it is counted as read, and is expected to stay in the index with
    // an error and no boards.
    QVERIFY(escribir(raiz_ + u"/roto.kvtml", "<kvtml><e><o>a</o>"));
    QVERIFY(escribir(raiz_ + u"/notas.odt", lista(4))); // not a list's extension
    QVERIFY(escribir(raiz_ + u"/Historia/Antigua/egipto.csv", lista(3)));
    QVERIFY(escribir(raiz_ + u"/Historia/roma.tsv", "Rómulo\tRemo\nCésar\tBruto\n"));
    QVERIFY(escribir(raiz_ + u"/vacía/nada/léame.md", "nada"));
}

// Folders first, then lists, each by name whatever the case; a folder without lists
// anywhere inside is left out; a list that cannot be read keeps its name and its message.
void TstIndiceDeCarpetas::arbol()
{
    int leidos = 0;
    // No previous index and no cancel callback, so every list is read. leidos receives the number
    // of files actually read.
    const IndiceDeCarpetas indice = indizarCarpetas({raiz_}, {}, {}, &leidos);
    QCOMPARE(leidos, 5);
    QCOMPARE(indice.carpetas.size(), 1);
    const CarpetaIndizada &c = indice.carpetas[0];
    QVERIFY(c.existe);
    // Animales comes before planetas despite its capital letter, so the order ignores case. vacía
    // is absent because no list lies beneath it.
    QCOMPARE(nombres(c), (QStringList {u"Historia/"_s, u"Animales.csv"_s, u"planetas.csv"_s, u"roto.kvtml"_s}));
    QCOMPARE(nombres(c.subcarpetas[0]), (QStringList {u"Antigua/"_s, u"roma.tsv"_s}));
    QCOMPARE(nombres(c.subcarpetas[0].subcarpetas[0]), QStringList {u"egipto.csv"_s});

    const ArchivoIndizado &animales = c.archivos[0];
    QCOMPARE(animales.titulo, u"Animales"_s);
    // 23 pairs give three boards named "(k de 3)", while the four pairs of planetas give a single
    // board named after the title.
    QCOMPARE(animales.tableros, (QStringList {u"Animales (1 de 3)"_s, u"Animales (2 de 3)"_s, u"Animales (3 de 3)"_s}));
    QVERIFY(animales.error.isEmpty());
    // The stored size matches the file on disk, one of the values a later scan can compare
    // against.
    QCOMPARE(animales.tamano, QFileInfo(raiz_ + u"/Animales.csv").size());
    QCOMPARE(c.archivos[1].tableros, QStringList {u"planetas"_s});
    const ArchivoIndizado &roto = c.archivos[2];
    QVERIFY(roto.tableros.isEmpty());
    // A list that could not be read takes its full file name, extension included, as its title.
    QCOMPARE(roto.titulo, u"roto.kvtml"_s);
    QVERIFY2(roto.error.contains(u"roto.kvtml"_s), qPrintable(roto.error));
}

void TstIndiceDeCarpetas::carpetaQueNoExiste()
{
    const QString otra = tmp_->filePath(QStringLiteral("no-existe"));
    // A missing folder stays in the index in the position it was given. It is flagged as not
    // existing, is empty, and keeps its path unchanged.
    const IndiceDeCarpetas indice = indizarCarpetas({otra, raiz_}, {});
    QCOMPARE(indice.carpetas.size(), 2);
    QVERIFY(!indice.carpetas[0].existe);
    QVERIFY(indice.carpetas[0].vacia());
    QCOMPARE(indice.carpetas[0].ruta, otra);
    QVERIFY(!indice.carpetas[1].vacia());
}

// A second scan over the first reads only the files that are not as they were.
void TstIndiceDeCarpetas::soloLoNuevo_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<int>("leidos");
    QTest::addColumn<QStringList>("tablerosDePlanetas");
    const QStringList antes {u"planetas"_s};
    // Nothing changed: nothing is reread, and the second index must equal the first.
    QTest::newRow("nothing") << "" << 0 << antes;
    // Replacing "término 1" with "término X" keeps the byte count, and tocar moves the time 5 s
    // ahead. Only the time can reveal the change, and the list still has four pairs, so it still
    // has one board.
    QTest::newRow("rewritten, same size, later time") << "reescribir" << 1 << QStringList {u"planetas"_s};
    // 12 pairs are expected to make two boards where 4 pairs made one.
    QTest::newRow("grown") << "agrandar" << 1 << QStringList {u"planetas (1 de 2)"_s, u"planetas (2 de 2)"_s};
    // Only the status-change time moves here; the content and size stay as they were.
    QTest::newRow("permissions changed") << "permisos" << 1 << antes;
    // Only nuevo.csv is read; planetas keeps its single board.
    QTest::newRow("a file added") << "agregar" << 1 << antes;
    // Nothing is read, yet roto.kvtml must disappear from the second index.
    QTest::newRow("a file removed") << "quitar" << 0 << antes;
}

void TstIndiceDeCarpetas::soloLoNuevo()
{
    QFETCH(QString, cambio);
    QFETCH(int, leidos);
    QFETCH(QStringList, tablerosDePlanetas);
    // This first index is passed as the previous one to the second scan.
    const IndiceDeCarpetas primero = indizarCarpetas({raiz_}, {});
    const QString planetas = raiz_ + u"/planetas.csv";
    if (cambio == u"reescribir") {
        QByteArray d = lista(4);
        d.replace("término 1", "término X");
        QVERIFY(escribir(planetas, d) && tocar(planetas, 5));
    } else if (cambio == u"agrandar") {
        QVERIFY(escribir(planetas, lista(12)));
    } else if (cambio == u"permisos") {
        // Past the tick of the file system's clock (a few milliseconds) that the first scan saw.
        const qint64 visto = primero.carpetas[0].archivos[1].cambiado.toMSecsSinceEpoch();
        while (QDateTime::currentMSecsSinceEpoch() <= visto + 20)
            QTest::qSleep(5);
        QFile f(planetas);
        // Dropping the write bit and then restoring it changes the metadata only. The file ends up
        // readable and writable by its owner.
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner));
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // If the status-change time still equals what the first scan saw, the change could not be
        // detected, so the row is skipped.
        if (QFileInfo(planetas).metadataChangeTime() == primero.carpetas[0].archivos[1].cambiado)
            QSKIP("this file system keeps no status-change time finer than the test's pace");
    } else if (cambio == u"agregar") {
        QVERIFY(escribir(raiz_ + u"/nuevo.csv", lista(5)));
    } else if (cambio == u"quitar") {
        QVERIFY(QFile::remove(raiz_ + u"/roto.kvtml"));
    }
    // Starts at -1, so the comparison fails if the scan never sets the count.
    int n = -1;
    const IndiceDeCarpetas segundo = indizarCarpetas({raiz_}, primero, {}, &n);
    QCOMPARE(n, leidos);
    // The two indexes are equal only in the row with no change.
    QCOMPARE(segundo == primero, cambio.isEmpty());
    const QList<ArchivoIndizado> &archivos = segundo.carpetas[0].archivos;
    // Found by path, not by position: in the "agregar" row nuevo.csv sorts between Animales and
    // planetas, so planetas moves to index 2.
    const auto it = std::find_if(archivos.cbegin(), archivos.cend(),
                                 [&](const ArchivoIndizado &a) { return a.ruta == planetas; });
    QVERIFY(it != archivos.cend());
    QCOMPARE(it->tableros, tablerosDePlanetas);
    // roto.kvtml stays in the index, error and all, in every row except the one that deletes it,
    // even though the second scan does not reread it.
    QCOMPARE(std::count_if(archivos.cbegin(), archivos.cend(),
                           [](const ArchivoIndizado &a) { return a.nombre() == u"roto.kvtml"; }),
             cambio == u"quitar" ? 0 : 1);
}

// A link back up the tree is followed once: the scan ends, and no folder is listed twice.
void TstIndiceDeCarpetas::enlaceEnBucle()
{
    // A symbolic link inside Antigua that points back to the root. Antigua must still list only
    // egipto.csv, so the link does not appear as a folder.
    QVERIFY(QFile::link(raiz_, raiz_ + u"/Historia/Antigua/arriba"));
    const IndiceDeCarpetas indice = indizarCarpetas({raiz_}, {});
    const CarpetaIndizada &antigua = indice.carpetas[0].subcarpetas[0].subcarpetas[0];
    QCOMPARE(nombres(antigua), QStringList {u"egipto.csv"_s});
}

void TstIndiceDeCarpetas::cancelado()
{
    int leidos = -1;
    // The cancel callback answers true from the start. No file is read, and the root still gets an
    // entry in the index, with nothing in it.
    const IndiceDeCarpetas indice = indizarCarpetas(
            {raiz_}, {}, [] { return true; }, &leidos);
    QCOMPARE(leidos, 0);
    QVERIFY(indice.carpetas[0].vacia());
}

QTEST_GUILESS_MAIN(TstIndiceDeCarpetas)
#include "tst_indice_de_carpetas.moc"
