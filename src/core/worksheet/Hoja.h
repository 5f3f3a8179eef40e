// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A worksheet: a quiz as a matching exercise on paper, terms numbered 1, 2, 3… and
// definitions lettered a, b, c…, each definition with a box for the number of its term.

#include "core/content/FilasAceptadas.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavirindo {

// A font asked for by name; an empty family means the sheet's standard font.
struct FuenteDeHoja
{
    QString familia;
    double puntos = 0;
    bool negrita = false;
    bool definida() const { return !familia.isEmpty(); }
    friend bool operator==(const FuenteDeHoja &, const FuenteDeHoja &) = default;
};

struct Hoja
{
    QString titulo; // the quiz's caption, or a file board's title
    QStringList terminos; // numbered 1, 2, 3… in this order
    QStringList definiciones; // lettered a, b, c… in this order
    QList<FilasAceptadas> acepta; // one per definition
    QList<FuenteDeHoja> fuentesTerminos; // per term; may be shorter (the standard font)
    QList<FuenteDeHoja> fuentesDefiniciones; // per definition; likewise
};

// 0 → "a", 25 → "z", 26 → "aa": a file board never has more than ten, but a letter is
// never repeated.
QString letra(int i);

// What the key says for a definition (0-based): the numbers of the terms it accepts,
// "3" or "2, 7" (any of them is right), or "—" for a decoy.
QString respuesta(const Hoja &h, int definicion);

// The font of a row, or an undefined one where the list is shorter.
FuenteDeHoja fuenteDe(const QList<FuenteDeHoja> &fuentes, int fila);

} // namespace tavirindo
