// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the readers leave out of a file and say so (the only rule for saving over it),
// the KVTML that the desktop's vocabulary programs open as two columns, tab text, the
// header of language names, file names cut by bytes, and a file changed by someone else.

#include "Ayudas.h"

#include "core/files/EscritorKvtml.h"
#include "core/files/EscritorTexto.h"
#include "core/files/Guardar.h"
#include "core/files/Huella.h"
#include "core/files/Lectura.h"
#include "core/files/ListaEditable.h"
#include "core/files/NombreDeArchivo.h"
#include "core/files/Perdidas.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::pruebas;

namespace {

// The KVTML 2.0 head every built fixture starts with: identifier 0 is Español/es and identifier 1
// is Inglés/en. Several rows splice extra elements by replacing the exact substrings
// "<identifiers>", "</identifiers>" or the kvtml opening line, so those must stay as written here.
const QByteArray kCabeza = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
                           "<identifiers><identifier id=\"0\"><name>Español</name><locale>es</locale></identifier>"
                           "<identifier id=\"1\"><name>Inglés</name><locale>en</locale></identifier></identifiers>\n";

// An entry of two languages, with something more inside translation 0.
QByteArray entrada(int id, const char *a, const char *b, const char *mas = "")
{
    // After arg(id) fills %1, the three-string arg fills the lowest remaining markers in order, so
    // a goes to %2, b to %3 and mas to %4. For example, entrada(0, "perro", "dog") gives entry 0
    // with texts perro and dog, and nothing after the text of translation 0.
    return QStringLiteral("<entry id=\"%1\"><translation id=\"0\"><text>%2</text>%4</translation>"
                          "<translation id=\"1\"><text>%3</text></translation></entry>\n")
            .arg(id)
            .arg(QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(mas))
            .toUtf8();
}

// The despues bytes go between </entries> and </kvtml>, where the lesson and word-type containers
// of the rows are placed.
QByteArray kvtml(const QByteArray &entradas, const QByteArray &despues = {})
{
    return kCabeza + "<entries>\n" + entradas + "</entries>\n" + despues + "</kvtml>\n";
}

// Two complete entries (ids 0 and 1). Rows edit a copy with QByteArray::replace on exact pieces
// such as "<entry id=\"0\">" or "<text>dog</text></translation>".
const QByteArray kDosEntradas = entrada(0, "perro", "dog") + entrada(1, "gato", "cat");

// Reads the bytes as if they came from a file called nombre, whose extension picks the format. On
// an ErrorDeLectura it prints the message and returns an empty list, so a failed read shows up as
// a failed comparison rather than a crash.
ListaDePares leida(const QByteArray &datos, const QString &nombre)
{
    const ResultadoDeLectura r = leerDatos(datos, nombre, false);
    if (const auto *e = std::get_if<ErrorDeLectura>(&r))
        qWarning("%s", qPrintable(e->mensaje));
    return std::get_if<ListaDePares>(&r) ? std::get<ListaDePares>(r) : ListaDePares {};
}

// Renders the omission map as "Name=count" joined by spaces, in the map's ascending key order.
// That is why expected strings read "Imagenes=2 Sonidos=1", and an empty map gives the empty
// string the rows expect. kNombres is indexed by int(key), so it must follow the order of
// Omision's enumerators.
QString omisiones(const QMap<Omision, int> &m)
{
    static const char *const kNombres[]
            = {"FilaDeUnCampo", "ColumnaDeMas", "EntradaInactiva", "Comentario", "Descripcion", "Lecciones",
               "Notas",         "Imagenes",     "Sonidos",         "OtroIdioma", "OtroDato"};
    QStringList r;
    for (auto i = m.cbegin(); i != m.cend(); ++i)
        r << QStringLiteral("%1=%2").arg(QLatin1String(kNombres[int(i.key())])).arg(i.value());
    return r.join(u' ');
}

// Returns empty bytes when the file cannot be opened, which makes the following comparisons fail.
QByteArray leer(const QString &ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Writes the list as KVTML into memory. An empty result means escribirKvtml reported failure.
QByteArray escrito(const ListaDePares &lista)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    return escribirKvtml(b, lista) ? b.data() : QByteArray();
}

} // namespace

// Each _data slot supplies rows for the slot of the same name, which QtTest runs once per row.
class TstLoQueSeOmite : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cadaOmision_data();
    void cadaOmision();
    void kvtmlConservaSusColumnas_data();
    void kvtmlConservaSusColumnas();
    void leccionDeKWordQuiz();
    void textoConTabulaciones();
    void nombresDeIdiomas_data();
    void nombresDeIdiomas();
    void nombreCortadoEnBytes_data();
    void nombreCortadoEnBytes();
    void cambiadoEnElDisco();
    void pegadoDemasiadoGrande();
};

// Each kind of thing a file can hold beside its pairs -> what the reader says it left
// out, the half-written rows it gives to be finished, and whether saving over the file
// must be refused (something would be lost) or may go on (everything is kept).
void TstLoQueSeOmite::cadaOmision_data()
{
    // The name's extension decides the reader. The omitido value is the expected output of
    // omisiones(), and sePierde says whether saving over the file must be refused.
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("omitido");
    QTest::addColumn<QStringList>("incompletas");
    QTest::addColumn<bool>("sePierde");

    const QStringList ninguna;
    // CSV rows use ';' between the two fields.
    QTest::newRow("CSV, pairs only") << QByteArray("a;1\nb;2\n") << "l.csv"
                                     << "" << ninguna << false;
    // A separator with one empty side, as in "París;" or ";Roma", makes an incomplete row shown as
    // "París = " or " = Roma", not an omission. A line without any separator is counted as
    // FilaDeUnCampo instead.
    QTest::newRow("CSV, half-written row") << QByteArray("a;1\nParís;\n;Roma\nb;2\n") << "l.csv"
                                           << "" << QStringList {"París = ", " = Roma"} << false;
    QTest::newRow("CSV, note line") << QByteArray("Unidad 3\na;1\nb;2\n") << "l.csv"
                                    << "FilaDeUnCampo=1" << ninguna << true;
    QTest::newRow("CSV, one-field rows") << QByteArray("a;1\nParís\nb;2\nLima\n") << "l.csv"
                                         << "FilaDeUnCampo=2" << ninguna << true;
    QTest::newRow("CSV, third column") << QByteArray("a;1;x\nb;2\n") << "l.csv"
                                       << "ColumnaDeMas=1" << ninguna << true;
    // A header row becomes the names of the columns, not an omission. The end of cadaOmision
    // checks that the names survive saving.
    QTest::newRow("CSV, header kept as column names") << QByteArray("Español;Inglés\nperro;dog\ngato;cat\n") << "l.csv"
                                                      << "" << ninguna << false;
    QTest::newRow("KVTML, two languages") << kvtml(kDosEntradas) << "l.kvtml"
                                          << "" << ninguna << false;
    // Entry 2 has no translation 1, so it is kept as the incomplete row "ratón = ".
    QTest::newRow("KVTML, incomplete entry")
            << kvtml(kDosEntradas + "<entry id=\"2\"><translation id=\"0\"><text>ratón</text></translation></entry>")
            << "l.kvtml"
            << "" << QStringList {"ratón = "} << false;
    QTest::newRow("KVTML, comment") << kvtml(entrada(0, "perro", "dog", "<comment>ojo</comment>")
                                             + entrada(1, "gato", "cat"))
                                    << "l.kvtml"
                                    << "Comentario=1" << ninguna << true;
    // One information block is added, with a title, a comment and an author, and the expected
    // count is 2.
    QTest::newRow("KVTML, description")
            << QByteArray(kvtml(kDosEntradas))
                       .replace("<identifiers>",
                                "<information><title>T</title><comment>Para 2.º año</comment>"
                                "<author>Ana</author></information><identifiers>")
            << "l.kvtml"
            << "Descripcion=2" << ninguna << true;
    // Two lesson containers give Lecciones=1, and so does the nested case below. The number is 1,
    // not one per container.
    QTest::newRow("KVTML, lessons") << kvtml(kDosEntradas,
                                             "<lessons><container><name>1</name><entry id=\"0\"/></container>"
                                             "<container><name>2</name><entry id=\"1\"/></container></lessons>")
                                    << "l.kvtml"
                                    << "Lecciones=1" << ninguna << true;
    QTest::newRow("KVTML, nested lessons")
            << kvtml(kDosEntradas,
                     "<lessons><container><name>1</name><entry id=\"0\"/><entry id=\"1\"/>"
                     "<container><name>1a</name><entry id=\"1\"/></container></container></lessons>")
            << "l.kvtml"
            << "Lecciones=1" << ninguna << true;
    // A single lesson holding every entry is not an omission. cadaOmision checks that its name
    // (lista.leccion) comes back after saving.
    QTest::newRow("KVTML, one lesson of every entry")
            << kvtml(kDosEntradas,
                     "<lessons><container><name>Default Lesson</name><inpractice>true</inpractice>"
                     "<entry id=\"0\"/><entry id=\"1\"/></container></lessons>")
            << "l.kvtml"
            << "" << ninguna << false;
    // Grades are counted per entry that has them: one here.
    QTest::newRow("KVTML, grades") << kvtml(
            entrada(0, "perro", "dog", "<grade><currentgrade>3</currentgrade><count>4</count></grade>")
            + entrada(1, "gato", "cat"))
                                   << "l.kvtml"
                                   << "Notas=1" << ninguna << true;
    // Counted per element: two images across two entries, and one sound.
    QTest::newRow("KVTML, pictures and sounds")
            << kvtml(entrada(0, "perro", "dog", "<image>perro.png</image><sound>guau.ogg</sound>")
                     + entrada(1, "gato", "cat", "<image>gato.png</image>"))
            << "l.kvtml"
            << "Imagenes=2 Sonidos=1" << ninguna << true;
    // A third identifier, or a translation with id 2 in the next row, both report OtroIdioma=1.
    QTest::newRow("KVTML, third language")
            << QByteArray(kvtml(kDosEntradas))
                       .replace("</identifiers>",
                                "<identifier id=\"2\"><name>Francés</name></identifier></identifiers>")
            << "l.kvtml"
            << "OtroIdioma=1" << ninguna << true;
    QTest::newRow("KVTML, translation 2 only")
            << kvtml(QByteArray(kDosEntradas)
                             .replace("<text>dog</text></translation>",
                                      "<text>dog</text></translation><translation id=\"2\"><text>chien</text>"
                                      "</translation>"))
            << "l.kvtml"
            << "OtroIdioma=1" << ninguna << true;
    // Entry 0 is marked inactive. A third entry is added after it.
    QTest::newRow("KVTML, inactive entry")
            << kvtml(QByteArray(kDosEntradas).replace("<entry id=\"0\">", "<entry id=\"0\"><inactive>true</inactive>")
                     + entrada(2, "pez", "fish"))
            << "l.kvtml"
            << "EntradaInactiva=1" << ninguna << true;
    // Word types with a container are OtroDato, while the empty <wordtypes/> of the next row
    // reports nothing.
    QTest::newRow("KVTML, word types") << kvtml(kDosEntradas,
                                                "<wordtypes><container><name>Sustantivo</name>"
                                                "</container></wordtypes>")
                                       << "l.kvtml"
                                       << "OtroDato=1" << ninguna << true;
    QTest::newRow("KVTML, empty word types") << kvtml(kDosEntradas, "<wordtypes/>") << "l.kvtml"
                                             << "" << ninguna << false;
    // The KVTML 1 layout uses <e>, <o> and <t>. A second <t> counts as another language, and an
    // entry with only <o> becomes the incomplete row "c = ".
    QTest::newRow("KVTML 1, incomplete and a second translation")
            << QByteArray("<kvtml><e><o>a</o><t>1</t></e><e><o>b</o><t>2</t><t>zwei</t></e><e><o>c</o></e></kvtml>")
            << "l.kvtml"
            << "OtroIdioma=1" << QStringList {"c = "} << true;
}

// Checks the reader's report first, then the same file on disk: refused when something would be
// lost, otherwise saved over and read back with its pairs, lesson and column names intact.
void TstLoQueSeOmite::cadaOmision()
{
    QFETCH(QByteArray, datos);
    QFETCH(QString, nombre);
    QFETCH(QString, omitido);
    QFETCH(QStringList, incompletas);
    QFETCH(bool, sePierde);
    const ListaDePares lista = leida(datos, nombre);
    QCOMPARE(omisiones(lista.omitido), omitido);
    QCOMPARE(textos(lista.incompletas), incompletas);
    // describirOmisiones gives text exactly when something would be lost.
    QCOMPARE(describirOmisiones(lista.omitido).isEmpty(), !sePierde);

    // Saving over the file: refused in plain words when something would go, else done
    // and nothing lost (the half-written rows come back as rows to finish).
    QTemporaryDir tmp;
    const QString ruta = tmp.filePath(nombre);
    // loQueSePerderia works from a path, so the bytes are first put in a real file.
    QVERIFY(escribir(ruta, datos));
    const std::optional<QString> perdido = loQueSePerderia(ruta);
    QCOMPARE(perdido.has_value(), sePierde);
    // When data would be lost, nothing is saved over the file.
    if (sePierde)
        return;
    const ListaEditable editable(lista);
    // Pairs and incomplete rows become editable rows together. In the "CSV, half-written row" case
    // that is 2 pairs + 2 incomplete = 4 rows.
    QCOMPARE(editable.filas().size(), lista.pares.size() + lista.incompletas.size());
    // guardar returns an error message only on failure, so an empty optional means it saved.
    QVERIFY(!guardar(ruta, formatoPorExtension(ruta), lista));
    const ListaDePares otraVez = leida(leer(ruta), nombre);
    QCOMPARE(textos(otraVez.pares), textos(lista.pares));
    // A file written by the program must itself carry nothing that a later read would leave out.
    QCOMPARE(omisiones(otraVez.omitido), QString());
    QCOMPARE(otraVez.leccion, lista.leccion);
    // Columns named by the file keep their names (a CSV gets a header of its own).
    if (!lista.idiomas.isEmpty())
        QCOMPARE(otraVez.idiomas.size(), 2);
    for (int i = 0; i < lista.idiomas.size(); ++i)
        QCOMPARE(otraVez.idiomas.at(i).nombre, lista.idiomas.at(i).nombre);
}

// Written as the vocabulary programs show two columns, with the columns' names and
// locales the list came with (or "Término"/"Definición" in Spanish), read back the same.
void TstLoQueSeOmite::kvtmlConservaSusColumnas_data()
{
    QTest::addColumn<QByteArray>("origen");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("columnas"); // "name/locale" of identifiers 0 and 1
    // A two-language file keeps its own identifiers.
    QTest::newRow("two-language KVTML") << kvtml(kDosEntradas) << "l.kvtml" << QStringList {"Español/es", "Inglés/en"};
    // The old one-language layout keeps the answer in the <comment> of translation 0. It is
    // written as two identifiers, the second named Definición, with the first one's locale.
    QTest::newRow("KVTML of one language (the old layout)")
            << QByteArray("<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>Término</name>"
                          "<locale>es</locale></identifier></identifiers><entries><entry id=\"0\">"
                          "<translation id=\"0\"><text>perro</text><comment>dog</comment></translation></entry>"
                          "<entry id=\"1\"><translation id=\"0\"><text>gato</text><comment>cat</comment>"
                          "</translation></entry></entries></kvtml>")
            << "l.kvtml" << QStringList {"Término/es", "Definición/es"};
    // KVTML 1 has no identifiers, so the default names and locale es are used.
    QTest::newRow("KVTML 1") << QByteArray("<kvtml><e><o>perro</o><t>dog</t></e><e><o>gato</o><t>cat</t></e></kvtml>")
                             << "l.kvtml" << QStringList {"Término/es", "Definición/es"};
    // As these expectations show, a header of recognised language names gets their locales (es,
    // en), while other header words get es for both columns.
    QTest::newRow("CSV with a header") << QByteArray("Español;Inglés\nperro;dog\ngato;cat\n") << "l.csv"
                                       << QStringList {"Español/es", "Inglés/en"};
    QTest::newRow("CSV with a header of words") << QByteArray("Pregunta;Respuesta\nperro;dog\ngato;cat\n") << "l.csv"
                                                << QStringList {"Pregunta/es", "Respuesta/es"};
    QTest::newRow("CSV without") << QByteArray("perro;dog\ngato;cat\n") << "l.csv"
                                 << QStringList {"Término/es", "Definición/es"};
}

// Reads the source, writes it as KVTML, walks the written XML element by element, then reads it
// back and compares the pairs and the two columns.
void TstLoQueSeOmite::kvtmlConservaSusColumnas()
{
    QFETCH(QByteArray, origen);
    QFETCH(QString, nombre);
    QFETCH(QStringList, columnas);
    const ListaDePares lista = leida(origen, nombre);
    QCOMPARE(textos(lista.pares), (QStringList {"perro = dog", "gato = cat"}));
    const QByteArray datos = escrito(lista);

    // The layout, element by element: two identifiers, and translations 0 and 1 with
    // text in every entry.
    QXmlStreamReader xml(datos);
    QStringList identificadores;
    QList<QStringList> traducciones;
    QString dentro;
    // Only start elements matter. readElementText consumes each name, locale and text up to its
    // end tag.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"identifier") {
            // Each identifier opens a new "name/locale" string, such as "Español/es". The
            // traducciones.isEmpty() guard keeps entry-level name or locale elements out of it.
            identificadores << QString();
        } else if ((xml.name() == u"name" || xml.name() == u"locale") && traducciones.isEmpty()) {
            identificadores.last() += (xml.name() == u"locale" ? u"/" : u"") + xml.readElementText();
        } else if (xml.name() == u"entry" && !identificadores.isEmpty()) {
            traducciones << QStringList {};
        } else if (xml.name() == u"translation") {
            // Remembers which translation the next <text> belongs to.
            dentro = xml.attributes().value(QStringLiteral("id")).toString();
        } else if (xml.name() == u"text") {
            // Texts must not be empty. Each one records its translation id, so two complete
            // entries give {{"0","1"},{"0","1"}}.
            QVERIFY(!xml.readElementText().isEmpty());
            traducciones.last() << dentro;
        } else {
            // Any other element fails and is named in the message. Comments, lessons and similar
            // extras must never be written for these lists.
            QVERIFY2(xml.name() == u"kvtml" || xml.name() == u"information" || xml.name() == u"generator"
                             || xml.name() == u"title" || xml.name() == u"identifiers" || xml.name() == u"entries",
                     qPrintable(xml.name().toString()));
        }
    }
    QVERIFY(!xml.hasError());
    QCOMPARE(identificadores, columnas);
    QCOMPARE(traducciones, (QList<QStringList> {{"0", "1"}, {"0", "1"}}));

    // The written bytes must read back to the same pairs and the same name/locale for both
    // columns.
    const ListaDePares otraVez = leida(datos, QStringLiteral("l.kvtml"));
    QCOMPARE(textos(otraVez.pares), textos(lista.pares));
    QCOMPARE(otraVez.idiomas.size(), 2);
    QCOMPARE(otraVez.idiomas.at(0).nombre + u'/' + otraVez.idiomas.at(0).locale, columnas.at(0));
    QCOMPARE(otraVez.idiomas.at(1).nombre + u'/' + otraVez.idiomas.at(1).locale, columnas.at(1));
}

// A file as KWordQuiz saves it (one lesson with every entry) is saved over, not refused,
// and keeps its lesson.
void TstLoQueSeOmite::leccionDeKWordQuiz()
{
    // As it saves one: a document type, the date, the empty row it keeps at the end, and
    // that row in the lesson too.
    QByteArray origen = kvtml(kDosEntradas + entrada(2, "pez", "fish")
                                      + "<entry id=\"3\"><translation id=\"0\"/><translation id=\"1\"/></entry>",
                              "<lessons><container><name>Default Lesson</name><inpractice>true</inpractice>"
                              "<entry id=\"0\"/><entry id=\"1\"/><entry id=\"2\"/><entry id=\"3\"/>"
                              "</container></lessons>");
    // Inserts a document type declaration and an information block (generator, title, date) right
    // after the kvtml opening line, as a file saved by that vocabulary program has them.
    origen.replace("<kvtml version=\"2.0\">\n",
                   "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
                   "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n"
                   "<information><generator>kwordquiz</generator><title>Animales</title>"
                   "<date>2026-12-14</date></information>\n");
    QTemporaryDir tmp;
    const QString ruta = tmp.filePath(QStringLiteral("kwq.kvtml"));
    QVERIFY(escribir(ruta, origen));
    // Neither the empty entry 3 nor the lesson holding every entry counts as loss, so saving over
    // the file is allowed.
    QVERIFY(!loQueSePerderia(ruta));
    const ResultadoDeLectura r = leerLista(ruta);
    QVERIFY(std::holds_alternative<ListaDePares>(r));
    ListaEditable editable(std::get<ListaDePares>(r));
    // Puts the pair pájaro/bird into the editable rows. It comes back as the fourth pair after
    // saving.
    editable.reemplazar(3, 0, {Par {QStringLiteral("pájaro"), QStringLiteral("bird"), 0}});
    QVERIFY(!guardar(ruta, FormatoDeArchivo::Kvtml, editable.paraJugar(editable.titulo())));

    // Four pairs are expected back, so the source's empty entry 3 does not reappear as a pair.
    const ListaDePares otraVez = leida(leer(ruta), QStringLiteral("kwq.kvtml"));
    QCOMPARE(otraVez.leccion, QStringLiteral("Default Lesson"));
    QCOMPARE(textos(otraVez.pares), (QStringList {"perro = dog", "gato = cat", "pez = fish", "pájaro = bird"}));
    QCOMPARE(omisiones(otraVez.omitido), QString());
    QCOMPARE(otraVez.idiomas.size(), 2);
    QCOMPARE(otraVez.idiomas.at(1).nombre, QStringLiteral("Inglés"));
    // The lesson names every entry, the new one too.
    const QByteArray escrito = leer(ruta);
    // Entries are written before the lessons, so searching from <lessons> only finds the lesson's
    // self-closing references.
    const qsizetype lecciones = escrito.indexOf("<lessons>");
    QVERIFY(lecciones > 0);
    for (int i = 0; i < 4; ++i)
        QVERIFY(escrito.indexOf(QStringLiteral("<entry id=\"%1\"/>").arg(i).toUtf8(), lecciones) > 0);
}

// Tab text: no byte-order mark, a pair a line, a tab or line break inside a text a
// space; it reads back, even a first pair that looks like a header.
void TstLoQueSeOmite::textoConTabulaciones()
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(escribirTexto(b,
                          {{QStringLiteral("sol"), QStringLiteral("estrella\tcercana"), 0},
                           {QStringLiteral("luna"), QStringLiteral("satélite\nnatural"), 0},
                           {QStringLiteral("coma, y; punto"), QStringLiteral("\"citado\""), 0}}));
    // Tab and line break inside a text become a space. A text with quotes is wrapped in quotes
    // with its inner quotes doubled: "citado" in quotes becomes """citado""". Commas and
    // semicolons are not quoted.
    QCOMPARE(b.data(),
             QByteArray("sol\testrella cercana\nluna\tsatélite natural\ncoma, y; punto\t\"\"\"citado\"\"\"\n"));
    QCOMPARE(textos(leida(b.data(), QStringLiteral("l.txt")).pares),
             (QStringList {"sol = estrella cercana", "luna = satélite natural", "coma, y; punto = \"citado\""}));

    // Both lists begin with a pair that looks like a header: language names, or the default column
    // names. Written as tab text, each first pair must still read back as a pair.
    const QList<Par> idiomas {{QStringLiteral("Inglés"), QStringLiteral("English"), 0},
                              {QStringLiteral("Francés"), QStringLiteral("French"), 0}};
    const QList<Par> cabecera {{QStringLiteral("Término"), QStringLiteral("Definición"), 0},
                               {QStringLiteral("a"), QStringLiteral("b"), 0}};
    for (const QList<Par> &pares : {idiomas, cabecera}) {
        QBuffer c;
        c.open(QIODevice::WriteOnly);
        QVERIFY(escribirTexto(c, pares));
        QCOMPARE(textos(leida(c.data(), QStringLiteral("l.txt")).pares), textos(pares));
    }
}

// A first line of two language names names the columns only when the lines under it are
// not language names too.
void TstLoQueSeOmite::nombresDeIdiomas_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QStringList>("pares");
    // Every line is a pair of language names, so the first line is kept as a pair.
    QTest::newRow("a list of language names")
            << QByteArray("Inglés;English\nFrancés;French\nAlemán;German\n")
            << QStringList {"Inglés = English", "Francés = French", "Alemán = German"};
    // Language names over ordinary words are a header and are dropped from the pairs.
    QTest::newRow("language names over words")
            << QByteArray("Inglés;Español\ndog;perro\ncat;gato\n") << QStringList {"dog = perro", "cat = gato"};
    // The header words Término;Definición are dropped even though the lines under them are
    // language names.
    QTest::newRow("header words over language names")
            << QByteArray("Término;Definición\nInglés;English\nFrancés;French\n")
            << QStringList {"Inglés = English", "Francés = French"};
    // The blank line does not separate a header: the lines after it are language names too, so the
    // first line stays a pair.
    QTest::newRow("language names, blank line, language names")
            << QByteArray("English;Spanish\n\nGerman;Alemán\nFrench;Francés\n")
            << QStringList {"English = Spanish", "German = Alemán", "French = Francés"};
    // One pair under the header is enough to treat the first line as a header.
    QTest::newRow("a header of language names over one pair")
            << QByteArray("English;Español\nhouse;casa\n") << QStringList {"house = casa"};
}

void TstLoQueSeOmite::nombresDeIdiomas()
{
    QFETCH(QByteArray, datos);
    QFETCH(QStringList, pares);
    QCOMPARE(textos(leida(datos, QStringLiteral("l.csv")).pares), pares);
}

// A name from a title fits the file system's 255 bytes with its extension and the safe
// write's temporary suffix, cut between characters: the list is really saved there.
void TstLoQueSeOmite::nombreCortadoEnBytes_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("caracteres"); // characters of the name made
    // Latin and Cyrillic rows both stop at 100 characters, so at most 100 characters are kept even
    // when more would fit in kBytesDeNombre. The three-byte Chinese row is bound by bytes instead:
    // kBytesDeNombre / 3 characters.
    QTest::newRow("Latin, 150 letters") << QString(150, u'a') << 100;
    QTest::newRow("Chinese, 85 characters") << QString(85, QChar(0x4E2D)) << kBytesDeNombre / 3;
    QTest::newRow("Cyrillic, 140 letters") << QString(140, QChar(0x0416)) << 100;
    // 60 Cyrillic letters take 120 bytes, and the remaining bytes hold (kBytesDeNombre - 120) / 3
    // Chinese characters.
    QTest::newRow("Cyrillic and Chinese")
            << QString(60, QChar(0x0416)) + QString(60, QChar(0x4E2D)) << 60 + (kBytesDeNombre - 120) / 3;
    // U+10330 takes four UTF-8 bytes and two UTF-16 units, yet the count below is in code points:
    // kBytesDeNombre / 4.
    QTest::newRow("Gothic, beyond the BMP")
            << QString::fromUcs4(std::u32string(90, U'\U00010330').data(), 90) << kBytesDeNombre / 4;
    // Each letter is e plus the combining acute, 1 + 2 = 3 bytes, counted as one character, so
    // kBytesDeNombre / 3 are expected.
    QTest::newRow("accents as combining marks")
            << QString(120, u'e').replace(QStringLiteral("e"), QStringLiteral("e\u0301")) << kBytesDeNombre / 3;
}

void TstLoQueSeOmite::nombreCortadoEnBytes()
{
    QFETCH(QString, titulo);
    QFETCH(int, caracteres);
    const QString nombre = nombreDeArchivoPara(titulo);
    // The name alone fits kBytesDeNombre bytes.
    QVERIFY(nombre.toUtf8().size() <= kBytesDeNombre);
    // The name is a prefix of the title: it is only cut, never rewritten.
    QVERIFY(titulo.startsWith(nombre));
    // toUcs4 counts code points, so surrogate pairs count once. Subtracting the U+0301 marks
    // counts an accented letter as one character.
    QCOMPARE(QStringView(nombre).toUcs4().size() - nombre.count(QChar(0x0301)), caracteres);
    QTemporaryDir tmp;
    const QString ruta = tmp.filePath(nombre + QStringLiteral(".kvtml"));
    // Saving under the cut name plus ".kvtml" must succeed. On failure the message shows guardar's
    // error.
    const std::optional<QString> error = guardar(
            ruta, FormatoDeArchivo::Kvtml,
            {titulo, {{QStringLiteral("a"), QStringLiteral("1"), 0}, {QStringLiteral("b"), QStringLiteral("2"), 0}}});
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    // The same with the number a taken name gets.
    QVERIFY(!guardar(nombreLibre(tmp.path(), nombre, QStringLiteral(".kvtml")), FormatoDeArchivo::Kvtml,
                     {titulo, {{QStringLiteral("a"), QStringLiteral("1"), 0}}}));
    // Two files prove the second save did not overwrite the first.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), 2);
}

// Someone else's change is noticed by the content; a file only touched, or gone, is not
// a change that saving would lose.
void TstLoQueSeOmite::cambiadoEnElDisco()
{
    QTemporaryDir tmp;
    const QString ruta = tmp.filePath(QStringLiteral("l.csv"));
    QVERIFY(escribir(ruta, "a;1\nb;2\n"));
    // A fingerprint of the file just written. existe tells whether the file was there.
    const Huella antes = huellaDe(ruta);
    QVERIFY(antes.existe);
    QVERIFY(!cambioDesde(antes, ruta));

    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadWrite));
    // Only the modification time moves, 60 seconds forward. The content stays, so no change is
    // reported.
    const QDateTime hora = archivo.fileTime(QFileDevice::FileModificationTime);
    QVERIFY(archivo.setFileTime(hora.addSecs(60), QFileDevice::FileModificationTime));
    archivo.close();
    QVERIFY2(!cambioDesde(antes, ruta), "touched only");

    // Same size with different bytes is still a change, so the size alone does not decide it.
    QVERIFY(escribir(ruta, "a;1\nb;3\n")); // same size, other content
    QVERIFY(cambioDesde(antes, ruta));
    QVERIFY(escribir(ruta, "a;1\nb;2\nc;3\n"));
    QVERIFY(cambioDesde(antes, ruta));
    // A removed file is not reported as a change.
    QVERIFY(QFile::remove(ruta));
    QVERIFY(!cambioDesde(antes, ruta));
    QVERIFY(escribir(ruta, "a;1\n"));
    // A default Huella stands for no file at all, so a file now at the path is a change.
    QVERIFY2(cambioDesde(Huella {}, ruta), "a file where there was none");
}

// Larger than any list: refused by its size alone, before it is split into cells.
void TstLoQueSeOmite::pegadoDemasiadoGrande()
{
    // 1000 rows of two 500-character cells plus two more characters each: 1000 × 1002 = 1,002,000.
    // That size is still accepted, and so is zero.
    const qsizetype lleno = qsizetype(1000) * (2 * 500 + 2);
    QVERIFY(!tavirindo::pegadoDemasiadoGrande(lleno));
    QVERIFY(!tavirindo::pegadoDemasiadoGrande(0));
    // 50 MiB is refused by size alone. The message names both limits, 1000 pairs and 500
    // characters.
    const std::optional<QString> m = tavirindo::pegadoDemasiadoGrande(50 * 1024 * 1024);
    QVERIFY(m);
    QVERIFY2(m->contains(u"1000 pares") && m->contains(u"500 caracteres"), qPrintable(*m));
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TstLoQueSeOmite)
#include "tst_lo_que_se_omite.moc"
