// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game tells whoever keeps the class's results: each answer as it is judged,
// and each counter reset. Nothing listens unless recording is on.

#include "core/board/DatosDeTablero.h"

#include <QStringList>

namespace tavirindo {

enum class Veredicto { Correcta, Incorrecta, SinTermino };

// Which quiz an answer belongs to. A built-in quiz: its category's word and number. A
// board of a teacher's list: no number, and a fingerprint of its pairs, so that a list
// changed later counts as another quiz.
struct IdentidadDeCuestionario
{
    QString categoria; // "Historia"; "Lista" for a teacher's board
    int numero = 0; // 0 for a teacher's board
    QString titulo; // the window's caption
    QString huella; // hex; empty for a built-in quiz
    int pares = 0; // the board's pairs
};

IdentidadDeCuestionario identidadDe(int k, const DatosDeTablero &datos);

struct RespuestaDada
{
    IdentidadDeCuestionario cuestionario;
    QStringList terminos; // the terms ticked, in row order
    QStringList esperadas; // for each ticked term, the definitions that accept it
    QList<QStringList> aceptan; // the same, one list per term
    QString definicion; // the definition ticked
    Veredicto veredicto = Veredicto::SinTermino;
    qint64 correctas = 0; // the counters after the answer
    qint64 respondidas = 0;
};

class Anotador
{
public:
    virtual ~Anotador() = default;
    virtual void respondida(const RespuestaDada &r) = 0;
    virtual void contadorReiniciado() = 0;
};

} // namespace tavirindo
