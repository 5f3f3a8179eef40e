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
        const ResultadoDeLectura r = leerArchivo(ruta);
        if (const auto *error = std::get_if<ErrorDeLectura>(&r)) {
            const QString nombre = QFileInfo(ruta).fileName();
            QVERIFY2(error->mensaje.startsWith(QStringLiteral("No se pudo abrir «") + nombre + QStringLiteral("»: ")),
                     qPrintable(error->mensaje));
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
    // Most of them hold a definition for every term; the rest are word lists for
    // other games (terms without definitions) or repeat a term.
    QVERIFY2(abiertos * 3 >= archivos.size() * 2, "fewer than two thirds of the files open");
}

QTEST_GUILESS_MAIN(TstKdeedu)
#include "tst_kdeedu.moc"
