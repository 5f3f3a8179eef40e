// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/ParesDeTablero.h"

#include "core/files/Texto.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace tavirindo {

ParesExportables paresDeTablero(const QStringList &terminos, const QStringList &definiciones,
                                const QList<QList<int>> &acepta)
{
    ParesExportables resultado;
    QList<QList<int>> definicionesDe(terminos.size()); // in board order
    for (int j = 0; j < definiciones.size(); ++j) {
        bool aceptaAlguno = false;
        for (const int fila : j < acepta.size() ? acepta.at(j) : QList<int> {}) {
            if (fila < 0 || fila >= terminos.size())
                continue;
            aceptaAlguno = true;
            definicionesDe[fila].append(j);
        }
        if (!aceptaAlguno)
            ++resultado.senuelosOmitidos;
    }
    // A term accepted by several definitions keeps the first, except that boxes bearing
    // one same term text (which share their definitions) each take one of their own.
    QList<int> definicionDe(terminos.size(), -1);
    QHash<QString, QSet<int>> tomadas; // term's comparison key -> definitions taken
    for (int fila = 0; fila < terminos.size(); ++fila) {
        const QList<int> &candidatas = definicionesDe.at(fila);
        if (candidatas.isEmpty())
            continue;
        QSet<int> &yaTomadas = tomadas[claveDeComparacion(terminos.at(fila))];
        const auto libre
                = std::find_if(candidatas.cbegin(), candidatas.cend(), [&](int j) { return !yaTomadas.contains(j); });
        definicionDe[fila] = libre != candidatas.cend() ? *libre : candidatas.constFirst();
        yaTomadas.insert(definicionDe[fila]);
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
