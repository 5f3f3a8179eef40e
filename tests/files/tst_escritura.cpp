// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing lists as KVTML and CSV and reading them back, saving safely, and turning a
// board's columns back into pairs.

#include "Ayudas.h"

#include "core/files/EscritorCsv.h"
#include "core/files/EscritorKvtml.h"
#include "core/files/Guardar.h"
#include "core/files/Lectura.h"
#include "core/files/ParesDeTablero.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::pruebas;

class TstEscritura : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void idaYVuelta_data();
    void idaYVuelta();
    void csvExacto();
    void kvtmlDeUnIdentificador();
    void guardarYLeer_data();
    void guardarYLeer();
    void guardarFalla();
    void paresDeUnTablero();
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
    QCOMPARE(escrito(false, pares),
             QByteArray("\"Término\",\"Definición\"\r\n"
                        "\"a \"\"b\"\"\",\"c,d\"\r\n"
                        "\"e\",\"f\ng\"\r\n"));
}

// One identifier; the term is translation 0's text and the definition its comment.
void TstEscritura::kvtmlDeUnIdentificador()
{
    const QByteArray datos = escrito(true,
                                     {{QStringLiteral("sol"), QStringLiteral("estrella"), 0},
                                      {QStringLiteral("luna"), QStringLiteral("satélite"), 0}});
    QXmlStreamReader xml(datos);
    int identificadores = 0;
    QStringList textos;
    QStringList comentarios;
    QString ultimaTraduccion;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"kvtml")
            QCOMPARE(xml.attributes().value(QStringLiteral("version")).toString(), QStringLiteral("2.0"));
        else if (xml.name() == u"identifier")
            ++identificadores;
        else if (xml.name() == u"translation")
            ultimaTraduccion = xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == u"text" && ultimaTraduccion == u"0")
            textos.append(xml.readElementText());
        else if (xml.name() == u"comment" && ultimaTraduccion == u"0")
            comentarios.append(xml.readElementText());
    }
    QVERIFY(!xml.hasError());
    QCOMPARE(identificadores, 1);
    QCOMPARE(textos, (QStringList {QStringLiteral("sol"), QStringLiteral("luna")}));
    QCOMPARE(comentarios, (QStringList {QStringLiteral("estrella"), QStringLiteral("satélite")}));
}

void TstEscritura::guardarYLeer_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("kvtml") << QStringLiteral("Mi lista.kvtml") << QStringLiteral("Título «raro» & <cosas>");
    QTest::newRow("csv") << QStringLiteral("Mi lista.csv") << QStringLiteral("Mi lista");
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
    const ResultadoDeLectura r = leerArchivo(ruta);
    QVERIFY(std::holds_alternative<ListaDePares>(r));
    QCOMPARE(std::get<ListaDePares>(r).titulo, titulo);
    QCOMPARE(textos(std::get<ListaDePares>(r).pares), textos(paresDificiles()));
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

void TstEscritura::paresDeUnTablero()
{
    const QStringList terminos {QStringLiteral("perro"), QStringLiteral("rana"), QStringLiteral("gato"),
                                QStringLiteral("suelto")};
    const QStringList definiciones {QStringLiteral("anfibio"), QStringLiteral("mamífero"), QStringLiteral("ave"),
                                    QStringLiteral("pez")};
    // "ave" and "pez" accept nothing (decoys); "suelto" has no definition; 9 is out of range.
    const QList<QList<int>> acepta {{1}, {2, 0}, {}, {9}};
    const ParesExportables r = paresDeTablero(terminos, definiciones, acepta);
    QCOMPARE(textos(r.pares),
             (QStringList {QStringLiteral("perro = mamífero"), QStringLiteral("rana = anfibio"),
                           QStringLiteral("gato = mamífero")}));
    QCOMPARE(r.senuelosOmitidos, 2);
    QCOMPARE(r.terminosSinDefinicion, 1);
}

QTEST_GUILESS_MAIN(TstEscritura)
#include "tst_escritura.moc"
