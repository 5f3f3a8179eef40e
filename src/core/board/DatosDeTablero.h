// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a board is made of, wherever it comes from: a built-in quiz's record or a board
// of a teacher's word list. Terms in row order; definitions in the board's order, each
// with the term rows it accepts (several, or none for a decoy).

#include "core/content/Contenido.h"
#include "core/files/Tableros.h"

#include <QStringList>

namespace tavirindo {

struct DatosDeTablero
{
    QString titulo;
    QStringList terminos;
    QStringList definiciones;
    QList<FilasAceptadas> acepta; // one per definition
    // False for a board the list editor opens to try a list: a teacher's tries are not a
    // pupil's answers.
    bool registrar = true;
};

DatosDeTablero datosDe(int k); // a built-in quiz, 1..94
DatosDeTablero datosDe(const TableroDeArchivo &t);

} // namespace tavirindo
