// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a teacher's word list holds once read: pairs of a term and its definition.

#include <QList>
#include <QString>

#include <variant>

namespace tavirindo {

struct Par
{
    QString termino;
    QString definicion;
    int linea = 0; // 1-based line of the term in the source file, for messages; 0 when made in memory
    int lineaDefinicion = 0; // the definition's line where it stands apart, else 0
};

// The line says where a pair came from, not what it is: two files with the same
// pairs on other lines hold the same list.
inline bool operator==(const Par &a, const Par &b) { return a.termino == b.termino && a.definicion == b.definicion; }

struct ListaDePares
{
    QString titulo;
    QList<Par> pares;
};

struct ErrorDeLectura
{
    QString mensaje; // a complete Spanish sentence that names the file
};

using ResultadoDeLectura = std::variant<ListaDePares, ErrorDeLectura>;

} // namespace tavirindo
