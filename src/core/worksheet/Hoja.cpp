// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/worksheet/Hoja.h"

#include <algorithm>

namespace tavirindo {

QString letra(int i)
{
    // Bijective base 26, as spreadsheet columns: a … z, aa, ab …
    QString s;
    for (int n = i + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'a' + (n - 1) % 26));
    return s;
}

QString respuesta(const Hoja &h, int definicion)
{
    FilasAceptadas filas = h.acepta.value(definicion);
    if (filas.isEmpty())
        return QStringLiteral("—");
    std::sort(filas.begin(), filas.end());
    QStringList textos;
    for (const int fila : filas)
        textos.append(QString::number(fila + 1)); // terms are numbered from 1
    return textos.join(QStringLiteral(", "));
}

FuenteDeHoja fuenteDe(const QList<FuenteDeHoja> &fuentes, int fila) { return fuentes.value(fila); }

} // namespace tavirindo
