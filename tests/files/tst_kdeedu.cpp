// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every KVTML file of Debian's kdeedu-kvtml-data, read where the package installs it
// (never copied into the tree): each opens or is refused with a message, and most open.

#include "core/files/Lectura.h"
#include "core/files/Limites.h"

#include <QDirIterator>
#include <QtTest>

using namespace tavirindo;

class TstKdeedu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void todos();
    void listasConocidas_data();
    void listasConocidas();
};

namespace {

QStringList archivosKvtml()
{
    QStringList archivos;
    for (const QString &raiz :
         {QStringLiteral("/usr/share/apps/kvtml"), QStringLiteral("/usr/share/kde4/apps/kvtml")}) {
        QDirIterator it(raiz, {QStringLiteral("*.kvtml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            archivos.append(it.next());
    }
    archivos.sort();
    return archivos;
}

} // namespace

void TstKdeedu::todos()
{
    const QStringList archivos = archivosKvtml();
    if (archivos.isEmpty())
        QSKIP("kdeedu-kvtml-data is not installed (apt-get install kdeedu-kvtml-data)");

    int abiertos = 0;
    int pares = 0;
    for (const QString &ruta : archivos) {
        const ResultadoDeLectura r = leerLista(ruta);
        if (const auto *error = std::get_if<ErrorDeLectura>(&r)) {
            // The only files left out are word lists for other games: terms alone.
            const QString nombre = QFileInfo(ruta).fileName();
            QCOMPARE(error->mensaje,
                     QStringLiteral("No se pudo abrir «") + nombre
                             + QStringLiteral("»: no contiene ningún par de término y definición."));
            continue;
        }
        const ListaDePares &lista = std::get<ListaDePares>(r);
        QVERIFY2(!lista.titulo.isEmpty(), qPrintable(ruta));
        QVERIFY2(lista.pares.size() >= limites::kParesMinimos && lista.pares.size() <= limites::kParesMaximos,
                 qPrintable(ruta));
        for (const Par &p : lista.pares)
            QVERIFY2(!p.termino.isEmpty() && !p.definicion.isEmpty() && p.linea > 0, qPrintable(ruta));
        ++abiertos;
        pares += int(lista.pares.size());
    }
    qInfo("%d of %lld files open, %d pairs in all", abiertos, qlonglong(archivos.size()), pares);
    QVERIFY2(abiertos * 3 >= archivos.size() * 2, "fewer than two thirds of the files open");
}

// Lists teachers meet: with a term written twice (two currencies called "Krone", two
// meteorites), every entry marked inactive, or some entries inactive (left out).
void TstKdeedu::listasConocidas_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("pares");
    const QString es = QStringLiteral("/usr/share/apps/kvtml/es/");
    QTest::newRow("monedas, términos repetidos") << es + QStringLiteral("monedas.kvtml") << 21;
    QTest::newRow("espacio, términos repetidos") << es + QStringLiteral("espacio.kvtml") << 29;
    QTest::newRow("frutas, términos repetidos") << es + QStringLiteral("frutas.kvtml") << 24;
    QTest::newRow("objetos, todas inactivas") << es + QStringLiteral("objetos.kvtml") << 29;
    QTest::newRow("capitales, algunas inactivas") << es + QStringLiteral("worldcapitals.kvtml") << 50;
}

void TstKdeedu::listasConocidas()
{
    QFETCH(QString, ruta);
    QFETCH(int, pares);
    if (!QFileInfo::exists(ruta))
        QSKIP("kdeedu-kvtml-data is not installed (apt-get install kdeedu-kvtml-data)");
    const ResultadoDeLectura r = leerLista(ruta);
    if (const auto *error = std::get_if<ErrorDeLectura>(&r))
        QFAIL(qPrintable(error->mensaje));
    QCOMPARE(std::get<ListaDePares>(r).pares.size(), pares);
}

QTEST_GUILESS_MAIN(TstKdeedu)
#include "tst_kdeedu.moc"
