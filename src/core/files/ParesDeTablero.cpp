// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/ParesDeTablero.h"

namespace tavirindo {

ParesExportables paresDeTablero(const QStringList &terminos, const QStringList &definiciones,
                                const QList<FilasAceptadas> &acepta)
{
    ParesExportables resultado;
    QList<QList<int>> aceptadoPor(terminos.size()); // for each term row, the definitions that accept it
    for (int j = 0; j < definiciones.size(); ++j) {
        bool aceptaAlguno = false;
        for (const int fila : j < acepta.size() ? acepta.at(j) : FilasAceptadas {}) {
            if (fila < 0 || fila >= terminos.size())
                continue;
            aceptaAlguno = true;
            aceptadoPor[fila].append(j);
        }
        if (!aceptaAlguno)
            ++resultado.senuelosOmitidos;
    }
    // A term takes the first definition no earlier term took: a term written twice with
    // two meanings, each accepting both boxes, gives both pairs. One definition written
    // for several terms (and none other) goes with each of them.
    QList<int> definicionDe(terminos.size(), -1);
    QList<bool> usada(definiciones.size(), false);
    for (int fila = 0; fila < terminos.size(); ++fila) {
        const QList<int> &js = aceptadoPor.at(fila);
        if (js.isEmpty())
            continue;
        definicionDe[fila] = js.constFirst();
        for (const int j : js)
            if (!usada.at(j)) {
                definicionDe[fila] = j;
                break;
            }
        usada[definicionDe[fila]] = true;
    }
    for (int fila = 0; fila < terminos.size(); ++fila) {
        if (definicionDe[fila] < 0)
            ++resultado.terminosSinDefinicion;
        else
            resultado.pares.append(Par {terminos.at(fila), definiciones.at(definicionDe[fila]), 0});
    }
    return resultado;
}

} // namespace tavirindo
