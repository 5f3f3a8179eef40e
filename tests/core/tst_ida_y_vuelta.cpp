// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every built-in quiz written as a word list and read back, in both formats: the same
// pairs. A definition accepting several terms gives a pair for each; a term that two
// definitions accept has one of them (a word list holds a term once), and no definition
// that accepts a term is lost; decoys are left out.

#include "core/board/DatosDeTablero.h"
#include "core/content/Catalogo.h"
#include "core/files/Guardar.h"
#include "core/files/Lectura.h"
#include "core/files/ParesDeTablero.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace tavirindo;

class TstIdaYVuelta : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void idaYVuelta_data();
    void idaYVuelta();
};

void TstIdaYVuelta::idaYVuelta_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("csv");
    for (const Cuestionario &q : catalogo::todos())
        for (bool csv : {false, true})
            QTest::addRow("%s %d %s", q.cat().palabra, q.numero, csv ? "CSV" : "KVTML") << q.k << csv;
}

void TstIdaYVuelta::idaYVuelta()
{
    QFETCH(int, k);
    QFETCH(bool, csv);
    const DatosDeTablero d = datosDe(k);
    const QList<FilasAceptadas> &acepta = d.acepta;
    const int senuelos = int(std::count(acepta.cbegin(), acepta.cend(), FilasAceptadas {}));
    const ParesExportables p = paresDeTablero(d.terminos, d.definiciones, acepta);
    QCOMPARE(p.senuelosOmitidos, senuelos);
    // Each term once, with a definition the board accepts for it; every definition that
    // accepts a term is in some pair.
    QStringList terminos;
    QSet<QString> usadas;
    for (const Par &par : p.pares) {
        terminos << par.termino;
        usadas << par.definicion;
        const int t = int(d.terminos.indexOf(par.termino));
        const int def = int(d.definiciones.indexOf(par.definicion));
        QVERIFY2(t >= 0 && def >= 0 && acepta[def].contains(t), qPrintable(par.termino + u" = " + par.definicion));
    }
    QCOMPARE(terminos, d.terminos);
    for (int def = 0; def < int(acepta.size()); ++def)
        QVERIFY2(acepta[def].isEmpty() || usadas.contains(d.definiciones[def]), qPrintable(d.definiciones[def]));
    QList<Par> esperados = p.pares;

    QTemporaryDir tmp;
    const QString ruta = tmp.filePath(csv ? QStringLiteral("x.csv") : QStringLiteral("x.kvtml"));
    const std::optional<QString> error
            = guardar(ruta, csv ? FormatoDeArchivo::Csv : FormatoDeArchivo::Kvtml, {d.titulo, p.pares});
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    const ResultadoDeLectura leido = leerLista(ruta);
    if (const auto *e = std::get_if<ErrorDeLectura>(&leido))
        QFAIL(qPrintable(e->mensaje));
    QList<Par> pares = std::get<ListaDePares>(leido).pares;
    auto orden = [](const Par &a, const Par &b) {
        return std::pair(a.termino, a.definicion) < std::pair(b.termino, b.definicion);
    };
    std::sort(pares.begin(), pares.end(), orden);
    std::sort(esperados.begin(), esperados.end(), orden);
    QCOMPARE(pares, esperados);
    if (!csv)
        QCOMPARE(std::get<ListaDePares>(leido).titulo, d.titulo);
}

QTEST_APPLESS_MAIN(TstIdaYVuelta)
#include "tst_ida_y_vuelta.moc"
