// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading teachers' word lists: every format on small fixture files, every refusal
// with its message, and the limits on files made here.

#include "Ayudas.h"

#include "core/files/Lectura.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::pruebas;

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

private:
    QString generado(const QString &nombre) const { return dir_.filePath(nombre); }
    QTemporaryDir dir_;
};

namespace {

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
    // 500 letters that take two UTF-16 units each still count as 500.
    QByteArray notas;
    for (int i = 0; i < 500; ++i)
        notas += "\xF0\x9D\x84\x9E"; // U+1D11E, the G clef
    QVERIFY(escribir(generado(QStringLiteral("claves-500.csv")), "uno;corto\ndos;" + notas + "\n"));
    QVERIFY(escribir(generado(QStringLiteral("mil.csv")), paresCsv(1000)));
    QVERIFY(escribir(generado(QStringLiteral("mil-uno.csv")), paresCsv(1001)));

    constexpr qint64 k5MB = 5 * 1024 * 1024;
    QByteArray justo = paresCsv(2);
    justo += QByteArray(k5MB - justo.size(), '\n');
    QVERIFY(escribir(generado(QStringLiteral("justo-5MB.csv")), justo));
    QVERIFY(escribir(generado(QStringLiteral("grande.csv")), justo + "\n"));
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("carpeta.csv")));
}

void TstLectura::buenos_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("pares");
    QTest::addColumn<QList<int>>("lineas");

    // clang-format off
    QTest::newRow("KVTML 2, dos idiomas") << fixture(QStringLiteral("dos-idiomas.kvtml")) << QStringLiteral("Capitales de América")
        << QStringList{QStringLiteral("Argentina = Buenos Aires"), QStringLiteral("Perú = Lima"), QStringLiteral("<b>Chile</b> & más = Santiago")}
        << QList<int>{16, 20, 27};
    QTest::newRow("KVTML 2, un idioma, comentarios") << fixture(QStringLiteral("un-idioma.kvtml")) << QStringLiteral("un-idioma")
        << QStringList{QStringLiteral("Mercurio = El planeta más cercano al Sol"), QStringLiteral("Júpiter = El planeta más grande")}
        << QList<int>{15, 22};
    QTest::newRow("KVTML 2, lecciones e inactiva") << fixture(QStringLiteral("lecciones.kvtml")) << QStringLiteral("Ríos")
        << QStringList{QStringLiteral("Paraná = Río de la Plata"), QStringLiteral("Amazonas = Océano Atlántico")}
        << QList<int>{15, 25};
    QTest::newRow("KVTML 1") << fixture(QStringLiteral("version1.kvtml")) << QStringLiteral("Animales")
        << QStringList{QStringLiteral("perro = animal que ladra"), QStringLiteral("gato = animal que maúlla")}
        << QList<int>{10, 14};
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
    QTest::newRow("Windows-1252") << fixture(QStringLiteral("windows-1252.csv")) << QStringLiteral("windows-1252")
        << QStringList{QStringLiteral("canción = música con letra € “cantada”"), QStringLiteral("niño = persona de poca edad")}
        << QList<int>{1, 2};
    QTest::newRow("fin de línea CR") << fixture(QStringLiteral("retorno-de-carro.csv")) << QStringLiteral("retorno-de-carro")
        << QStringList{QStringLiteral("rojo = color de la sangre"), QStringLiteral("verde = color de la hierba")}
        << QList<int>{1, 2};
    QTest::newRow("definición repetida") << fixture(QStringLiteral("definicion-repetida.csv")) << QStringLiteral("definicion-repetida")
        << QStringList{QStringLiteral("perro = mamífero"), QStringLiteral("gato = Mamífero"), QStringLiteral("rana = anfibio")}
        << QList<int>{1, 2, 3};
    QTest::newRow("500 caracteres") << generado(QStringLiteral("largo-500.csv")) << QStringLiteral("largo-500")
        << QStringList{QStringLiteral("uno = corto"), QStringLiteral("dos = ") + QString(500, u'a')}
        << QList<int>{1, 2};
    // clang-format on
    QString claves;
    for (int i = 0; i < 500; ++i)
        claves += QString::fromUcs4(U"\U0001D11E", 1);
    QTest::newRow("500 caracteres fuera del BMP")
            << generado(QStringLiteral("claves-500.csv")) << QStringLiteral("claves-500")
            << QStringList {QStringLiteral("uno = corto"), QStringLiteral("dos = ") + claves} << QList<int> {1, 2};
    QStringList mil;
    QList<int> lineasMil;
    for (int i = 0; i < 1000; ++i) {
        mil.append(QStringLiteral("t%1 = d%1").arg(i));
        lineasMil.append(i + 1);
    }
    QTest::newRow("1000 pares") << generado(QStringLiteral("mil.csv")) << QStringLiteral("mil") << mil << lineasMil;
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

    const ResultadoDeLectura r = leerArchivo(ruta);
    if (const auto *error = std::get_if<ErrorDeLectura>(&r))
        QFAIL(qPrintable(error->mensaje));
    const ListaDePares &lista = std::get<ListaDePares>(r);
    QCOMPARE(lista.titulo, titulo);
    QCOMPARE(textos(lista.pares), pares);
    QCOMPARE(pruebas::lineas(lista.pares), lineas);
}

void TstLectura::malos_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QStringList>("fragmentos");

    // clang-format off
    QTest::newRow("no existe") << fixture(QStringLiteral("ausente.csv")) << QStringList{QStringLiteral("el archivo no existe")};
    QTest::newRow("carpeta") << generado(QStringLiteral("carpeta.csv")) << QStringList{QStringLiteral("es una carpeta")};
    QTest::newRow("vacío") << fixture(QStringLiteral("vacio.csv")) << QStringList{QStringLiteral("está vacío")};
    QTest::newRow("solo blancos") << fixture(QStringLiteral("blancos.txt")) << QStringList{QStringLiteral("está vacío")};
    QTest::newRow("imagen") << fixture(QStringLiteral("imagen.png")) << QStringList{QStringLiteral("no es un archivo de cuestionario")};
    QTest::newRow("XML que no es KVTML") << fixture(QStringLiteral("no-es-kvtml.xml")) << QStringList{QStringLiteral("no es un archivo de cuestionario"), QStringLiteral("«svg»")};
    QTest::newRow("XML mal formado") << fixture(QStringLiteral("mal-formado.kvtml")) << QStringList{QStringLiteral("mal formado"), QStringLiteral("línea 10, columna 41")};
    QTest::newRow("XML cortado") << fixture(QStringLiteral("incompleto.kvtml")) << QStringList{QStringLiteral("se corta"), QStringLiteral("línea 10")};
    QTest::newRow("sin pares") << fixture(QStringLiteral("sin-pares.csv")) << QStringList{QStringLiteral("ningún par")};
    QTest::newRow("un par") << fixture(QStringLiteral("un-par.csv")) << QStringList{QStringLiteral("un solo par"), QStringLiteral("al menos dos")};
    QTest::newRow("término repetido") << fixture(QStringLiteral("termino-repetido.csv")) << QStringList{QStringLiteral("«perro»"), QStringLiteral("dos veces"), QStringLiteral("líneas 2 y 5")};
    QTest::newRow("comilla sin cerrar") << fixture(QStringLiteral("comilla-sin-cerrar.csv")) << QStringList{QStringLiteral("comilla"), QStringLiteral("línea 2")};
    QTest::newRow("entidades declaradas") << fixture(QStringLiteral("entidad-externa.kvtml")) << QStringList{QStringLiteral("entidades"), QStringLiteral("línea 9")};
    QTest::newRow("501 caracteres") << generado(QStringLiteral("largo-501.csv")) << QStringList{QStringLiteral("línea 3"), QStringLiteral("la definición tiene 501 caracteres"), QStringLiteral("500")};
    QTest::newRow("1001 pares") << generado(QStringLiteral("mil-uno.csv")) << QStringList{QStringLiteral("1001 pares"), QStringLiteral("1000")};
    QTest::newRow("más de 5 MB") << generado(QStringLiteral("grande.csv")) << QStringList{QStringLiteral("más de 5 MB")};
    // clang-format on
}

void TstLectura::malos()
{
    QFETCH(QString, ruta);
    QFETCH(QStringList, fragmentos);

    const ResultadoDeLectura r = leerArchivo(ruta);
    const auto *error = std::get_if<ErrorDeLectura>(&r);
    QVERIFY2(error, "the file was read as a list");
    const QString &mensaje = error->mensaje;
    const QString nombre = QFileInfo(ruta).fileName();
    QVERIFY2(mensaje.startsWith(QStringLiteral("No se pudo abrir «") + nombre + QStringLiteral("»: ")),
             qPrintable(mensaje));
    QVERIFY2(mensaje.endsWith(u'.'), qPrintable(mensaje));
    for (const QString &f : std::as_const(fragmentos))
        QVERIFY2(mensaje.contains(f), qPrintable(mensaje + QStringLiteral(" lacks: ") + f));
}

void TstLectura::tituloPorNombre_data()
{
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
    const ResultadoDeLectura r = leerDatos("a;b\nc;d\n", nombre);
    QVERIFY(std::holds_alternative<ListaDePares>(r));
    QCOMPARE(std::get<ListaDePares>(r).titulo, titulo);
}

// The path is only a way to the bytes: both give the same list or the same message.
void TstLectura::desdeBytesIgualQueDesdeArchivo()
{
    const QStringList nombres = QDir(QStringLiteral(TAVIRINDO_FIXTURES)).entryList(QDir::Files);
    QVERIFY(nombres.size() >= 20);
    for (const QString &nombre : nombres) {
        QFile archivo(fixture(nombre));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const ResultadoDeLectura a = leerArchivo(fixture(nombre));
        const ResultadoDeLectura b = leerDatos(archivo.readAll(), nombre);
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
    QVERIFY(archivo.readAll().contains(secreto)); // the bait is there to be taken

    for (const QString &nombre : {QStringLiteral("entidad-externa.kvtml"), QStringLiteral("dtd-externo.kvtml")}) {
        const ResultadoDeLectura r = leerArchivo(fixture(nombre));
        QString todo;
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
    QVERIFY(QFile::setPermissions(ruta, QFileDevice::Permissions()));
    QFile prueba(ruta);
    if (prueba.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root)");
    const ResultadoDeLectura r = leerArchivo(ruta);
    QVERIFY(std::holds_alternative<ErrorDeLectura>(r));
    QCOMPARE(std::get<ErrorDeLectura>(r).mensaje,
             QStringLiteral("No se pudo abrir «cerrado.csv»: no hay permiso para leer el archivo."));
}

QTEST_GUILESS_MAIN(TstLectura)
#include "tst_lectura.moc"
