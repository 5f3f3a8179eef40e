// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A word list laid out as boards of at most ten pairs, as the quiz window shows them.

#include "core/content/FilasAceptadas.h"
#include "core/files/Par.h"

#include <QStringList>

namespace tavirindo {

// n pairs become ceil(n/10) boards, as even as possible (23 -> 8, 8, 7; 11 -> 6, 5),
// in file order. A list of two pairs or more never gives a board of one.
QList<QList<Par>> partirEnTableros(const QList<Par> &pares);

struct TableroDeArchivo
{
    QString titulo; // "Title", or "Title (1 de 3)" when the list needs several
    QStringList terminos; // in file order
    QStringList definiciones; // distinct texts, shuffled
    QList<FilasAceptadas> acepta; // one per definition
};

// One definition written for several terms of a board is one box that accepts each of
// them; mirrored, a term written twice on a board is two boxes, and each definition of
// either accepts both. The order is the same every time for the same list (see Mezcla.h).
QList<TableroDeArchivo> tablerosDe(const ListaDePares &lista);

} // namespace tavirindo
