// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a pupil's session of answers into the progress folder: one line per pair
// answered, under the pair's own quiz or list, through the class results' writer (a file
// of its own, made exclusively, readable by the account alone). The file is made with
// the first answer: a session without answers leaves nothing behind.

#include "core/game/Anotador.h"
#include "core/learning/Cajas.h"

#include <QDateTime>
#include <QHash>
#include <memory>

namespace tavirindo {

class Grabadora;

namespace aprendizaje {

// A review board mixes pairs of many lists: for each of its pairs (term and definition,
// "\x1f" between them), the list it came from.
using Origenes = QHash<QString, ListaDelPar>;
QString claveDeOrigen(const QString &termino, const QString &definicion);

// The pairs an answer touched, each with its list. A right answer: its term and the
// definition ticked. A miss: each ticked term with each definition that accepts it (a
// term no definition of the board accepts has no pair). No term ticked: none.
// origenes: the board's, when it is a review board.
QList<Intento> paresDe(const RespuestaDada &r, const Origenes *origenes, const QDateTime &momento);

class Cuaderno
{
public:
    Cuaderno(const QString &carpeta, const QString &alumno);
    ~Cuaderno();

    // Writes the answer's pairs and gives them back for the boxes.
    QList<Intento> anotar(const RespuestaDada &r);
    // A review board's pairs come from their own lists: by the board's fingerprint.
    void agregarRepaso(const QString &huella, const Origenes &origenes);

    const QString &alumno() const { return alumno_; }
    QString archivo() const; // empty until the first answer

private:
    QString carpeta_;
    QString alumno_;
    QHash<QString, Origenes> repasos_;
    std::unique_ptr<Grabadora> grabadora_;
};

} // namespace aprendizaje
} // namespace tavirindo
