// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A board described by its columns (as an editor holds it) turned back into pairs
// for saving: one pair per term, with the definition that accepts it.

#include "core/content/FilasAceptadas.h"
#include "core/files/Par.h"

#include <QStringList>

namespace tavirindo {

struct ParesExportables
{
    QList<Par> pares; // in term order
    int senuelosOmitidos = 0; // definitions that accept no term: no pair to write
    int terminosSinDefinicion = 0; // terms no definition accepts: left out too
};

// acepta[j]: the term rows that definition j accepts. A definition that accepts
// several terms gives one pair for each; a row out of range is ignored.
ParesExportables paresDeTablero(const QStringList &terminos, const QStringList &definiciones,
                                const QList<FilasAceptadas> &acepta);

} // namespace tavirindo
