// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading teachers' word lists: every format on small fixture files, every refusal
// with its message, and the limits on files made here.

#include "Ayudas.h"

#include "core/files/Lectura.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavirindo;
using namespace tavirindo::pruebas;

// Most cases call leerLista on a path or leerDatos on bytes with a name. A case passes if the
// result holds the expected pairs and title, or an error whose message holds the expected words.
class TstLectura : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void buenos_data();
    void buenos();
    void malos_data();
    void malos();
    void tituloPorNombre_data();
    void tituloPorNombre();
    void desdeBytesIgualQueDesdeArchivo();
    void entidadExternaNoSeLee();
    void sinPermiso();
    void anidado_data();
    void anidado();
    void desdeDatos_data();
    void desdeDatos();
    void tuberiaEnLugarDelArchivo();

private:
    // Path of a file made by initTestCase inside the temporary directory.
    QString generado(const QString &nombre) const { return dir_.filePath(nombre); }
    // Created once per run, so the files made in initTestCase are shared by every test function.
    QTemporaryDir dir_;
};

namespace {

// n pairs with no header, numbered from desde: paresCsv(2) is "t0;d0\nt1;d1\n", 12 bytes. Each
// pair sits on its own line, so pair i is on line i - desde + 1.
QByteArray paresCsv(int n, int desde = 0)
{
    QByteArray datos;
    for (int i = desde; i < desde + n; ++i)
        datos += "t" + QByteArray::number(i) + ";d" + QByteArray::number(i) + "\n";
    return datos;
}

} // namespace

// The large and limit files are made here rather than kept in the tree.
void TstLectura::initTestCase()
{
    QVERIFY(dir_.isValid());
    const QByteArray a500(500, 'a');
    QVERIFY(escribir(generado(QStringLiteral("largo-500.csv")), "uno;corto\ndos;" + a500 + "\n"));
    QVERIFY(escribir(generado(QStringLiteral("largo-501.csv")), "uno;corto\n\ndos;" + a500 + "b\n"));
    // The same limit applied to the term instead of the definition.
    QVERIFY(escribir(generado(QStringLiteral("termino-500.csv")), "uno;corto\n" + a500 + ";dos\n"));
    QVERIFY(escribir(generado(QStringLiteral("termino-501.csv")), "uno;corto\n" + a500 + "b;dos\n"));
    // 500 letters that take two UTF-16 units each still count as 500.
    QByteArray notas;
    // Each clef is 4 bytes of UTF-8 and a surrogate pair in UTF-16. The QString is 1000 units
    // long, yet it must pass as 500 characters.
    for (int i = 0; i < 500; ++i)
        notas += "\xF0\x9D\x84\x9E"; // U+1D11E, the G clef
    QVERIFY(escribir(generado(QStringLiteral("claves-500.csv")), "uno;corto\ndos;" + notas + "\n"));
    // 1000 pairs is expected to be accepted and 1001 refused with the maximum named.
    QVERIFY(escribir(generado(QStringLiteral("mil.csv")), paresCsv(1000)));
    QVERIFY(escribir(generado(QStringLiteral("mil-uno.csv")), paresCsv(1001)));

    // Two pairs padded with newlines to exactly 5 × 1024 × 1024 = 5,242,880 bytes. This one must
    // read, while grande.csv, one byte longer, must be refused as more than 5 MB.
    constexpr qint64 k5MB = 5 * 1024 * 1024;
    QByteArray justo = paresCsv(2);
    justo += QByteArray(k5MB - justo.size(), '\n');
    QVERIFY(escribir(generado(QStringLiteral("justo-5MB.csv")), justo));
    QVERIFY(escribir(generado(QStringLiteral("grande.csv")), justo + "\n"));
    // A folder with a list's extension, to be refused as a folder rather than read.
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("carpeta.csv")));
}

void TstLectura::buenos_data()
{
    // Expected title, the pairs as textos renders them ("term = definition"), and the line where
    // each pair starts.
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("pares");
    QTest::addColumn<QList<int>>("lineas");

    // clang-format off
    QTest::newRow("KVTML 2, dos idiomas") << fixture(QStringLiteral("dos-idiomas.kvtml")) << QStringLiteral("Capitales de América")
        << QStringList{QStringLiteral("Argentina = Buenos Aires"), QStringLiteral("Perú = Lima"), QStringLiteral("<b>Chile</b> & más = Santiago")}
        << QList<int>{17, 21, 28};
    // The expected title is the file name without its extension.
    QTest::newRow("KVTML 2, un idioma, comentarios") << fixture(QStringLiteral("un-idioma.kvtml")) << QStringLiteral("un-idioma")
        << QStringList{QStringLiteral("Mercurio = El planeta más cercano al Sol"), QStringLiteral("Júpiter = El planeta más grande")}
        << QList<int>{17, 24};
    QTest::newRow("KVTML 2, lecciones e inactiva") << fixture(QStringLiteral("lecciones.kvtml")) << QStringLiteral("Ríos")
        << QStringList{QStringLiteral("Paraná = Río de la Plata"), QStringLiteral("Amazonas = Océano Atlántico")}
        << QList<int>{17, 26};
    QTest::newRow("KVTML 1") << fixture(QStringLiteral("version1.kvtml")) << QStringLiteral("Animales")
        << QStringList{QStringLiteral("perro = animal que ladra"), QStringLiteral("gato = animal que maúlla")}
        << QList<int>{11, 15};
    // A KVTML document under a .txt name, preceded by blank lines, is still expected to be read as
    // KVTML.
    QTest::newRow("KVTML llamado .txt, con líneas en blanco antes") << fixture(QStringLiteral("kvtml-como-texto.txt")) << QStringLiteral("kvtml-como-texto")
        << QStringList{QStringLiteral("a = primera letra"), QStringLiteral("z = última letra")}
        << QList<int>{4, 5};
    QTest::newRow("KVTML con DTD externo") << fixture(QStringLiteral("dtd-externo.kvtml")) << QStringLiteral("dtd-externo")
        << QStringList{QStringLiteral("uno = xy"), QStringLiteral("dos = segundo")}
        << QList<int>{11, 12};
    QTest::newRow("CSV punto y coma, encabezado") << fixture(QStringLiteral("punto-y-coma.csv")) << QStringLiteral("punto-y-coma")
        << QStringList{QStringLiteral("hoja = parte de la planta, verde"), QStringLiteral("raíz = parte de la planta, bajo tierra"), QStringLiteral("tallo = sostiene la planta")}
        << QList<int>{2, 3, 5};
    QTest::newRow("CSV comas y comillas") << fixture(QStringLiteral("comillas.csv")) << QStringLiteral("comillas")
        << QStringList{QStringLiteral("uno = dos, con coma"), QStringLiteral("tres \"citado\" = cuatro\nen dos líneas"),
                       QStringLiteral("<b>x</b> = &amp; cinco"), QStringLiteral("seis = siete")}
        << QList<int>{1, 2, 4, 5};
    QTest::newRow("CSV comas, punto y coma entre comillas") << fixture(QStringLiteral("comas-con-punto-y-coma.csv")) << QStringLiteral("comas-con-punto-y-coma")
        << QStringList{QStringLiteral("pan = harina; agua; sal"), QStringLiteral("vino = uva; tiempo")}
        << QList<int>{2, 3};
    QTest::newRow("TSV") << fixture(QStringLiteral("tabulado.tsv")) << QStringLiteral("tabulado")
        << QStringList{QStringLiteral("sol = estrella del sistema"), QStringLiteral("luna = satélite natural"), QStringLiteral("marte = planeta rojo")}
        << QList<int>{1, 4, 6};
    QTest::newRow("UTF-8 con BOM") << fixture(QStringLiteral("con-bom.txt")) << QStringLiteral("con-bom")
        << QStringList{QStringLiteral("ágil = ligero, pronto"), QStringLiteral("ñandú = ave corredora")}
        << QList<int>{2, 3};
    // Read as Windows-1252, the euro sign and curly quotes must come out as those characters.
    QTest::newRow("Windows-1252") << fixture(QStringLiteral("windows-1252.csv")) << QStringLiteral("windows-1252")
        << QStringList{QStringLiteral("canción = música con letra € “cantada”"), QStringLiteral("niño = persona de poca edad")}
        << QList<int>{1, 2};
    QTest::newRow("fin de línea CR") << fixture(QStringLiteral("retorno-de-carro.csv")) << QStringLiteral("retorno-de-carro")
        << QStringList{QStringLiteral("rojo = color de la sangre"), QStringLiteral("verde = color de la hierba")}
        << QList<int>{1, 2};
    // Definitions that differ only in case are both kept.
    QTest::newRow("definición repetida") << fixture(QStringLiteral("definicion-repetida.csv")) << QStringLiteral("definicion-repetida")
        << QStringList{QStringLiteral("perro = mamífero"), QStringLiteral("gato = Mamífero"), QStringLiteral("rana = anfibio")}
        << QList<int>{1, 2, 3};
    QTest::newRow("500 caracteres") << generado(QStringLiteral("largo-500.csv")) << QStringLiteral("largo-500")
        << QStringList{QStringLiteral("uno = corto"), QStringLiteral("dos = ") + QString(500, u'a')}
        << QList<int>{1, 2};
    QTest::newRow("término de 500 caracteres") << generado(QStringLiteral("termino-500.csv")) << QStringLiteral("termino-500")
        << QStringList{QStringLiteral("uno = corto"), QString(500, u'a') + QStringLiteral(" = dos")}
        << QList<int>{1, 2};
    QTest::newRow("término repetido") << fixture(QStringLiteral("termino-repetido.csv")) << QStringLiteral("termino-repetido")
        << QStringList{QStringLiteral("Perro = ladra"), QStringLiteral("gato = maúlla"), QStringLiteral("vaca = muge"), QStringLiteral("perro = otro perro")}
        << QList<int>{2, 3, 4, 5};
    // clang-format on
    QString claves;
    // fromUcs4 turns each clef into a surrogate pair, matching the bytes written in initTestCase.
    for (int i = 0; i < 500; ++i)
        claves += QString::fromUcs4(U"\U0001D11E", 1);
    QTest::newRow("500 caracteres fuera del BMP")
            << generado(QStringLiteral("claves-500.csv")) << QStringLiteral("claves-500")
            << QStringList {QStringLiteral("uno = corto"), QStringLiteral("dos = ") + claves} << QList<int> {1, 2};
    QStringList mil;
    QList<int> lineasMil;
    // With no header, pair i is on line i + 1.
    for (int i = 0; i < 1000; ++i) {
        mil.append(QStringLiteral("t%1 = d%1").arg(i));
        lineasMil.append(i + 1);
    }
    QTest::newRow("1000 pares") << generado(QStringLiteral("mil.csv")) << QStringLiteral("mil") << mil << lineasMil;
    // Exactly at the size limit, the newlines that pad the file to 5 MB add no pairs.
    QTest::newRow("justo 5 MB") << generado(QStringLiteral("justo-5MB.csv")) << QStringLiteral("justo-5MB")
                                << QStringList {QStringLiteral("t0 = d0"), QStringLiteral("t1 = d1")}
                                << QList<int> {1, 2};
}

void TstLectura::buenos()
{
    QFETCH(QString, ruta);
    QFETCH(QString, titulo);
    QFETCH(QStringList, pares);
    QFETCH(QList<int>, lineas);

    const ResultadoDeLectura r = leerLista(ruta);
    if (const auto *error = std::get_if<ErrorDeLectura>(&r))
        QFAIL(qPrintable(error->mensaje));
    const ListaDePares &lista = std::get<ListaDePares>(r);
    QCOMPARE(lista.titulo, titulo);
    QCOMPARE(textos(lista.pares), pares);
    QCOMPARE(pruebas::lineas(lista.pares), lineas);
}

void TstLectura::malos_data()
{
    // Each row gives the words the refusal message must contain; the start and end of the message
    // are checked in malos.
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QStringList>("fragmentos");

    // clang-format off
    QTest::newRow("no existe") << fixture(QStringLiteral("ausente.csv")) << QStringList{QStringLiteral("el archivo no existe")};
    QTest::newRow("carpeta") << generado(QStringLiteral("carpeta.csv")) << QStringList{QStringLiteral("es una carpeta")};
    QTest::newRow("vacío") << fixture(QStringLiteral("vacio.csv")) << QStringList{QStringLiteral("está vacío")};
    QTest::newRow("solo blancos") << fixture(QStringLiteral("blancos.txt")) << QStringList{QStringLiteral("está vacío")};
    QTest::newRow("imagen") << fixture(QStringLiteral("imagen.png")) << QStringList{QStringLiteral("no es un archivo de cuestionario")};
    QTest::newRow("XML que no es KVTML") << fixture(QStringLiteral("no-es-kvtml.xml")) << QStringList{QStringLiteral("no es un archivo de cuestionario"), QStringLiteral("«svg»")};
    // The message must point to the line and column of the XML error.
    QTest::newRow("XML mal formado") << fixture(QStringLiteral("mal-formado.kvtml")) << QStringList{QStringLiteral("mal formado"), QStringLiteral("línea 10, columna 41")};
    QTest::newRow("XML cortado") << fixture(QStringLiteral("incompleto.kvtml")) << QStringList{QStringLiteral("se corta"), QStringLiteral("línea 10")};
    QTest::newRow("sin pares") << fixture(QStringLiteral("sin-pares.csv")) << QStringList{QStringLiteral("ningún par")};
    // A single pair is refused, and the message must say at least two are needed.
    QTest::newRow("un par") << fixture(QStringLiteral("un-par.csv")) << QStringList{QStringLiteral("un solo par"), QStringLiteral("al menos dos")};
    QTest::newRow("comilla sin cerrar") << fixture(QStringLiteral("comilla-sin-cerrar.csv")) << QStringList{QStringLiteral("comilla"), QStringLiteral("línea 2")};
    QTest::newRow("entidades declaradas") << fixture(QStringLiteral("entidad-externa.kvtml")) << QStringList{QStringLiteral("entidades"), QStringLiteral("línea 9")};
    QTest::newRow("501 caracteres") << generado(QStringLiteral("largo-501.csv")) << QStringList{QStringLiteral("línea 3"), QStringLiteral("la definición tiene 501 caracteres"), QStringLiteral("500")};
    QTest::newRow("término de 501 caracteres") << generado(QStringLiteral("termino-501.csv")) << QStringList{QStringLiteral("línea 2"), QStringLiteral("el término tiene 501 caracteres")};
    QTest::newRow("1001 pares") << generado(QStringLiteral("mil-uno.csv")) << QStringList{QStringLiteral("más pares que el máximo de 1000")};
    // One byte more than justo-5MB.csv.
    QTest::newRow("más de 5 MB") << generado(QStringLiteral("grande.csv")) << QStringList{QStringLiteral("más de 5 MB")};
    // clang-format on
}

void TstLectura::malos()
{
    QFETCH(QString, ruta);
    QFETCH(QStringList, fragmentos);

    const ResultadoDeLectura r = leerLista(ruta);
    const auto *error = std::get_if<ErrorDeLectura>(&r);
    QVERIFY2(error, "the file was read as a list");
    const QString &mensaje = error->mensaje;
    const QString nombre = QFileInfo(ruta).fileName();
    // Every refusal starts with the same prefix naming the file in angle quotes and ends with a
    // period. Only the part after the colon differs from case to case.
    QVERIFY2(mensaje.startsWith(QStringLiteral("No se pudo abrir «") + nombre + QStringLiteral("»: ")),
             qPrintable(mensaje));
    QVERIFY2(mensaje.endsWith(u'.'), qPrintable(mensaje));
    for (const QString &f : std::as_const(fragmentos))
        QVERIFY2(mensaje.contains(f), qPrintable(mensaje + QStringLiteral(" lacks: ") + f));
}

void TstLectura::tituloPorNombre_data()
{
    // Only the last extension is dropped. A name that is nothing but an extension is kept whole as
    // the title.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("extensión") << QStringLiteral("Ríos de América.csv") << QStringLiteral("Ríos de América");
    QTest::newRow("dos puntos") << QStringLiteral("tema.3.txt") << QStringLiteral("tema.3");
    QTest::newRow("sin extensión") << QStringLiteral("lista") << QStringLiteral("lista");
    QTest::newRow("solo extensión") << QStringLiteral(".csv") << QStringLiteral(".csv");
}

void TstLectura::tituloPorNombre()
{
    QFETCH(QString, nombre);
    QFETCH(QString, titulo);
    // Two valid pairs, so the bytes read as a list and only the name decides the title.
    const ResultadoDeLectura r = leerDatos("a;b\nc;d\n", nombre);
    QVERIFY(std::holds_alternative<ListaDePares>(r));
    QCOMPARE(std::get<ListaDePares>(r).titulo, titulo);
}

// The path is only a way to the bytes: both give the same list or the same message.
void TstLectura::desdeBytesIgualQueDesdeArchivo()
{
    // Every file in the fixtures folder is read twice. Requiring at least 20 keeps the loop from
    // passing on an empty folder.
    const QStringList nombres = QDir(QStringLiteral(TAVIRINDO_FIXTURES)).entryList(QDir::Files);
    QVERIFY(nombres.size() >= 20);
    for (const QString &nombre : nombres) {
        QFile archivo(fixture(nombre));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const ResultadoDeLectura a = leerLista(fixture(nombre));
        const ResultadoDeLectura b = leerDatos(archivo.readAll(), nombre);
        // Same variant index means both calls produced a list, or both produced an error.
        QCOMPARE(a.index(), b.index());
        if (const auto *lista = std::get_if<ListaDePares>(&a)) {
            QCOMPARE(std::get<ListaDePares>(b).titulo, lista->titulo);
            QCOMPARE(textos(std::get<ListaDePares>(b).pares), textos(lista->pares));
        } else {
            QCOMPARE(std::get<ErrorDeLectura>(b).mensaje, std::get<ErrorDeLectura>(a).mensaje);
        }
    }
}

// An entity that points at a file beside the list is neither read nor expanded,
// whether declared in the list or in an external DTD.
void TstLectura::entidadExternaNoSeLee()
{
    const QByteArray secreto = "CONTENIDO-SECRETO";
    QFile archivo(fixture(QStringLiteral("secreto.txt")));
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    // The file does hold the string, so its absence below shows it was not read.
    QVERIFY(archivo.readAll().contains(secreto)); // the bait is there to be taken

    for (const QString &nombre : {QStringLiteral("entidad-externa.kvtml"), QStringLiteral("dtd-externo.kvtml")}) {
        const ResultadoDeLectura r = leerLista(fixture(nombre));
        QString todo;
        // Whether the file reads as a list or is refused, pairs, title and message are all
        // searched for the string.
        if (const auto *lista = std::get_if<ListaDePares>(&r))
            todo = textos(lista->pares).join(u'\n') + lista->titulo;
        else
            todo = std::get<ErrorDeLectura>(r).mensaje;
        QVERIFY2(!todo.contains(QLatin1String(secreto)), qPrintable(todo));
    }
}

void TstLectura::sinPermiso()
{
    const QString ruta = generado(QStringLiteral("cerrado.csv"));
    QVERIFY(escribir(ruta, paresCsv(3)));
    // Clears every permission bit. The direct open below shows whether the current user is still
    // allowed to read.
    QVERIFY(QFile::setPermissions(ruta, QFileDevice::Permissions()));
    QFile prueba(ruta);
    if (prueba.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root)");
    const ResultadoDeLectura r = leerLista(ruta);
    QVERIFY(std::holds_alternative<ErrorDeLectura>(r));
    // The whole message is compared, not just fragments.
    QCOMPARE(std::get<ErrorDeLectura>(r).mensaje,
             QStringLiteral("No se pudo abrir «cerrado.csv»: no hay permiso para leer el archivo."));
}

namespace {

// A KVTML 2.0 document with two entries. The first takes its term and definition from the
// arguments, and the second is always b and B, so the pair count never drops below two. The
// arguments are pasted in as raw bytes, so they can carry markup.
QByteArray kvtmlConTexto(const QByteArray &titulo, const QByteArray &termino, const QByteArray &definicion)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n<information><title>" + titulo
            + "</title></information>\n<identifiers><identifier id=\"0\"/><identifier id=\"1\"/></identifiers>\n"
              "<entries>\n<entry><translation id=\"0\"><text>"
            + termino + "</text></translation><translation id=\"1\"><text>" + definicion
            + "</text></translation></entry>\n"
              "<entry><translation id=\"0\"><text>b</text></translation><translation id=\"1\"><text>B</text>"
              "</translation></entry>\n</entries>\n</kvtml>\n";
}

// niveles elements one inside the other around texto: <a><a>texto</a></a>.
QByteArray anidar(int niveles, const QByteArray &texto)
{
    // anidar(2, "x") gives "<a><a>x</a></a>".
    return QByteArray("<a>").repeated(niveles) + texto + QByteArray("</a>").repeated(niveles);
}

} // namespace

// Elements inside a term, a definition or a title are read without recursion: a text
// may mark up a word, and a file that nests tens of thousands is refused, not a crash.
void TstLectura::anidado_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QString>("resultado"); // the first pair and the title, or the message's words

    // Built once and shared by the four rows that nest 60000 levels.
    const QByteArray x = anidar(60000, "x");
    // The markup is dropped and its text kept, so the term reads "acd".
    QTest::newRow("marcas en el término") << kvtmlConTexto("T", "a<b>c</b>d", "A") << QStringLiteral("acd = A | T");
    // <text> is the first level: 63 more are the deepest accepted.
    QTest::newRow("63 niveles") << kvtmlConTexto("T", anidar(63, "p"), "A") << QStringLiteral("p = A | T");
    // One level more than the previous row, and the file is refused.
    QTest::newRow("64 niveles") << kvtmlConTexto("T", anidar(64, "p"), "A") << QStringLiteral("más de 64 elementos");
    QTest::newRow("60000 en el término") << kvtmlConTexto("T", x, "A") << QStringLiteral("más de 64 elementos");
    QTest::newRow("60000 en la definición") << kvtmlConTexto("T", "a", x) << QStringLiteral("más de 64 elementos");
    QTest::newRow("60000 en el título") << kvtmlConTexto(x, "a", "A") << QStringLiteral("más de 64 elementos");
    // The deep nesting sits inside lessons, a part that is skipped, and is still expected to be
    // refused.
    QTest::newRow("60000 en lo que se salta")
            << kvtmlConTexto("T", "a", "A").replace("<entries>", QByteArray("<lessons>" + x + "</lessons><entries>"))
            << QStringLiteral("más de 64 elementos");
}

void TstLectura::anidado()
{
    QFETCH(QByteArray, datos);
    QFETCH(QString, resultado);
    // A list is compared as its first pair, " | ", then its title, for example "acd = A | T". A
    // refusal must contain the row's words.
    const ResultadoDeLectura r = leerDatos(datos, QStringLiteral("hondo.kvtml"));
    if (const auto *lista = std::get_if<ListaDePares>(&r))
        QCOMPARE(textos(lista->pares).constFirst() + QStringLiteral(" | ") + lista->titulo, resultado);
    else
        QVERIFY2(std::get<ErrorDeLectura>(r).mensaje.contains(resultado),
                 qPrintable(std::get<ErrorDeLectura>(r).mensaje));
}

// Rules shown by small files: the list's pairs, or the words of its message.
void TstLectura::desdeDatos_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QString>("nombre");
    // A leading "!" marks a row that must be refused; the remaining items are words its message
    // must contain.
    QTest::addColumn<QStringList>("esperado"); // the pairs, or the message's words after "!"

    const QString csv = QStringLiteral("lista.csv");
    const QString kvtml = QStringLiteral("lista.kvtml");
    // clang-format off
    // UTF-8 with one byte that is not: the accents stay, the stray byte is read as
    // Windows-1252, and the header is still a header.
    QTest::newRow("un byte suelto en UTF-8") << QByteArray("Término;Definición\ncanción;música\x92s\nniño;persona\n") << csv
        << QStringList{QStringLiteral("canción = música’s"), QStringLiteral("niño = persona")};
    // U+FFFF is well-formed UTF-8 but no character: dropped, as a control character is,
    // so that the list can be saved as XML.
    QTest::newRow("un no carácter") << QByteArray("hoja;par\xEF\xBF\xBFte\nraíz;otra\n") << csv
        << QStringList{QStringLiteral("hoja = parte"), QStringLiteral("raíz = otra")};
    // With every byte in Windows-1252, the header is still recognized and left out.
    QTest::newRow("todo Windows-1252") << QByteArray("T\xE9rmino;Definici\xF3n\ncanci\xF3n;m\xFAsica\nni\xF1o;persona\n") << csv
        << QStringList{QStringLiteral("canción = música"), QStringLiteral("niño = persona")};
    // A header naming two languages is left out, in Spanish as in English.
    QTest::newRow("encabezado de idiomas") << QByteArray("Inglés;Español\ndog;perro\ncat;gato\n") << csv
        << QStringList{QStringLiteral("dog = perro"), QStringLiteral("cat = gato")};
    QTest::newRow("encabezado de idiomas en inglés") << QByteArray("English,Spanish\ndog,perro\ncat,gato\n") << csv
        << QStringList{QStringLiteral("dog = perro"), QStringLiteral("cat = gato")};
    QTest::newRow("término e idioma") << QByteArray("Palabra;Francés\ndog;chien\ncat;chat\n") << csv
        << QStringList{QStringLiteral("dog = chien"), QStringLiteral("cat = chat")};
    // Only one header-like word, so the first row is kept as a pair.
    QTest::newRow("una sola palabra de encabezado") << QByteArray("question;pregunta\ndog;perro\n") << csv
        << QStringList{QStringLiteral("question = pregunta"), QStringLiteral("dog = perro")};
    // The first column names a language but the second does not, so the first row is kept as a
    // pair.
    QTest::newRow("idioma y otra cosa") << QByteArray("Inglés;idioma de Inglaterra\nruso;idioma de Rusia\n") << csv
        << QStringList{QStringLiteral("Inglés = idioma de Inglaterra"), QStringLiteral("ruso = idioma de Rusia")};
    // A quote that follows spaces after the comma still opens a quoted field.
    QTest::newRow("comillas tras espacios") << QByteArray("perro, \"un animal, grande\"\ngato, \"otro, chico\"\n") << csv
        << QStringList{QStringLiteral("perro = un animal, grande"), QStringLiteral("gato = otro, chico")};
    // Read at its semicolons, a comma-separated file whose quoted field spans lines of
    // semicolons would look consistent; the commas leave no quote loose.
    QTest::newRow("punto y coma dentro de un campo de varias líneas")
        << QByteArray("\"Término\",\"Definición\"\n\"a\",\"x\ny;z\nw;v\nu;t\"\n\"b\",\"c\"\n") << csv
        << QStringList{QStringLiteral("a = x\ny;z\nw;v\nu;t"), QStringLiteral("b = c")};
    // The refusal must mention the missing second column.
    QTest::newRow("una columna") << QByteArray("perro\ngato\nvaca\n") << csv
        << QStringList{QStringLiteral("!"), QStringLiteral("una sola columna"), QStringLiteral("segunda")};
    // Past the limit reading stops: what comes after is never looked at.
    QByteArray milUnoYComilla;
    // 1001 pairs, then an unclosed quote. The refusal names the maximum and says nothing of the
    // quote, so reading stopped at the limit.
    for (int i = 0; i < 1001; ++i)
        milUnoYComilla += "t" + QByteArray::number(i) + ";d\n";
    QTest::newRow("más de mil pares, luego una comilla") << milUnoYComilla + "x;\"sin cerrar\n" << csv
        << QStringList{QStringLiteral("!"), QStringLiteral("más pares que el máximo de 1000")};
    // A BOM and a blank line before the XML declaration still leave the document read as KVTML.
    QTest::newRow("KVTML con BOM y una línea en blanco") << QByteArray("\xEF\xBB\xBF\n") + kvtmlConTexto("T", "a", "A") << kvtml
        << QStringList{QStringLiteral("a = A"), QStringLiteral("b = B")};
    // An entry inside lessons is not expected among the pairs; only entries in the entries block
    // count.
    QTest::newRow("KVTML con entradas en las lecciones")
        << kvtmlConTexto("T", "a", "A").replace("</entries>", "</entries><lessons><container><entry><translation id=\"0\"><text>no</text></translation>"
                                                           "<translation id=\"1\"><text>NO</text></translation></entry></container></lessons>") << kvtml
        << QStringList{QStringLiteral("a = A"), QStringLiteral("b = B")};
    // clang-format on
    const QByteArray inactivas = kvtmlConTexto("T", "a", "A").replace("<entry>", "<entry><inactive>true</inactive>");
    // Every entry marked inactive: all are kept.
    QTest::newRow("todas las entradas inactivas")
            << inactivas << kvtml << QStringList {QStringLiteral("a = A"), QStringLiteral("b = B")};
    QByteArray algunas = kvtmlConTexto("T", "a", "A");
    // The pattern occurs once, so only the first entry is marked inactive. A third, active entry
    // is then added, and the inactive one must be dropped.
    algunas.replace("<entries>\n<entry>", "<entries>\n<entry><inactive>true</inactive>");
    algunas.replace("</entries>",
                    "<entry><translation id=\"0\"><text>c</text></translation><translation id=\"1\">"
                    "<text>C</text></translation></entry></entries>");
    QTest::newRow("algunas inactivas") << algunas << kvtml
                                       << QStringList {QStringLiteral("b = B"), QStringLiteral("c = C")};
}

void TstLectura::desdeDatos()
{
    QFETCH(QByteArray, datos);
    QFETCH(QString, nombre);
    QFETCH(QStringList, esperado);
    const ResultadoDeLectura r = leerDatos(datos, nombre);
    // A row meant to be refused fails if it reads as a list, and each word after "!" must appear
    // in the message.
    if (esperado.constFirst() == u"!") {
        if (const auto *lista = std::get_if<ListaDePares>(&r))
            QFAIL(qPrintable(QStringLiteral("read as a list: ") + textos(lista->pares).join(u'|')));
        for (const QString &palabras : esperado.mid(1))
            QVERIFY2(std::get<ErrorDeLectura>(r).mensaje.contains(palabras),
                     qPrintable(std::get<ErrorDeLectura>(r).mensaje));
        return;
    }
    if (const auto *error = std::get_if<ErrorDeLectura>(&r))
        QFAIL(qPrintable(error->mensaje));
    // Pairs are compared in order, as "term = definition" strings.
    QCOMPARE(textos(std::get<ListaDePares>(r).pares), esperado);
}

// A path that turns into a pipe between one look and the next (a rename is atomic) is
// opened as what it is at that moment, without waiting for a writer: every reading
// ends, with the list or with "no es un archivo común". Were a path checked and then
// opened, one of the openings would find the pipe and wait for good.
void TstLectura::tuberiaEnLugarDelArchivo()
{
    const QString ruta = generado(QStringLiteral("cambiante.csv"));
    const QString comun = generado(QStringLiteral("comun.tmp"));
    const QString tuberia = generado(QStringLiteral("tuberia.tmp"));
    QVERIFY(escribir(ruta, paresCsv(3)));

    // The flags and the count are shared between this thread and the reader, hence the atomics.
    std::atomic<bool> seguir = true;
    std::atomic<int> lecturas = 0;
    std::atomic<bool> inesperado = false;
    // The reader tolerates only two messages; any other refusal sets inesperado, checked once the
    // threads are done.
    QThread *lector = QThread::create([&] {
        while (seguir) {
            const ResultadoDeLectura r = leerLista(ruta);
            if (const auto *e = std::get_if<ErrorDeLectura>(&r); e
                && !e->mensaje.contains(QStringLiteral("no es un archivo común"))
                && !e->mensaje.contains(QStringLiteral("no existe")))
                inesperado = true;
            ++lecturas;
        }
    });
    lector->start();
    // Swap a regular file and a pipe in and out of the path until the reader has read
    // a few thousand times. Each pipe keeps a name of its own, to be found afterwards.
    const QByteArray destino = QFile::encodeName(ruta);
    QList<QByteArray> tuberias;
    // Swaps stop after 3000 readings, or after 200000 swaps if the reader falls behind.
    for (int i = 0; lecturas < 3000 && i < 200000; ++i) {
        if (i % 2 == 0) {
            // A fresh regular file is renamed over the path in one step.
            QVERIFY(escribir(comun, paresCsv(3)));
            QVERIFY(::rename(QFile::encodeName(comun).constData(), destino.constData()) == 0);
        } else {
            // Each pipe is made under a unique name and hard-linked to tuberia.tmp, and the link
            // is renamed over the path. The unique name survives the rename, so the pipe can be
            // opened again.
            tuberias.append(QFile::encodeName(tuberia) + QByteArray::number(i));
            QVERIFY(::mkfifo(tuberias.constLast().constData(), 0600) == 0);
            QVERIFY(::link(tuberias.constLast().constData(), QFile::encodeName(tuberia).constData()) == 0);
            QVERIFY(::rename(QFile::encodeName(tuberia).constData(), destino.constData()) == 0);
        }
    }
    seguir = false;
    // A reader stuck in a pipe is let go by a writer, so that the test ends and says so.
    const bool termino = lector->wait(QDeadlineTimer(60000));
    if (!termino) {
        for (const QByteArray &t : std::as_const(tuberias)) {
            // Opening a pipe's write end without blocking succeeds only while a reader holds it
            // open. That opening lets a reader stuck in open go on.
            const int fd = ::open(t.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        // Once any stuck reader has been let go, the thread can be waited for without a limit.
        lector->wait();
    }
    delete lector;
    QVERIFY2(termino, "a reading waited on the pipe");
    QVERIFY(!inesperado);
    // At least 3000 readings show the swaps and reads overlapped long enough to matter.
    QVERIFY(lecturas >= 3000);
}

QTEST_GUILESS_MAIN(TstLectura)
#include "tst_lectura.moc"
