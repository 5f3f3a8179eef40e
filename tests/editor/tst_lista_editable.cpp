// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's list in the core: its checks and the words of its status, the one change
// every edit is made of, cells through the clipboard, file names from titles, what a
// file would lose if a list were saved over it, and the recovery copy.

#include "core/files/EscritorKvtml.h"
#include "core/files/ListaEditable.h"
#include "core/files/NombreDeArchivo.h"
#include "core/files/Pegado.h"
#include "core/files/Perdidas.h"
#include "core/files/Recuperacion.h"

#include "FilasDeTexto.h"
#include "support/Archivos.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavirindo;
using namespace tavirindo::prueba;
using prueba::filas;
using prueba::textos;

namespace {

// Builds n pairs with numbered texts, from t1/d1 up to tn/dn, so every term is distinct and every
// row is valid. Only the size of the list can then raise a problem. n of 0 gives an empty list,
// and the third member is 0 in every pair.
QList<Par> numeradas(int n)
{
    QList<Par> r;
    for (int i = 1; i <= n; ++i)
        r << Par {QStringLiteral("t%1").arg(i), QStringLiteral("d%1").arg(i), 0};
    return r;
}

} // namespace

// Each slot with a _data twin is run by QtTest once per row that the twin adds, and fetches that
// row's columns by name.
class TstListaEditable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comprobar_data();
    void comprobar();
    void limitesDeLaLista_data();
    void limitesDeLaLista();
    void resumen_data();
    void resumen();
    void reemplazar_data();
    void reemplazar();
    void celdasDeTexto_data();
    void celdasDeTexto();
    void copiarYPegarDevuelveLasCeldas();
    void nombreDeArchivo_data();
    void nombreDeArchivo();
    void loQueSePerderia_data();
    void loQueSePerderia();
    void copiaDeRecuperacion();
    void huerfanasSoloSinDueno();
    void celdasPropias();
    void copiaQueNoEsDeLaLista_data();
    void copiaQueNoEsDeLaLista();
    void huerfanasDeLaMasViejaALaMasNueva();
    void cerrojoVivoNoCaducaConElTiempo();
    void copiaSoloDeUnArchivoComun_data();
    void copiaSoloDeUnArchivoComun();
    void carpetaDeRecuperacionImposible_data();
    void carpetaDeRecuperacionImposible();
};

// Rows as typed -> the problems of each row, the pairs that play.
void TstListaEditable::comprobar_data()
{
    // One problem string per typed row, empty where the row is fine, so the list lines up with the
    // rows index by index.
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QStringList>("problemaDeFila");
    QTest::addColumn<QStringList>("pares");
    QTest::addColumn<bool>("jugable");

    // Empty rows yield no pair and no problem, and they still take a place in the problem list.
    QTest::addRow("empty rows ignored") << QStringList {"a=1", "", "b=2", ""} << QStringList {"", "", "", ""}
                                        << QStringList {"a=1", "b=2"} << true;
    // One bad row makes the whole list unplayable, even though two good pairs remain. Rows are
    // counted from 1 over the rows as typed, so "b=" in the second place is "Fila 2".
    QTest::addRow("no definition") << QStringList {"a=1", "b=", "c=3"}
                                   << QStringList {"", "Fila 2: falta la definición.", ""} << QStringList {"a=1", "c=3"}
                                   << false;
    QTest::addRow("no term") << QStringList {"=1", "b=2", "c=3"} << QStringList {"Fila 1: falta el término.", "", ""}
                             << QStringList {"b=2", "c=3"} << false;
    // A row of spaces around the separator counts as empty rather than as missing both sides.
    QTest::addRow("spaces only are empty")
            << QStringList {"  =  ", "a=1", "b=2"} << QStringList {"", "", ""} << QStringList {"a=1", "b=2"} << true;
    // Spaces and tabs around each side are trimmed before the pair is kept, so "  a \t= 1  "
    // becomes a=1.
    QTest::addRow("texts tidied") << QStringList {"  a \t= 1  ", "b=2"} << QStringList {"", ""}
                                  << QStringList {"a=1", "b=2"} << true;
    // The same term with two definitions is kept twice; repeats are not a problem.
    QTest::addRow("repeated term allowed") << QStringList {"Krone=Suecia", "Krone=Chequia"} << QStringList {"", ""}
                                           << QStringList {"Krone=Suecia", "Krone=Chequia"} << true;
    // The limit is inclusive: a side of exactly 500 characters passes.
    const QString quinientos(500, u'x');
    QTest::addRow("500 characters fit") << QStringList {quinientos + u"=1", u"b=" + quinientos} << QStringList {"", ""}
                                        << QStringList {quinientos + u"=1", u"b=" + quinientos} << true;
    // An overlong side still appears among the pairs; it only blocks play through its problem.
    QTest::addRow("501 in a term") << QStringList {quinientos + u"y=1", "b=2"}
                                   << QStringList {"Fila 1: el término tiene 501 caracteres, y el máximo es 500.", ""}
                                   << QStringList {quinientos + u"y=1", "b=2"} << false;
    // The extra "ñ" counts as one character, taking the definition from 500 to 501.
    QTest::addRow("501 in a definition")
            << QStringList {"a=1", u"b=" + quinientos + u"ñ"}
            << QStringList {"", "Fila 2: la definición tiene 501 caracteres, y el máximo es 500."}
            << QStringList {"a=1", u"b=" + quinientos + u"ñ"} << false;
}

// Checks the per-row problems, the pairs kept and the verdict, then that the row problems open the
// full problem list.
void TstListaEditable::comprobar()
{
    QFETCH(QStringList, filas);
    QFETCH(QStringList, problemaDeFila);
    QFETCH(QStringList, pares);
    QFETCH(bool, jugable);
    // The leading :: reaches the helper function, because QFETCH declared a local named filas that
    // hides it.
    const Comprobacion c = comprobarFilas(::filas(filas));
    QCOMPARE(c.problemaDeFila, problemaDeFila);
    QCOMPARE(textos(c.pares), pares);
    QCOMPARE(c.jugable, jugable);
    // Each row's problem is in the list of problems, in row order.
    QStringList deFilas;
    for (const QString &p : problemaDeFila)
        if (!p.isEmpty())
            deFilas << p;
    // Only the opening of the list is compared, because problems about the list as a whole may
    // follow the row problems.
    QCOMPARE(c.problemas.mid(0, deFilas.size()), deFilas);
}

void TstListaEditable::limitesDeLaLista_data()
{
    // The number of pairs drives both the single problem and the status text; a list is playable
    // from 2 to 1000 pairs.
    QTest::addColumn<int>("pares");
    QTest::addColumn<QString>("problema");
    QTest::addColumn<QString>("estado");
    // With no pairs the status still gives the count, and the problem asks for two.
    QTest::addRow("none") << 0 << "Todavía no hay ningún par: hacen falta al menos dos."
                          << "0 pares";
    QTest::addRow("one") << 1 << "Hay un solo par, y hacen falta al menos dos para jugar."
                         << "1 par";
    // Two pairs is the smallest playable list: one board holding both.
    QTest::addRow("two") << 2 << ""
                         << "2 pares: 1 tablero de 2";
    // 1000 pairs is the largest playable list: 100 boards of 10.
    QTest::addRow("1000") << 1000 << ""
                          << "1000 pares: 100 tableros de 10";
    // Past the maximum, the status gives only the count and no boards.
    QTest::addRow("1001") << 1001 << "Hay 1001 pares, y el máximo es 1000."
                          << "1001 pares";
}

void TstListaEditable::limitesDeLaLista()
{
    QFETCH(int, pares);
    QFETCH(QString, problema);
    QFETCH(QString, estado);
    // Numbered pairs are all valid, so any problem comes from the count alone. The whole problem
    // list must be that one problem or nothing.
    const Comprobacion c = comprobarFilas(numeradas(pares));
    QCOMPARE(c.problemas, problema.isEmpty() ? QStringList {} : QStringList {problema});
    QCOMPARE(c.jugable, problema.isEmpty());
    QCOMPARE(c.estado, estado);
}

// The expected texts fit boards of at most 10 pairs, as even as they can be, with the larger ones
// first. For 23 pairs: ceil(23/10) = 3 boards, and 23 = 8+8+7. For 101 pairs: 11 boards, 101 =
// 11×9 + 2, giving 2 of 10 and 9 of 9.
void TstListaEditable::resumen_data()
{
    QTest::addColumn<int>("pares");
    QTest::addColumn<QString>("texto");
    QTest::addRow("10") << 10 << "10 pares: 1 tablero de 10";
    QTest::addRow("11") << 11 << "11 pares: 2 tableros de 6 y 5";
    QTest::addRow("23") << 23 << "23 pares: 3 tableros de 8, 8 y 7";
    QTest::addRow("31") << 31 << "31 pares: 4 tableros de 8, 8, 8 y 7";
    QTest::addRow("101") << 101 << "101 pares: 11 tableros, 2 de 10 y 9 de 9";
}

// resumenDeTableros takes only the count of pairs, so the status text is testable without any
// rows.
void TstListaEditable::resumen()
{
    QFETCH(int, pares);
    QFETCH(QString, texto);
    QCOMPARE(resumenDeTableros(pares), texto);
}

void TstListaEditable::reemplazar_data()
{
    // At row desde, cuantas rows are removed and nuevas are inserted in their place; cuantas of 0
    // is a pure insert, and empty nuevas a pure removal.
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("cuantas");
    QTest::addColumn<QStringList>("nuevas");
    QTest::addColumn<QStringList>("despues");
    const QStringList x {"x=0"};
    // All cases start from a=1, b=2, c=3, d=4; here b alone is replaced by x.
    QTest::addRow("one cell") << 1 << 1 << x << QStringList {"a=1", "x=0", "c=3", "d=4"};
    QTest::addRow("insert at the start") << 0 << 0 << x << QStringList {"x=0", "a=1", "b=2", "c=3", "d=4"};
    // desde equal to the list size appends at the end.
    QTest::addRow("insert at the end") << 4 << 0 << QStringList {"x=0", "y=0"}
                                       << QStringList {"a=1", "b=2", "c=3", "d=4", "x=0", "y=0"};
    QTest::addRow("remove") << 1 << 2 << QStringList {} << QStringList {"a=1", "d=4"};
    // Three rows are replaced by one, so the list shrinks by two.
    QTest::addRow("fewer") << 0 << 3 << x << QStringList {"x=0", "d=4"};
    QTest::addRow("more") << 3 << 1 << QStringList {"x=0", "y=0", "z=0"}
                          << QStringList {"a=1", "b=2", "c=3", "x=0", "y=0", "z=0"};
    // A move is expressed as the same single change: the block b, c is rewritten as c, b.
    QTest::addRow("move up") << 1 << 2 << QStringList {"c=3", "b=2"} << QStringList {"a=1", "c=3", "b=2", "d=4"};
}

void TstListaEditable::reemplazar()
{
    QFETCH(int, desde);
    QFETCH(int, cuantas);
    QFETCH(QStringList, nuevas);
    QFETCH(QStringList, despues);
    ListaEditable lista(QStringLiteral("T"), filas({"a=1", "b=2", "c=3", "d=4"}));
    // The block is taken before the change because the undo below needs the rows that the change
    // overwrites.
    const QList<Par> viejas = lista.tomar(desde, cuantas);
    lista.reemplazar(desde, cuantas, filas(nuevas));
    QCOMPARE(textos(lista.filas()), despues);
    // The undoing of it: the old block back in place.
    lista.reemplazar(desde, int(nuevas.size()), viejas);
    QCOMPARE(textos(lista.filas()), (QStringList {"a=1", "b=2", "c=3", "d=4"}));
}

void TstListaEditable::celdasDeTexto_data()
{
    // Each row of the expected cells is one pasted line, split into its fields.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QList<QStringList>>("celdas");
    // Tab-separated lines with CRLF endings split at tabs, and the line ends do not leak into the
    // cells.
    QTest::addRow("spreadsheet, tabs") << "perro\tun animal\r\ngato\totro animal\r\n"
                                       << QList<QStringList> {{"perro", "un animal"}, {"gato", "otro animal"}};
    // A first line of column titles is dropped, whether the separator is a semicolon or, below, a
    // tab and the titles are in English.
    QTest::addRow("semicolons with a header") << "Término;Definición\nRoma;Italia\nLima;Perú\n"
                                              << QList<QStringList> {{"Roma", "Italia"}, {"Lima", "Perú"}};
    QTest::addRow("a header of tabs, English") << "Word\tMeaning\ndog\tperro\n"
                                               << QList<QStringList> {{"dog", "perro"}};
    // The same titles on a later line are data: only the first line is checked for a header.
    QTest::addRow("header only on the first line") << "a\tb\nTérmino\tDefinición\n"
                                                   << QList<QStringList> {{"a", "b"}, {"Término", "Definición"}};
    // Double quotes keep a comma inside one cell, and the quotes themselves are removed.
    QTest::addRow("commas, quotes") << "\"Buenos Aires, capital\",Argentina\nLima,Perú\n"
                                    << QList<QStringList> {{"Buenos Aires, capital", "Argentina"}, {"Lima", "Perú"}};
    // A quoted cell may span a line break, which stays in the cell instead of starting a new row.
    QTest::addRow("a quoted cell with a line break") << "\"dos\nlíneas\"\tuna\n"
                                                     << QList<QStringList> {{"dos\nlíneas", "una"}};
    // A line that is empty, or holds only a separator, yields no row.
    QTest::addRow("blank lines skipped") << "a\t1\n\n\t\nb\t2" << QList<QStringList> {{"a", "1"}, {"b", "2"}};
    QTest::addRow("one column") << "uno\ndos\ntres\n" << QList<QStringList> {{"uno"}, {"dos"}, {"tres"}};
    // Commas split lines only when every line yields exactly two fields. Here the second line has
    // one field and the third has three, so each line stays a single cell.
    QTest::addRow("one column with commas stays whole")
            << "Ciudad, capital del país\nPuerto\nRío, largo, ancho\n"
            << QList<QStringList> {{"Ciudad, capital del país"}, {"Puerto"}, {"Río, largo, ancho"}};
    // Every line splits into two at a comma, so the lines are split, and the space after each
    // comma is trimmed.
    QTest::addRow("every line two fields at a comma: split") << "Roma, Italia\nLima, Perú\n"
                                                             << QList<QStringList> {{"Roma", "Italia"}, {"Lima", "Perú"}};
    // Semicolons that appear in only some lines do not act as separators; each line stays whole.
    QTest::addRow("semicolons in some lines only: whole lines") << "a;1\nb\n" << QList<QStringList> {{"a;1"}, {"b"}};
    // Control characters are removed and edge spaces, the no-break space included, are trimmed.
    // This leaves "perro" and "un animal" with their inner space kept.
    QTest::addRow("cells tidied of spaces and control characters")
            << QStringLiteral("  perro\u0001 \t un\u0007 animal\u00A0 \n")
            << QList<QStringList> {{"perro", "un animal"}};
    QTest::addRow("one word") << "hola" << QList<QStringList> {{"hola"}};
    // Text of line breaks alone gives no rows at all.
    QTest::addRow("nothing") << "\n\n" << QList<QStringList> {};
}

void TstListaEditable::celdasDeTexto()
{
    QFETCH(QString, texto);
    QFETCH(QList<QStringList>, celdas);
    QCOMPARE(tavirindo::celdasDeTexto(texto), celdas);
}

// What the editor copies, pasted back, gives the same cells: tabs, line breaks and quotes
// inside a cell included.
void TstListaEditable::copiarYPegarDevuelveLasCeldas()
{
    // The cells hold a tab, inner quotes, a leading quote and a line break, the characters a naive
    // tab-and-line split would break.
    const QList<QStringList> celdas {
            {"con\ttab", "con \"comillas\" dentro"}, {"\"empieza con comilla", "dos\nlíneas"}, {"simple", "también"}};
    const QString texto = textoDeCeldas(celdas);
    // A cell with a tab is quoted when copied, and the cells are still separated by tabs.
    QVERIFY(texto.startsWith(u"\"con\ttab\"\t"));
    QCOMPARE(tavirindo::celdasDeTexto(texto), celdas);
}

void TstListaEditable::nombreDeArchivo_data()
{
    // Each title maps to a name fit for a file on any common system.
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("nombre");
    QTest::addRow("plain") << "Ríos de América"
                           << "Ríos de América";
    // Forbidden characters become spaces, and runs of spaces collapse: "Historia: 1810/1816" gives
    // "Historia 1810 1816".
    QTest::addRow("slashes and colons") << "Historia: 1810/1816"
                                        << "Historia 1810 1816";
    // When nothing usable remains, the fallback name is used, as it also is for an empty title.
    QTest::addRow("all forbidden") << "<>:\"/\\|?*"
                                   << "Cuestionario";
    // Dots and spaces are trimmed from both ends, which turns "..oculto. . " into "oculto".
    QTest::addRow("dots and spaces at the ends") << "..oculto. . "
                                                 << "oculto";
    QTest::addRow("empty") << ""
                           << "Cuestionario";
    // Reserved device names get a leading underscore, whatever their case and even with an
    // extension.
    QTest::addRow("device name") << "con"
                                 << "_con";
    QTest::addRow("device with extension") << "LPT1.txt"
                                           << "_LPT1.txt";
    // Long titles are cut to 100 characters.
    QTest::addRow("long") << QString(150, u'a') << QString(100, u'a');
    // Tabs and line breaks become spaces too.
    QTest::addRow("control characters") << "a\tb\nc"
                                        << "a b c";
}

void TstListaEditable::nombreDeArchivo()
{
    QFETCH(QString, titulo);
    QFETCH(QString, nombre);
    QCOMPARE(nombreDeArchivoPara(titulo), nombre);
}

void TstListaEditable::loQueSePerderia_data()
{
    // perdido lists, in words, what saving this program's own list over the file would drop. Empty
    // means nothing would be lost.
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QString>("perdido");
    // The program's own KVTML output loses nothing when saved over. The buffer's scope ends before
    // the bytes are used.
    QByteArray propio;
    {
        QBuffer b(&propio);
        b.open(QIODevice::WriteOnly);
        QVERIFY(escribirKvtml(b, QStringLiteral("Ríos"), numeradas(3)));
    }
    QTest::addRow("a list this program wrote") << propio << "";
    // A shared KVTML head with two language identifiers, and one entry that has text in both.
    const QByteArray cabeza = "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers>"
                              "<identifier id=\"0\"/><identifier id=\"1\"/>";
    const QByteArray entrada = "<entries><entry id=\"0\"><translation id=\"0\"><text>a</text></translation>"
                               "<translation id=\"1\"><text>b</text></translation></entry></entries>";
    QTest::addRow("two languages") << cabeza + "</identifiers>" + entrada + "</kvtml>"
                                   << "";
    // A third identifier means a third language that a two-sided list cannot keep.
    QTest::addRow("three languages") << cabeza + "<identifier id=\"2\"/></identifiers>" + entrada + "</kvtml>"
                                     << "los idiomas después del segundo";
    const QByteArray dos = "<entries><entry id=\"0\"><translation id=\"0\"><text>a</text></translation>"
                           "<translation id=\"1\"><text>b</text></translation></entry>"
                           "<entry id=\"1\"><translation id=\"0\"><text>c</text></translation>"
                           "<translation id=\"1\"><text>d</text></translation></entry></entries>";
    // A lesson holding only some of the entries is a division that would be lost.
    QTest::addRow("lessons") << cabeza + "</identifiers>" + dos
                    + "<lessons><container><name>1</name><entry id=\"0\"/></container></lessons></kvtml>"
                             << "la división en lecciones";
    // A single lesson holding every entry divides nothing, so even with a name and a practice flag
    // nothing is lost.
    QTest::addRow("one lesson of every entry") << cabeza + "</identifiers>" + dos
                    + "<lessons><container><name>Default Lesson</name><inpractice>true</inpractice>"
                      "<entry id=\"0\"/><entry id=\"1\"/></container></lessons></kvtml>"
                                               << "";
    // Several losses are joined with commas, and pictures are counted.
    QTest::addRow("grades and a picture") << cabeza
                    + "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>a</text>"
                      "<grade><currentgrade>2</currentgrade></grade><image>a.png</image></translation>"
                      "<translation id=\"1\"><text>b</text></translation></entry></entries></kvtml>"
                                          << "las notas de práctica, 1 imagen";
    // Inactive entries are counted by how many there are.
    QTest::addRow("inactive entries") << cabeza
                    + "</identifiers><entries><entry id=\"0\"><inactive>true</inactive><translation id=\"0\">"
                      "<text>a</text></translation><translation id=\"1\"><text>b</text></translation></entry>"
                      "<entry id=\"1\"><translation id=\"0\"><text>c</text></translation>"
                      "<translation id=\"1\"><text>d</text></translation></entry></entries></kvtml>"
                                      << "1 entrada desactivada";
    // A comment on a translation counts as lost per entry.
    QTest::addRow("comments beside two languages") << cabeza
                    + "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>a</text>"
                      "<comment>ojo</comment></translation><translation id=\"1\"><text>b</text></translation>"
                      "</entry></entries></kvtml>"
                                                   << "el comentario de 1 entrada";
    // A comment in the file's information block is reported as file data.
    QTest::addRow("a description") << QByteArray("<?xml version=\"1.0\"?><kvtml version=\"2.0\"><information>"
                                                 "<title>T</title><comment>Unidad 3</comment></information>")
                    + "<identifiers><identifier id=\"0\"/><identifier id=\"1\"/></identifiers>" + entrada + "</kvtml>"
                                   << "los datos del archivo (autor, descripción u otros)";
    // The older format without identifiers is read too. A second translation per entry again means
    // extra languages.
    QTest::addRow("version 1, one translation") << QByteArray("<kvtml><e><o>a</o><t>b</t></e></kvtml>") << "";
    QTest::addRow("version 1, two translations")
            << QByteArray("<kvtml><e><o>a</o><t>b</t><t>c</t></e></kvtml>") << "los idiomas después del segundo";
    // A semicolon CSV of exactly two columns loses nothing.
    QTest::addRow("a CSV of two columns") << QByteArray("a;1\nb;2\n") << "";
    // A third field with text is counted by rows.
    QTest::addRow("a CSV with notes") << QByteArray("a;1;nota\nb;2\n") << "una tercera columna en 1 fila";
    // A third column that is empty in every row holds nothing to lose.
    QTest::addRow("a CSV with an empty third column") << QByteArray("a;1;\nb;2;\n") << "";
    // A line with one field alone is counted as a note or header.
    QTest::addRow("a CSV with a note line")
            << QByteArray("Unidad 3\na;1\nb;2\n") << "1 línea con un solo dato (una nota o un encabezado)";
    // A row with an empty second field loses nothing.
    QTest::addRow("a CSV with a half-written row") << QByteArray("a;1\nParís;\nb;2\n") << "";
    QTest::addRow("a CSV of one pair") << QByteArray("a;1\n") << "";
    // The length is given because the bytes include zeros, which would end a plain C string early.
    // Non-text bytes are reported as such.
    QTest::addRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "datos que no son una lista de texto";
}

// Writes the bytes to a file with no extension, so the judgement comes from the content alone.
void TstListaEditable::loQueSePerderia()
{
    QFETCH(QByteArray, datos);
    QFETCH(QString, perdido);
    QTemporaryDir tmp;
    const QString ruta = tmp.filePath(QStringLiteral("lista"));
    QVERIFY(escribir(ruta, datos));
    // value_or turns "no answer" into the empty string, so expected empty cases also hold when no
    // value is returned.
    QCOMPARE(tavirindo::loQueSePerderia(ruta).value_or(QString()), perdido);
    // A file that does not exist gives no answer at all rather than an empty verdict.
    QVERIFY(!tavirindo::loQueSePerderia(tmp.filePath(QStringLiteral("no-existe.kvtml"))));
}

// Every row comes back, half-written and empty ones too, with the title and the file.
void TstListaEditable::copiaDeRecuperacion()
{
    // The copy mixes an empty row, half-written rows, and tabs and line breaks inside a row, all
    // of which must survive.
    QTemporaryDir tmp;
    const CopiaDeRecuperacion copia {QStringLiteral("Ríos \"1\""), filas({"a=1", "", "b=", "=c", "x\ty=z\nw"}),
                                     QStringLiteral("/tmp/lista.csv")};
    // nueva creates the copy's place inside the given folder and yields null when that is
    // impossible.
    std::unique_ptr<Recuperacion> r = Recuperacion::nueva(tmp.filePath(QStringLiteral("recuperacion")));
    QVERIFY(r);
    // escribir yields a value that tests false when the copy was written, which is what every call
    // in these tests expects.
    QVERIFY(!r->escribir(copia));
    const std::optional<CopiaDeRecuperacion> leida = r->leer();
    QVERIFY(leida);
    QCOMPARE(leida->titulo, copia.titulo);
    QCOMPARE(leida->ruta, copia.ruta);
    QCOMPARE(textos(leida->filas), textos(copia.filas));
    // Bytes that are not JSON are not taken for a copy.
    QVERIFY(!copiaDeDatos("no es json"));
    // quitar deletes the copy's file, as closing the list normally would.
    r->quitar();
    QVERIFY(!QFile::exists(r->archivo()));
}

// A copy its editor still holds is no orphan; once let go without being removed (what a
// program that stops leaves) it is, and the one that takes it holds it in turn.
void TstListaEditable::huerfanasSoloSinDueno()
{
    QTemporaryDir tmp;
    const QString carpeta = tmp.filePath(QStringLiteral("recuperacion"));
    // Both copies share one folder. Each Recuperacion holds the lock on its own file while it
    // lives.
    std::unique_ptr<Recuperacion> abierta = Recuperacion::nueva(carpeta);
    std::unique_ptr<Recuperacion> soltada = Recuperacion::nueva(carpeta);
    QVERIFY(abierta && soltada);
    QVERIFY(!abierta->escribir({QStringLiteral("abierta"), filas({"a=1"}), {}}));
    QVERIFY(!soltada->escribir({QStringLiteral("soltada"), filas({"b=2"}), {}}));
    const QString archivo = soltada->archivo();
    // Destroying the object releases its lock but leaves the file, which is the state a stopped
    // program leaves.
    soltada.reset();
    // Only the released copy is listed; the one still held by abierta is not.
    auto huerfanas = Recuperacion::huerfanas(carpeta);
    QCOMPARE(huerfanas.size(), size_t(1));
    QCOMPARE(huerfanas.front()->archivo(), archivo);
    QCOMPARE(huerfanas.front()->leer()->titulo, QStringLiteral("soltada"));
    // The list above still holds the orphan it returned, so the lock it took keeps the copy from
    // being listed twice.
    QVERIFY(Recuperacion::huerfanas(carpeta).empty());
}

// The editor's own copy comes back as the same cells, commas and tabs inside included,
// tidied as pasted text is; data of another shape is not taken for cells.
void TstListaEditable::celdasPropias()
{
    // Ragged rows and an empty cell round-trip unchanged through the editor's own data.
    const QList<QStringList> celdas {{"Ciudad, capital", "con\ttab"}, {"dos\nlíneas"}, {"", "sola"}};
    QCOMPARE(celdasDeDatos(datosDeCeldas(celdas)), std::optional(celdas));
    // Cells read from this data are tidied as pasted text is: edge spaces and control characters
    // go.
    QCOMPARE(celdasDeDatos(R"([["  a\u0001 ", "b\u007f"]])"), std::optional(QList<QStringList> {{"a", "b"}}));
    // Anything but an array of arrays of strings is refused: an object, a number in a cell, a flat
    // array, or text that is not JSON.
    QVERIFY(!celdasDeDatos(R"({"a": 1})"));
    QVERIFY(!celdasDeDatos(R"([["a", 1]])"));
    QVERIFY(!celdasDeDatos(R"(["a"])"));
    QVERIFY(!celdasDeDatos("no"));
}

void TstListaEditable::copiaQueNoEsDeLaLista_data()
{
    QTest::addColumn<QByteArray>("datos");
    // An array of rows is cell data, not a recovery copy, so it is refused.
    QTest::addRow("a JSON array") << QByteArray(R"([["a", "1"], ["b", "2"]])");
    QTest::addRow("a JSON string") << QByteArray(R"("filas")");
    QTest::addRow("a number") << QByteArray("3");
    QTest::addRow("not JSON") << QByteArray("no es json");
    // A truncated object fails to parse and is refused.
    QTest::addRow("cut short") << QByteArray(R"({"titulo": "a", "filas": [["a")");
}

// Only an object of ours is a copy; anything else would open as an empty list, and the
// copy would go when that is closed.
void TstListaEditable::copiaQueNoEsDeLaLista()
{
    QFETCH(QByteArray, datos);
    QVERIFY(!copiaDeDatos(datos));
}

// A program that stopped twice leaves two copies: they come back in the order they were
// written, the oldest first, whatever their names.
void TstListaEditable::huerfanasDeLaMasViejaALaMasNueva()
{
    // Three copies have their modification times pushed back 20, 50 and 5 minutes. Their order
    // must follow those times, not creation or name, so the result is 50, 20, 5.
    QTemporaryDir tmp;
    const QString carpeta = tmp.filePath(QStringLiteral("recuperacion"));
    const QDateTime ahora = QDateTime::currentDateTimeUtc();
    QStringList archivos;
    QStringList esperado;
    for (int minutos : {20, 50, 5}) {
        // Each object dies at the end of its loop pass, leaving its copy unheld.
        std::unique_ptr<Recuperacion> r = Recuperacion::nueva(carpeta);
        QVERIFY(r);
        QVERIFY(!r->escribir({QString::number(minutos), filas({"a=1"}), {}}));
        // The file is opened because setFileTime works only on an open file.
        QFile f(r->archivo());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(ahora.addSecs(-60 * minutos), QFileDevice::FileModificationTime));
    }
    QStringList orden;
    for (const auto &h : Recuperacion::huerfanas(carpeta))
        orden << h->leer()->titulo;
    QCOMPARE(orden, (QStringList {"50", "20", "5"}));
}

// An editor open for long holds its copy: its lock never grows stale with time, only
// when its program is gone. Where the file system has no native locks, the lock file is
// all there is: one of a running program, untouched for a minute, is still held.
void TstListaEditable::cerrojoVivoNoCaducaConElTiempo()
{
    // The live editor's copy stays held for the whole test.
    QTemporaryDir tmp;
    const QString carpeta = tmp.filePath(QStringLiteral("recuperacion"));
    std::unique_ptr<Recuperacion> viva = Recuperacion::nueva(carpeta);
    QVERIFY(viva);
    QVERIFY(!viva->escribir({QStringLiteral("viva"), filas({"a=1"}), {}}));
    // A second copy whose lock file is the first one's (this running program's), with no
    // native lock behind it, last touched a minute ago.
    const QString otra = QDir(carpeta).filePath(QStringLiteral("otra.json"));
    // A second copy next to the live one, which no Recuperacion object holds.
    QVERIFY(QFile::copy(viva->archivo(), otra));
    // Its lock file is a byte-for-byte copy of the live one's, so it names this still-running
    // process.
    QVERIFY(QFile::copy(viva->archivo() + QStringLiteral(".lock"), otra + QStringLiteral(".lock")));
    QFile cerrojo(otra + QStringLiteral(".lock"));
    QVERIFY(cerrojo.open(QIODevice::ReadWrite));
    // The lock file is backdated a minute to show that age alone does not make a lock stale.
    QVERIFY(cerrojo.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime));
    cerrojo.close();
    // Neither copy is an orphan: the live one holds a lock, and the other's lock file points to a
    // running program.
    QVERIFY(Recuperacion::huerfanas(carpeta).empty());
    // A lock that is not stale is also not deleted.
    QVERIFY(QFile::exists(otra + QStringLiteral(".lock")));
}

void TstListaEditable::copiaSoloDeUnArchivoComun_data()
{
    // tipo selects what sits at the copy's name: a link to a pipe, a pipe, a link to a valid copy,
    // or a regular file over the size limit.
    QTest::addColumn<QString>("tipo");
    QTest::addRow("a link to a pipe") << "enlace a tubo";
    QTest::addRow("a pipe") << "tubo";
    QTest::addRow("a link to a good copy") << "enlace";
    QTest::addRow("larger than any list") << "grande";
}

// Nothing but a regular file of a bounded size is read, and nothing waits on what the
// name points to; the copy that cannot be read is set aside, no longer taken for one.
void TstListaEditable::copiaSoloDeUnArchivoComun()
{
    QFETCH(QString, tipo);
    QTemporaryDir tmp;
    const QString carpeta = tmp.filePath(QStringLiteral("recuperacion"));
    // The folder is made by hand, since no Recuperacion is created here.
    QVERIFY(QDir().mkpath(carpeta));
    // A valid copy outside the folder, used as the target of the link case.
    const QString buena = tmp.filePath(QStringLiteral("buena.json"));
    QVERIFY(escribir(buena, datosDeCopia({QStringLiteral("t"), filas({"a=1"}), {}})));
    const QString tubo = tmp.filePath(QStringLiteral("tubo"));
    // A named pipe with owner-only access; mkfifo returns 0 on success. Opening it for reading
    // would block until a writer appears.
    QCOMPARE(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    const QString copia = QDir(carpeta).filePath(QStringLiteral("copia.json"));
    if (tipo == u"enlace a tubo")
        QVERIFY(QFile::link(tubo, copia));
    else if (tipo == u"tubo")
        QCOMPARE(::mkfifo(QFile::encodeName(copia).constData(), 0600), 0);
    else if (tipo == u"enlace")
        QVERIFY(QFile::link(buena, copia));
    else {
        QFile f(copia);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(datosDeCopia({QStringLiteral("t"), filas({"a=1"}), {}})) > 0);
        // The padding pushes the file one byte past the limit while its start is still a valid
        // copy.
        QVERIFY(f.resize(Recuperacion::kBytesMaximos + 1));
    }
    auto huerfanas = Recuperacion::huerfanas(carpeta);
    // A link is listed even when it points to a pipe, while a pipe itself is skipped.
    QCOMPARE(huerfanas.size(), size_t(tipo == u"tubo" ? 0 : 1)); // a pipe is no file at all
    for (auto &h : huerfanas) {
        // None of the listed entries can be read: not a link, not even one to a valid copy, and
        // not the oversized file.
        QVERIFY(!h->leer());
        // apartar renames the entry with ".dañada" appended and returns the new name. A link is
        // renamed as the link itself.
        const QString aparte = h->apartar();
        QCOMPARE(aparte, copia + QStringLiteral(".dañada"));
        QVERIFY(QFileInfo(aparte).isSymLink() || QFileInfo(aparte).isFile());
    }
    // Once set aside, the entry is no longer listed as an orphan.
    QVERIFY(Recuperacion::huerfanas(carpeta).empty());
}

void TstListaEditable::carpetaDeRecuperacionImposible_data()
{
    // Each case makes the recovery path unusable in a different way, and palabras is the reason
    // expected in the message.
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("palabras");
    QTest::addRow("a file") << "archivo" << "es un archivo";
    QTest::addRow("a dangling link") << "enlace" << "enlace a una carpeta que no existe";
    QTest::addRow("a folder that cannot be written") << "sin permiso" << "no se puede escribir";
}

// A folder the copies cannot go to says why, for the editor to tell.
void TstListaEditable::carpetaDeRecuperacionImposible()
{
    QFETCH(QString, tipo);
    QFETCH(QString, palabras);
    QTemporaryDir tmp;
    const QString carpeta = tmp.filePath(QStringLiteral("recuperacion"));
    if (tipo == u"archivo") {
        // A regular file takes the place of the folder.
        QVERIFY(escribir(carpeta, "x"));
    } else if (tipo == u"enlace") {
        // A link to a path that does not exist stands where the folder should be.
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("no-existe")), carpeta));
    } else {
        // Permission bits do not stop the superuser from writing, so this case cannot fail there.
        if (::geteuid() == 0)
            QSKIP("root writes in any folder");
        QVERIFY(QDir().mkpath(carpeta));
        // The owner may list and enter the folder but not write to it.
        QVERIFY(QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner));
    }
    QString porQue;
    // nueva returns null and writes the reason into porQue.
    QVERIFY(!Recuperacion::nueva(carpeta, &porQue));
    QVERIFY2(porQue.contains(palabras), qPrintable(porQue));
    // The message names the folder in the platform's own path form, so the user can find it.
    QVERIFY2(porQue.contains(QDir::toNativeSeparators(carpeta)), qPrintable(porQue));
}

// Runs every slot with a QCoreApplication, without a GUI. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TstListaEditable)
#include "tst_lista_editable.moc"
