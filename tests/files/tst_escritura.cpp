// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing lists as KVTML and CSV and reading them back, saving safely (a failure at any
// step keeps the old file and names its reason), and turning a board's columns back
// into pairs.

#include "../support/DiscoPequeno.h"
#include "Ayudas.h"

#include "core/files/EscritorCsv.h"
#include "core/files/EscritorKvtml.h"
#include "core/files/Guardar.h"
#include "core/files/Lectura.h"
#include "core/files/ParesDeTablero.h"

#include <QBuffer>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>

using namespace tavirindo;
using namespace tavirindo::pruebas;

class TstEscritura : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void idaYVuelta_data();
    void idaYVuelta();
    void csvExacto();
    void kvtmlDeDosColumnas();
    void guardarYLeer_data();
    void guardarYLeer();
    void guardarFalla();
    void controlesFuera_data();
    void controlesFuera();
    void nombreConExtension_data();
    void nombreConExtension();
    void fallaConservaElAnterior_data();
    void fallaConservaElAnterior();
    void motivos_data();
    void motivos();
    void discoReal_data();
    void discoReal();
    void enlaces_data();
    void enlaces();
    void paresDeUnTablero();
    void terminoRepetidoDaSusDosPares();
};

namespace {

QList<Par> paresDificiles()
{
    return {
            {QStringLiteral("comillas \"dobles\""), QStringLiteral("y 'simples'"), 0},
            {QStringLiteral("coma, y punto y coma;"), QStringLiteral("tab\taquí"), 0},
            {QStringLiteral("dos\nlíneas"), QStringLiteral("tres\nlíneas\nya"), 0},
            {QStringLiteral("acentos: ñandú, pingüino, Ángel"), QStringLiteral("€ “curvas” — raya"), 0},
            {QStringLiteral("<b>x</b>"), QStringLiteral("&amp; & &lt; <![CDATA[ ]]>"), 0},
            {QStringLiteral("\"empieza con comillas"), QStringLiteral("\"\""), 0},
            {QStringLiteral("Término"), QStringLiteral("Definición"), 0}, // looks like a header, but is not first
            // What a spreadsheet would take for a formula is written and read as it is.
            {QStringLiteral("-3"), QStringLiteral("=SUMA(A1:A2)"), 0},
            {QStringLiteral("+34 600"), QStringLiteral("@usuario"), 0},
    };
}

QByteArray escrito(bool kvtml, const QList<Par> &pares)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool ok = kvtml ? escribirKvtml(buffer, QStringLiteral("Título «raro» & <cosas>"), pares)
                          : escribirCsv(buffer, pares);
    return ok ? buffer.data() : QByteArray();
}

} // namespace

void TstEscritura::idaYVuelta_data()
{
    QTest::addColumn<bool>("kvtml");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("KVTML") << true << QStringLiteral("lista.kvtml") << QStringLiteral("Título «raro» & <cosas>");
    QTest::newRow("CSV") << false << QStringLiteral("lista.csv") << QStringLiteral("lista");
}

void TstEscritura::idaYVuelta()
{
    QFETCH(bool, kvtml);
    QFETCH(QString, nombre);
    QFETCH(QString, titulo);
    const QByteArray datos = escrito(kvtml, paresDificiles());
    QVERIFY(!datos.isEmpty());
    const ResultadoDeLectura r = leerDatos(datos, nombre);
    if (const auto *error = std::get_if<ErrorDeLectura>(&r))
        QFAIL(qPrintable(error->mensaje));
    QCOMPARE(std::get<ListaDePares>(r).titulo, titulo);
    QCOMPARE(textos(std::get<ListaDePares>(r).pares), textos(paresDificiles()));
}

void TstEscritura::csvExacto()
{
    const QList<Par> pares {{QStringLiteral("a \"b\""), QStringLiteral("c,d"), 0},
                            {QStringLiteral("e"), QStringLiteral("f\ng"), 0}};
    // A byte-order mark and semicolons: what a spreadsheet set up for Spanish opens.
    QCOMPARE(escrito(false, pares),
             QByteArray("\xEF\xBB\xBF\"Término\";\"Definición\"\r\n"
                        "\"a \"\"b\"\"\";\"c,d\"\r\n"
                        "\"e\";\"f\ng\"\r\n"));
}

// The layout the desktop's vocabulary programs show as two columns: two identifiers
// (named "Término" and "Definición" for a list that brought no names of its own), and in
// every entry the term as the text of translation 0 and the definition as that of
// translation 1, nothing in comments.
void TstEscritura::kvtmlDeDosColumnas()
{
    const QByteArray datos = escrito(true,
                                     {{QStringLiteral("sol"), QStringLiteral("estrella"), 0},
                                      {QStringLiteral("luna"), QStringLiteral("satélite"), 0}});
    QXmlStreamReader xml(datos);
    QStringList identificadores;
    QStringList locales;
    QList<QStringList> entradas; // per entry: "id=text" of each translation
    QString ultimaTraduccion;
    int comentarios = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"kvtml")
            QCOMPARE(xml.attributes().value(QStringLiteral("version")).toString(), QStringLiteral("2.0"));
        else if (xml.name() == u"identifier")
            identificadores << xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == u"name" && !identificadores.isEmpty() && entradas.isEmpty())
            identificadores.last() += u'=' + xml.readElementText();
        else if (xml.name() == u"locale")
            locales << xml.readElementText();
        else if (xml.name() == u"entry")
            entradas << QStringList {};
        else if (xml.name() == u"translation")
            ultimaTraduccion = xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == u"text")
            entradas.last() << ultimaTraduccion + u'=' + xml.readElementText();
        else if (xml.name() == u"comment")
            ++comentarios;
    }
    QVERIFY(!xml.hasError());
    QCOMPARE(identificadores, (QStringList {QStringLiteral("0=Término"), QStringLiteral("1=Definición")}));
    QCOMPARE(locales, (QStringList {QStringLiteral("es"), QStringLiteral("es")}));
    QCOMPARE(entradas,
             (QList<QStringList> {{QStringLiteral("0=sol"), QStringLiteral("1=estrella")},
                                  {QStringLiteral("0=luna"), QStringLiteral("1=satélite")}}));
    QCOMPARE(comentarios, 0);
}

void TstEscritura::guardarYLeer_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("kvtml") << QStringLiteral("Mi lista.kvtml") << QStringLiteral("Título «raro» & <cosas>");
    QTest::newRow("csv") << QStringLiteral("Mi lista.csv") << QStringLiteral("Mi lista");
    // Tab text: a tab or a line break inside a text comes back as a space.
    QTest::newRow("txt") << QStringLiteral("Mi lista.txt") << QStringLiteral("Mi lista");
}

void TstEscritura::guardarYLeer()
{
    QFETCH(QString, nombre);
    QFETCH(QString, titulo);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(nombre);
    QVERIFY(escribir(ruta, "lo que había antes"));
    const ListaDePares lista {QStringLiteral("Título «raro» & <cosas>"), paresDificiles()};
    const std::optional<QString> error = guardar(ruta, formatoPorExtension(ruta), lista);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    // Only the target is left: no temporary beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {nombre});
    const ResultadoDeLectura r = leerLista(ruta);
    QVERIFY(std::holds_alternative<ListaDePares>(r));
    QCOMPARE(std::get<ListaDePares>(r).titulo, titulo);
    QList<Par> esperados = paresDificiles();
    if (formatoPorExtension(ruta) == FormatoDeArchivo::Texto) {
        for (Par &p : esperados) {
            for (QString *t : {&p.termino, &p.definicion})
                t->replace(u'\t', u' ').replace(u'\n', u' ');
        }
    }
    QCOMPARE(textos(std::get<ListaDePares>(r).pares), textos(esperados));
}

void TstEscritura::guardarFalla()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ListaDePares lista {QStringLiteral("x"), paresDificiles()};

    const QString enNingunaParte = dir.filePath(QStringLiteral("no/hay/carpeta/lista.csv"));
    const std::optional<QString> error = guardar(enNingunaParte, FormatoDeArchivo::Csv, lista);
    QVERIFY(error);
    QVERIFY2(error->startsWith(QStringLiteral("No se pudo guardar «lista.csv»: ")), qPrintable(*error));
    QVERIFY(!QFileInfo::exists(enNingunaParte));

    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("carpeta.kvtml")));
    const std::optional<QString> sobreCarpeta
            = guardar(dir.filePath(QStringLiteral("carpeta.kvtml")), FormatoDeArchivo::Kvtml, lista);
    QVERIFY(sobreCarpeta);
    QVERIFY2(sobreCarpeta->contains(QStringLiteral("carpeta")), qPrintable(*sobreCarpeta));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A control character in a term or a definition is left out by the writer itself, so
// that the file reads back clean (an XML file with one would not read at all).
void TstEscritura::controlesFuera_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::newRow("KVTML") << QStringLiteral("controles.kvtml");
    QTest::newRow("CSV") << QStringLiteral("controles.csv");
}

void TstEscritura::controlesFuera()
{
    QFETCH(QString, nombre);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(nombre);
    const QList<Par> pares {{QStringLiteral("so\x01l"), QStringLiteral("es\x0btrella\x1f"), 0},
                            {QStringLiteral("\x7fluna"), QStringLiteral("saté\x08lite"), 0}};
    const std::optional<QString> error = guardar(ruta, formatoPorExtension(ruta), {QStringLiteral("cielo"), pares});
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    const ResultadoDeLectura r = leerLista(ruta);
    if (const auto *e = std::get_if<ErrorDeLectura>(&r))
        QFAIL(qPrintable(e->mensaje));
    QCOMPARE(textos(std::get<ListaDePares>(r).pares),
             (QStringList {QStringLiteral("sol = estrella"), QStringLiteral("luna = satélite")}));
}

// The name typed decides the type when it ends in one of the command's extensions;
// otherwise the chosen type's extension is appended, and the caller is told so.
void TstEscritura::nombreConExtension_data()
{
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QStringList>("extensiones");
    QTest::addColumn<int>("elegido");
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("agregada");
    const QStringList listas {QStringLiteral("kvtml"), QStringLiteral("csv")};
    const QStringList pdf {QStringLiteral("pdf")};
    QTest::newRow("no extension, CSV chosen") << "/d/lista" << listas << 1 << "/d/lista.csv" << 1 << true;
    QTest::newRow("no extension, KVTML chosen") << "/d/lista" << listas << 0 << "/d/lista.kvtml" << 0 << true;
    QTest::newRow("csv typed, KVTML chosen") << "/d/lista.csv" << listas << 0 << "/d/lista.csv" << 1 << false;
    QTest::newRow("KVTML typed in capitals") << "/d/L.KVTML" << listas << 1 << "/d/L.KVTML" << 0 << false;
    QTest::newRow("a dot that is no extension")
            << "/d/Vocabulario 1.2" << listas << 1 << "/d/Vocabulario 1.2.csv" << 1 << true;
    QTest::newRow("an extension of another type") << "/d/lista.txt" << listas << 1 << "/d/lista.txt.csv" << 1 << true;
    QTest::newRow("no type chosen") << "/d/lista" << listas << -1 << "/d/lista.kvtml" << 0 << true;
    QTest::newRow("PDF without extension") << "/d/hoja" << pdf << 0 << "/d/hoja.pdf" << 0 << true;
    QTest::newRow("PDF typed") << "/d/hoja.pdf" << pdf << 0 << "/d/hoja.pdf" << 0 << false;
}

void TstEscritura::nombreConExtension()
{
    QFETCH(QString, escrito);
    QFETCH(QStringList, extensiones);
    QFETCH(int, elegido);
    QFETCH(QString, ruta);
    QFETCH(int, tipo);
    QFETCH(bool, agregada);
    const NombreElegido n = tavirindo::nombreConExtension(escrito, extensiones, elegido);
    QCOMPARE(n.ruta, ruta);
    QCOMPARE(n.tipo, tipo);
    QCOMPARE(n.extensionAgregada, agregada);
}

namespace {

// A save file on a disk that takes the bytes up to a limit and refuses the write that
// would go past it: the last one, when the limit is just short of the whole.
class ArchivoQueFalla : public QSaveFile
{
public:
    ArchivoQueFalla(const QString &ruta, qint64 limite) : QSaveFile(ruta), limite_(limite) { }
    int escrituras = 0;
    int rechazadas = 0;

protected:
    qint64 writeData(const char *datos, qint64 n) override
    {
        ++escrituras;
        if (escritos_ + n > limite_) {
            ++rechazadas;
            return -1;
        }
        escritos_ += n;
        return QSaveFile::writeData(datos, n);
    }

private:
    qint64 limite_;
    qint64 escritos_ = 0;
};

enum class Falla { Escritor, UltimaEscritura, Renombrar };

} // namespace

// Whatever step fails, the old file stays byte for byte, nothing is left beside it,
// and the message names the file and why.
void TstEscritura::fallaConservaElAnterior_data()
{
    QTest::addColumn<int>("falla");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("the writer reports a failure") << int(Falla::Escritor) << "no se pudo componer su contenido";
    QTest::newRow("the device refuses its last write") << int(Falla::UltimaEscritura) << "el sistema no aceptó";
    QTest::newRow("a folder stands at the target when renaming")
            << int(Falla::Renombrar) << "ya existe una carpeta con ese nombre";
}

void TstEscritura::fallaConservaElAnterior()
{
    QFETCH(int, falla);
    QFETCH(QString, motivo);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("lista.csv"));
    const QByteArray anterior = "\"perro\";\"mamífero\"\r\n\"rana\";\"anfibio\"\r\n";
    if (falla != int(Falla::Renombrar))
        QVERIFY(escribir(ruta, anterior));
    // More than one piece of writing, so that the device sees a first and a last.
    const QByteArray nuevo(200 * 1024, 'n');
    auto escribirNuevo = [&](QIODevice &destino) {
        if (destino.write(nuevo) != nuevo.size())
            return Escritura::Fallida;
        if (falla == int(Falla::Escritor))
            return Escritura::Fallida;
        if (falla == int(Falla::Renombrar))
            QDir(dir.path()).mkdir(QStringLiteral("lista.csv")); // checked below
        return Escritura::Hecha;
    };
    ArchivoQueFalla archivo(ruta, falla == int(Falla::UltimaEscritura) ? nuevo.size() - 1 : nuevo.size());
    const std::optional<QString> error = escribirASalvo(archivo, escribirNuevo);
    QVERIFY(error);
    QVERIFY2(error->startsWith(QStringLiteral("No se pudo guardar «lista.csv»: ")), qPrintable(*error));
    QVERIFY2(error->contains(motivo), qPrintable(*error));
    if (falla == int(Falla::UltimaEscritura)) {
        QVERIFY(archivo.escrituras > 1);
        QCOMPARE(archivo.rechazadas, 1);
    }
    if (falla == int(Falla::Renombrar)) {
        QVERIFY(QFileInfo(ruta).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    QFile viejo(ruta);
    QVERIFY(viejo.open(QIODevice::ReadOnly));
    QCOMPARE(viejo.readAll(), anterior);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("lista.csv")});
}

// The message says what is wrong with the place: a missing folder, a file where the
// folder should be, a folder by the file's name, a folder without write permission.
void TstEscritura::motivos_data()
{
    QTest::addColumn<QString>("relativa"); // to a folder holding a file "archivo" and a folder "carpeta.csv"
    QTest::addColumn<bool>("sinPermiso"); // the folder's write permission taken away
    QTest::addColumn<QString>("motivo");
    QTest::newRow("no such folder") << "falta/lista.csv" << false << "la carpeta «";
    QTest::newRow("a file as folder") << "archivo/lista.csv" << false << "no es una carpeta";
    QTest::newRow("a folder by that name") << "carpeta.csv" << false << "ya existe una carpeta con ese nombre";
    QTest::newRow("no write permission") << "lista.csv" << true << "no hay permiso para escribir en la carpeta";
}

void TstEscritura::motivos()
{
    QFETCH(QString, relativa);
    QFETCH(bool, sinPermiso);
    QFETCH(QString, motivo);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QDir dir(tmp.path());
    QVERIFY(escribir(dir.filePath(QStringLiteral("archivo")), ""));
    QVERIFY(dir.mkdir(QStringLiteral("carpeta.csv")));
    const QString ruta = dir.filePath(relativa);
    const ListaDePares lista {QStringLiteral("x"), {{QStringLiteral("a"), QStringLiteral("b"), 0}}};
    QString error;
    if (sinPermiso) {
        // Root writes anywhere: the save is tried by a child that has dropped to nobody.
        QVERIFY(QFile::setPermissions(tmp.path(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther));
        if (::geteuid() == 0) {
            int tubo[2];
            QVERIFY(::pipe(tubo) == 0);
            const pid_t hijo = ::fork();
            if (hijo == 0) {
                ::close(tubo[0]);
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(2);
                const QByteArray m = guardar(ruta, FormatoDeArchivo::Csv, lista).value_or(QString()).toUtf8();
                const bool ok = ::write(tubo[1], m.constData(), size_t(m.size())) == m.size();
                ::_exit(ok ? 0 : 3);
            }
            ::close(tubo[1]);
            QByteArray leido;
            char trozo[512];
            for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;)
                leido.append(trozo, n);
            ::close(tubo[0]);
            int estado = 0;
            QVERIFY(::waitpid(hijo, &estado, 0) == hijo);
            QVERIFY2(WIFEXITED(estado) && WEXITSTATUS(estado) == 0, "the child could not become nobody");
            error = QString::fromUtf8(leido);
        } else {
            error = guardar(ruta, FormatoDeArchivo::Csv, lista).value_or(QString());
        }
        QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
        error = guardar(ruta, FormatoDeArchivo::Csv, lista).value_or(QString());
    }
    QVERIFY2(error.startsWith(QStringLiteral("No se pudo guardar «%1»: ").arg(QFileInfo(ruta).fileName())),
             qPrintable(error));
    QVERIFY2(error.contains(motivo), qPrintable(error));
    QVERIFY(!error.contains(QStringLiteral("¿existe")));
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList {QStringLiteral("archivo"), QStringLiteral("carpeta.csv")}));
}

// On a real small disk: full, nearly full (the file would be cut in the middle), and
// mounted read-only. The old file stays byte for byte, and the message says why.
void TstEscritura::discoReal_data()
{
    QTest::addColumn<qint64>("quedan"); // free bytes left before saving; -1: read-only
    QTest::addColumn<int>("cuantos"); // pairs saved
    QTest::addColumn<QString>("motivo");
    // Four pairs are a few hundred bytes: all of them wait in a write buffer until the end.
    QTest::newRow("full, four pairs") << qint64(0) << 4 << "no queda espacio en el disco";
    QTest::newRow("full, a thousand pairs") << qint64(0) << 1000 << "no queda espacio en el disco";
    QTest::newRow("a little space left") << qint64(8192) << 1000 << "no queda espacio en el disco";
    QTest::newRow("read-only medium") << qint64(-1) << 4 << "solo lectura";
}

void TstEscritura::discoReal()
{
    QFETCH(qint64, quedan);
    QFETCH(int, cuantos);
    QFETCH(QString, motivo);
    const bool soloLectura = quedan < 0;
    QList<Par> pares;
    for (int i = 0; i < cuantos; ++i)
        pares.append(
                {QStringLiteral("término %1").arg(i), QStringLiteral("una definición bastante larga %1").arg(i), 0});
    QByteArray anterior;
    for (int i = 0; i < 200; ++i)
        anterior += "\"viejo " + QByteArray::number(i) + "\";\"definición\"\r\n";

    // A read-only disk holds its old file from before it was locked.
    prueba::DiscoPequeno disco(256 * 1024);
    if (!disco.montado())
        QSKIP(qPrintable(QStringLiteral("no small disk for this test: %1").arg(disco.motivo())));
    for (const QString &nombre : {QStringLiteral("lista.csv"), QStringLiteral("lista.kvtml")})
        QVERIFY(escribir(disco.ruta(nombre), anterior));
    if (soloLectura)
        QVERIFY(::mount(nullptr,
                        QFile::encodeName(QFileInfo(disco.ruta(QStringLiteral("x"))).absolutePath()).constData(),
                        nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
                == 0);
    else
        QVERIFY(disco.llenar(quedan));

    for (const QString &nombre : {QStringLiteral("lista.csv"), QStringLiteral("lista.kvtml")}) {
        const QString ruta = disco.ruta(nombre);
        const std::optional<QString> error = guardar(ruta, formatoPorExtension(ruta), {QStringLiteral("t"), pares});
        QVERIFY2(error, qPrintable(nombre));
        QVERIFY2(error->startsWith(QStringLiteral("No se pudo guardar «%1»: ").arg(nombre)), qPrintable(*error));
        QVERIFY2(error->contains(motivo), qPrintable(*error));
        QFile viejo(ruta);
        QVERIFY(viejo.open(QIODevice::ReadOnly));
        QCOMPARE(viejo.readAll(), anterior);
    }
    QStringList quedaron
            = QDir(QFileInfo(disco.ruta(QStringLiteral("x"))).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    quedaron.removeOne(QStringLiteral("relleno"));
    QCOMPARE(quedaron, (QStringList {QStringLiteral("lista.csv"), QStringLiteral("lista.kvtml")}));
}

// A name that is a symbolic link is not written through: the message names where it
// points, and neither the link nor its target changes (nor does a target appear).
void TstEscritura::enlaces_data()
{
    QTest::addColumn<bool>("destinoExiste");
    QTest::newRow("to a file in another folder") << true;
    QTest::newRow("dangling") << false;
}

void TstEscritura::enlaces()
{
    QFETCH(bool, destinoExiste);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QDir dir(tmp.path());
    QVERIFY(dir.mkdir(QStringLiteral("elegida")) && dir.mkdir(QStringLiteral("otra")));
    const QString destino = dir.filePath(QStringLiteral("otra/real.csv"));
    if (destinoExiste)
        QVERIFY(escribir(destino, "viejo;contenido\r\n"));
    const QString enlace = dir.filePath(QStringLiteral("elegida/lista.csv"));
    QVERIFY(QFile::link(QStringLiteral("../otra/real.csv"), enlace));
    QCOMPARE(destinoDeEnlace(enlace), std::optional<QString>(destino));
    QCOMPARE(destinoDeEnlace(destino), std::nullopt);

    const std::optional<QString> error = guardar(
            enlace, FormatoDeArchivo::Csv, {QStringLiteral("x"), {{QStringLiteral("a"), QStringLiteral("b"), 0}}});
    QVERIFY(error);
    QVERIFY2(error->startsWith(QStringLiteral("No se pudo guardar «lista.csv»: ")), qPrintable(*error));
    QVERIFY2(error->contains(QDir::toNativeSeparators(destino)), qPrintable(*error));
    QVERIFY(QFileInfo(enlace).isSymLink());
    QCOMPARE(QFileInfo::exists(destino), destinoExiste);
    if (destinoExiste) {
        QFile f(destino);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("viejo;contenido\r\n"));
    }
    QCOMPARE(QDir(dir.filePath(QStringLiteral("otra"))).entryList(QDir::Files | QDir::Hidden).size(),
             destinoExiste ? 1 : 0);
}

void TstEscritura::paresDeUnTablero()
{
    const QStringList terminos {QStringLiteral("perro"), QStringLiteral("rana"), QStringLiteral("gato"),
                                QStringLiteral("suelto")};
    const QStringList definiciones {QStringLiteral("anfibio"), QStringLiteral("mamífero"), QStringLiteral("ave"),
                                    QStringLiteral("pez")};
    // "ave" and "pez" accept nothing (decoys); "suelto" has no definition; 9 is out of range.
    const QList<FilasAceptadas> acepta {{1}, {2, 0}, {}, {9}};
    const ParesExportables r = paresDeTablero(terminos, definiciones, acepta);
    QCOMPARE(textos(r.pares),
             (QStringList {QStringLiteral("perro = mamífero"), QStringLiteral("rana = anfibio"),
                           QStringLiteral("gato = mamífero")}));
    QCOMPARE(r.senuelosOmitidos, 2);
    QCOMPARE(r.terminosSinDefinicion, 1);
}

// A term written twice with two meanings, each definition accepting both boxes (as a
// board of such a list is played), gives back both pairs, not one meaning twice.
void TstEscritura::terminoRepetidoDaSusDosPares()
{
    const QStringList terminos {QStringLiteral("Krone"), QStringLiteral("Euro"), QStringLiteral("Krone")};
    const QStringList definiciones {QStringLiteral("Suecia"), QStringLiteral("España"),
                                    QStringLiteral("República Checa")};
    const ParesExportables r = paresDeTablero(terminos, definiciones, {{0, 2}, {1}, {0, 2}});
    QCOMPARE(textos(r.pares),
             (QStringList {QStringLiteral("Krone = Suecia"), QStringLiteral("Euro = España"),
                           QStringLiteral("Krone = República Checa")}));
    QCOMPARE(r.senuelosOmitidos, 0);
}

QTEST_GUILESS_MAIN(TstEscritura)
#include "tst_escritura.moc"
