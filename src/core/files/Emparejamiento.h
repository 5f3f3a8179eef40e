// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A list's boards as the matching questions a learning platform (Moodle) takes: one per
// board, each term once with its definition, the decoys as extra answers. What a board
// holds that such a question cannot is left out and told in plain words.

#include "core/files/Tableros.h"

namespace tavirindo {

struct PreguntaDeEmparejamiento
{
    QString titulo; // the board's
    QList<Par> pares; // each term once, with the first definition that accepts it
    QStringList sobrantes; // definitions that answer no term: extra wrong answers
};

struct Emparejamiento
{
    QList<PreguntaDeEmparejamiento> preguntas;
    QStringList avisos; // Spanish sentences, one per thing left out
};

// A question needs two different terms at least; a term written twice on a board is one
// question that cannot be graded, so it is written once, with its first definition.
inline constexpr int kSubpreguntasMinimas = 2;
Emparejamiento emparejamientoDe(const QList<TableroDeArchivo> &tableros);

} // namespace tavirindo
