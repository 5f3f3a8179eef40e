// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A word list as the editor holds it while a teacher writes: rows of a term and a
// definition, some empty or half written, and what the readers would make of them (the
// pairs that play, what stops the list from playing, how it splits into boards).

#include "core/files/Par.h"

#include <QStringList>

namespace tavirindo {

struct Comprobacion
{
    QList<Par> pares; // the rows that play, in order; linea: the row, from 1
    QStringList problemas; // plain sentences, the rows' first, then the list's
    QStringList problemaDeFila; // one per row: what is wrong with it, or empty
    QString estado; // "23 pares: 3 tableros de 8, 8 y 7"
    bool jugable = false; // the readers would take it as it is
};

// Checks the rows: an empty row is ignored; a half-written one, a text over the limit,
// more pairs than the limit or fewer than two stop the list from playing. A term written
// twice is allowed: each of its definitions accepts both.
Comprobacion comprobarFilas(const QList<Par> &filas);

// How n pairs split into boards, in words: "1 par", "23 pares: 3 tableros de 8, 8 y 7",
// "100 pares: 10 tableros de 10".
QString resumenDeTableros(int pares);

class ListaEditable
{
public:
    ListaEditable() = default;
    ListaEditable(QString titulo, QList<Par> filas) : titulo_(std::move(titulo)), filas_(std::move(filas)) { }

    const QString &titulo() const { return titulo_; }
    void ponerTitulo(const QString &titulo) { titulo_ = titulo; }
    const QList<Par> &filas() const { return filas_; }
    int cantidad() const { return int(filas_.size()); }
    QList<Par> tomar(int desde, int cuantas) const { return filas_.mid(desde, cuantas); }

    // Replaces cuantas rows from desde with nuevas: every edit (a cell, rows added,
    // removed, moved or pasted) is one or more of these, and so is its undoing.
    void reemplazar(int desde, int cuantas, const QList<Par> &nuevas);

    Comprobacion comprobar() const { return comprobarFilas(filas_); }
    // The list that plays or is saved: its title and the rows that play.
    ListaDePares paraJugar() const;

private:
    QString titulo_;
    QList<Par> filas_;
};

} // namespace tavirindo
