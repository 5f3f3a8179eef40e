// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/ParesDeTablero.h"

namespace tavirindo {

ParesExportables paresDeTablero(const QStringList &terminos, const QStringList &definiciones,
                                const QList<QList<int>> &acepta)
{
    ParesExportables resultado;
    QList<int> definicionDe(terminos.size(), -1);
    for (int j = 0; j < definiciones.size(); ++j) {
        bool aceptaAlguno = false;
        for (const int fila : j < acepta.size() ? acepta.at(j) : QList<int> {}) {
            if (fila < 0 || fila >= terminos.size())
                continue;
            aceptaAlguno = true;
            if (definicionDe[fila] < 0) // a term accepted twice keeps the first
                definicionDe[fila] = j;
        }
        if (!aceptaAlguno)
            ++resultado.senuelosOmitidos;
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
