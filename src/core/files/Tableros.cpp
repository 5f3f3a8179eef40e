// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Tableros.h"

#include "core/files/Limites.h"
#include "core/files/Mezcla.h"
#include "core/files/Texto.h"

#include <QHash>

#include <algorithm>

namespace tavirindo {

namespace {

TableroDeArchivo armarTablero(const QList<Par> &pares, quint64 semilla)
{
    TableroDeArchivo tablero;
    QStringList textos; // distinct definitions, first spelling kept
    QList<FilasAceptadas> filas; // term rows of each
    QHash<QString, int> indice; // comparison key -> position in textos
    QHash<QString, QList<int>> filasDelTermino; // comparison key -> rows that bear it
    for (int fila = 0; fila < pares.size(); ++fila) {
        const Par &par = pares.at(fila);
        tablero.terminos.append(par.termino);
        filasDelTermino[textoComparable(par.termino)].append(fila);
        const QString clave = textoComparable(par.definicion);
        auto it = indice.constFind(clave);
        if (it == indice.cend()) {
            it = indice.insert(clave, int(textos.size()));
            textos.append(par.definicion);
            filas.append(QList<int> {});
        }
        filas[it.value()].append(fila);
    }
    // A term written twice is two boxes the player cannot tell apart, so each of their
    // definitions accepts both, in either order.
    for (FilasAceptadas &aceptadas : filas) {
        FilasAceptadas todas;
        for (const int fila : std::as_const(aceptadas))
            todas += filasDelTermino.value(textoComparable(pares.at(fila).termino));
        std::sort(todas.begin(), todas.end());
        todas.erase(std::unique(todas.begin(), todas.end()), todas.end());
        aceptadas = std::move(todas);
    }
    for (const int i : permutacion(int(textos.size()), semilla)) {
        tablero.definiciones.append(textos.at(i));
        tablero.acepta.append(filas.at(i));
    }
    return tablero;
}

} // namespace

QList<QList<Par>> partirEnTableros(const QList<Par> &pares)
{
    const qsizetype n = pares.size();
    const qsizetype cuantos = (n + limites::kParesPorTablero - 1) / limites::kParesPorTablero;
    QList<QList<Par>> tableros;
    qsizetype desde = 0;
    for (qsizetype t = 0; t < cuantos; ++t) {
        // The first n % cuantos boards take one pair more.
        const qsizetype tamano = n / cuantos + (t < n % cuantos ? 1 : 0);
        tableros.append(pares.mid(desde, tamano));
        desde += tamano;
    }
    return tableros;
}

QList<TableroDeArchivo> tablerosDe(const ListaDePares &lista)
{
    const QList<QList<Par>> partes = partirEnTableros(lista.pares);
    const QByteArray sha256 = sha256De(lista);
    QList<TableroDeArchivo> tableros;
    for (int t = 0; t < partes.size(); ++t) {
        TableroDeArchivo tablero = armarTablero(partes.at(t), semillaDe(sha256, t));
        tablero.titulo = partes.size() == 1
                ? lista.titulo
                : QStringLiteral("%1 (%2 de %3)")
                          .arg(lista.titulo, QString::number(t + 1), QString::number(partes.size()));
        tableros.append(std::move(tablero));
    }
    return tableros;
}

} // namespace tavirindo
