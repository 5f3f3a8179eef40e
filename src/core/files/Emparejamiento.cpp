// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Emparejamiento.h"

#include "core/files/Texto.h"

#include <QHash>

namespace tavirindo {

// Each board becomes one question, in board order. A board left with fewer than two distinct
// answered terms yields only a warning.
Emparejamiento emparejamientoDe(const QList<TableroDeArchivo> &tableros)
{
    Emparejamiento e;
    for (const TableroDeArchivo &t : tableros) {
        PreguntaDeEmparejamiento p;
        p.titulo = t.titulo;
        // Marks each definition taken by a pair, so that the rest can be sorted below into decoys
        // and second definitions.
        QList<bool> usada(t.definiciones.size(), false);
        QHash<QString, QString> vistos; // comparison key -> the term as first written
        QStringList repetidos;
        for (int fila = 0; fila < t.terminos.size(); ++fila) {
            const QString &termino = t.terminos.at(fila);
            int primera = -1;
            // acepta holds one entry per definition, listing the rows that definition accepts, and
            // the first match wins. If definitions 2 and 4 both accept row 0, row 0 is paired with
            // definition 2.
            for (int d = 0; d < t.acepta.size() && primera < 0; ++d)
                if (t.acepta.at(d).contains(fila))
                    primera = d;
            if (primera < 0) {
                e.avisos << QStringLiteral("En «%1», el término «%2» no tiene definición: no se escribió.")
                                    .arg(t.titulo, termino);
                continue;
            }
            const QString clave = textoComparable(termino);
            // Terms with the same comparison key count as one term. The first form written is kept
            // and is the one named in the warning.
            if (const auto it = vistos.constFind(clave); it != vistos.cend()) {
                // A term written three times is still warned about only once.
                if (!repetidos.contains(it.value()))
                    repetidos << it.value();
                continue;
            }
            vistos.insert(clave, termino);
            p.pares.append({termino, t.definiciones.at(primera)});
            usada[primera] = true;
        }
        for (const QString &termino : std::as_const(repetidos))
            e.avisos << QStringLiteral("En «%1», el término «%2» está más de una vez. Moodle no puede calificar dos "
                                       "preguntas iguales: se escribió una sola vez, con su primera definición.")
                                .arg(t.titulo, termino);
        for (int d = 0; d < t.definiciones.size(); ++d) {
            if (usada.at(d))
                continue;
            if (t.acepta.at(d).isEmpty())
                p.sobrantes << t.definiciones.at(d); // a decoy: a wrong answer to choose from
            // else: the second definition of a repeated term, told above
        }
        // The count is taken after repeated terms and terms without a definition are dropped. So
        // two rows of the same term give one pair, and the board is left out.
        if (p.pares.size() < kSubpreguntasMinimas) {
            e.avisos << QStringLiteral("«%1» tiene menos de dos términos distintos, y una pregunta de emparejamiento "
                                       "de Moodle necesita dos como mínimo: no se escribió.")
                                .arg(t.titulo);
            continue;
        }
        e.preguntas << p;
    }
    return e;
}

} // namespace tavirindo
