// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list laid out as boards: how the pairs are split, and the definitions' order,
// shuffled but the same every time for the same list.

#include "Ayudas.h"

#include "core/files/Lectura.h"
#include "core/files/Mezcla.h"
#include "core/files/ParesDeTablero.h"
#include "core/files/Tableros.h"

#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::pruebas;

class TstTableros : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partir_data();
    void partir();
    void titulos();
    void mismoOrdenCadaVez();
    void ordenFijo();
    void todasLasDefiniciones();
    void definicionCompartida();
    void terminoRepetido();
    void ordenDelSegundoTablero();
    void permutacionNuncaIdentidad();
};

namespace {

ListaDePares lista(int n, const QString &titulo = QStringLiteral("Lista"))
{
    ListaDePares l;
    l.titulo = titulo;
    for (int i = 0; i < n; ++i)
        l.pares.append(Par {QStringLiteral("t%1").arg(i), QStringLiteral("d%1").arg(i), i + 1});
    return l;
}

} // namespace

void TstTableros::partir_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("tamanos");
    QTest::newRow("2") << 2 << QList<int> {2};
    QTest::newRow("10") << 10 << QList<int> {10};
    QTest::newRow("11") << 11 << QList<int> {6, 5};
    QTest::newRow("20") << 20 << QList<int> {10, 10};
    QTest::newRow("21") << 21 << QList<int> {7, 7, 7};
    QTest::newRow("23") << 23 << QList<int> {8, 8, 7};
    QTest::newRow("1000") << 1000 << QList<int>(100, 10);
}

void TstTableros::partir()
{
    QFETCH(int, n);
    QFETCH(QList<int>, tamanos);
    const ListaDePares l = lista(n);
    const QList<QList<Par>> tableros = partirEnTableros(l.pares);
    QList<int> obtenidos;
    QList<Par> seguidos;
    for (const QList<Par> &t : tableros) {
        obtenidos.append(int(t.size()));
        seguidos += t;
    }
    QCOMPARE(obtenidos, tamanos);
    QCOMPARE(textos(seguidos), textos(l.pares)); // in file order, none lost
}

void TstTableros::titulos()
{
    QCOMPARE(tablerosDe(lista(10, QStringLiteral("Ríos"))).constFirst().titulo, QStringLiteral("Ríos"));
    const QList<TableroDeArchivo> tres = tablerosDe(lista(23, QStringLiteral("Ríos")));
    QCOMPARE(tres.size(), 3);
    QCOMPARE(tres.at(0).titulo, QStringLiteral("Ríos (1 de 3)"));
    QCOMPARE(tres.at(2).titulo, QStringLiteral("Ríos (3 de 3)"));
    QCOMPARE(tres.at(2).terminos,
             (QStringList {QStringLiteral("t16"), QStringLiteral("t17"), QStringLiteral("t18"), QStringLiteral("t19"),
                           QStringLiteral("t20"), QStringLiteral("t21"), QStringLiteral("t22")}));
}

void TstTableros::mismoOrdenCadaVez()
{
    const auto a = leerLista(fixture(QStringLiteral("punto-y-coma.csv")));
    const auto b = leerLista(fixture(QStringLiteral("punto-y-coma.csv")));
    const QList<TableroDeArchivo> ta = tablerosDe(std::get<ListaDePares>(a));
    const QList<TableroDeArchivo> tb = tablerosDe(std::get<ListaDePares>(b));
    QCOMPARE(ta.size(), 1);
    QCOMPARE(ta.at(0).definiciones, tb.at(0).definiciones);
    QCOMPARE(ta.at(0).acepta, tb.at(0).acepta);

    // Another list gives another order: the seed comes from the texts.
    bool algunoDistinto = false;
    const QStringList primero = tablerosDe(lista(10)).at(0).definiciones;
    for (int i = 0; i < 5 && !algunoDistinto; ++i)
        algunoDistinto = tablerosDe(lista(10, QStringLiteral("Otra %1").arg(i))).at(0).definiciones != primero;
    QVERIFY(algunoDistinto);
}

// The order is what a teacher sees on the board; a change here changes every board of
// every saved list, and must be deliberate.
void TstTableros::ordenFijo()
{
    QCOMPARE(permutacion(10, 42), (QList<int> {1, 7, 9, 0, 3, 8, 4, 2, 5, 6}));
    QCOMPARE(tablerosDe(lista(10)).at(0).definiciones.join(u' '), QStringLiteral("d8 d6 d2 d1 d7 d3 d0 d5 d9 d4"));
}

void TstTableros::todasLasDefiniciones()
{
    const ListaDePares l = lista(23);
    const QList<TableroDeArchivo> tableros = tablerosDe(l);
    int fila0 = 0;
    for (const TableroDeArchivo &t : tableros) {
        QCOMPARE(t.definiciones.size(), t.terminos.size());
        QCOMPARE(t.acepta.size(), t.definiciones.size());
        QStringList esperadas;
        for (int r = 0; r < t.terminos.size(); ++r)
            esperadas.append(l.pares.at(fila0 + r).definicion);
        QStringList halladas = t.definiciones;
        halladas.sort();
        esperadas.sort();
        QCOMPARE(halladas, esperadas);
        // Each box accepts exactly the term it was written for.
        for (int j = 0; j < t.definiciones.size(); ++j) {
            QCOMPARE(t.acepta.at(j).size(), 1);
            QCOMPARE(l.pares.at(fila0 + t.acepta.at(j).at(0)).definicion, t.definiciones.at(j));
        }
        fila0 += int(t.terminos.size());
    }
}

void TstTableros::definicionCompartida()
{
    const auto r = leerLista(fixture(QStringLiteral("definicion-repetida.csv")));
    const QList<TableroDeArchivo> tableros = tablerosDe(std::get<ListaDePares>(r));
    QCOMPARE(tableros.size(), 1);
    const TableroDeArchivo &t = tableros.at(0);
    QCOMPARE(t.terminos, (QStringList {QStringLiteral("perro"), QStringLiteral("gato"), QStringLiteral("rana")}));
    QCOMPARE(t.definiciones.size(), 2);
    const qsizetype mamifero = t.definiciones.indexOf(QStringLiteral("mamífero")); // the first spelling
    const qsizetype anfibio = t.definiciones.indexOf(QStringLiteral("anfibio"));
    QVERIFY(mamifero >= 0 && anfibio >= 0);
    QCOMPARE(t.acepta.at(mamifero), (QList<int> {0, 1}));
    QCOMPARE(t.acepta.at(anfibio), (QList<int> {2}));
}

// "Krone" twice: two boxes a pupil cannot tell apart, so either definition of either
// box is right, in either order; the other rows keep their one definition.
void TstTableros::terminoRepetido()
{
    ListaDePares l;
    l.titulo = QStringLiteral("Monedas");
    l.pares = {Par {QStringLiteral("Krone"), QStringLiteral("República Checa")},
               Par {QStringLiteral("Euro"), QStringLiteral("España")},
               Par {QStringLiteral("krone "), QStringLiteral("Suecia")},
               Par {QStringLiteral("Peso"), QStringLiteral("Argentina")}};
    const QList<TableroDeArchivo> tableros = tablerosDe(l);
    QCOMPARE(tableros.size(), 1);
    const TableroDeArchivo &t = tableros.at(0);
    QCOMPARE(t.terminos.size(), 4);
    const auto aceptadas = [&](const QString &definicion) { return t.acepta.at(t.definiciones.indexOf(definicion)); };
    QCOMPARE(aceptadas(QStringLiteral("República Checa")), (QList<int> {0, 2}));
    QCOMPARE(aceptadas(QStringLiteral("Suecia")), (QList<int> {0, 2}));
    QCOMPARE(aceptadas(QStringLiteral("España")), (QList<int> {1}));
    QCOMPARE(aceptadas(QStringLiteral("Argentina")), (QList<int> {3}));

    // Written back as pairs (the export of a board), each box keeps a definition of its
    // own: the list's four pairs, not one definition twice.
    const ParesExportables exportables = paresDeTablero(t.terminos, t.definiciones, t.acepta);
    QStringList escritos = textos(exportables.pares);
    QStringList originales = textos(l.pares);
    escritos.replaceInStrings(QStringLiteral("krone "), QStringLiteral("Krone"));
    originales.replaceInStrings(QStringLiteral("krone "), QStringLiteral("Krone"));
    escritos.sort();
    originales.sort();
    QCOMPARE(escritos, originales);

    // A file that repeats a term opens, its rows as written.
    const auto r = leerLista(fixture(QStringLiteral("termino-repetido.csv")));
    if (const auto *error = std::get_if<ErrorDeLectura>(&r))
        QFAIL(qPrintable(error->mensaje));
    QCOMPARE(std::get<ListaDePares>(r).pares.size(), 4);
}

// Every board has its own seed: the second board of a list is pinned too, and is not
// laid out in the first one's pattern.
void TstTableros::ordenDelSegundoTablero()
{
    const QList<TableroDeArchivo> tableros = tablerosDe(lista(20));
    QCOMPARE(tableros.size(), 2);
    const auto patron = [](const TableroDeArchivo &t) {
        QList<int> filas;
        for (const QList<int> &a : t.acepta)
            filas.append(a.constFirst());
        return filas;
    };
    QCOMPARE(tableros.at(1).definiciones.join(u' '), QStringLiteral("d14 d17 d13 d15 d11 d19 d12 d18 d16 d10"));
    QVERIFY(patron(tableros.at(1)) != patron(tableros.at(0)));
}

void TstTableros::permutacionNuncaIdentidad()
{
    for (int n = 0; n <= 10; ++n) {
        for (quint64 semilla = 0; semilla < 500; ++semilla) {
            const QList<int> p = permutacion(n, semilla);
            QList<int> ordenada = p;
            std::sort(ordenada.begin(), ordenada.end());
            QList<int> identidad(n);
            std::iota(identidad.begin(), identidad.end(), 0);
            QCOMPARE(ordenada, identidad);
            if (n >= 2)
                QVERIFY(p != identidad);
        }
    }
}

QTEST_GUILESS_MAIN(TstTableros)
#include "tst_tableros.moc"
