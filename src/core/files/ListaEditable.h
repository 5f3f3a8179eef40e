// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A word list as the editor holds it while a teacher writes: rows of a term and a
// definition, some empty or half written, and what the readers would make of them (the
// pairs that play, what stops the list from playing, how it splits into boards).

#include "core/files/Par.h"

#include <QStringList>

#include <optional>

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

// Text to paste that is larger than any list could hold (1,000 pairs of 500 characters),
// told before it is split into cells: the sentence that refuses it, else nothing.
std::optional<QString> pegadoDemasiadoGrande(qsizetype caracteres);

// The rows of a list as read from a file: its pairs and its half-written rows, in the
// order of the file.
QList<Par> filasEnOrden(const ListaDePares &leida);

class ListaEditable
{
public:
    ListaEditable() = default;
    ListaEditable(QString titulo, QList<Par> filas) : titulo_(std::move(titulo)), filas_(std::move(filas)) { }
    // A list read from a file: every row, half-written ones too, and the file's columns
    // and lesson, which saving keeps.
    explicit ListaEditable(const ListaDePares &leida);

    const QString &titulo() const { return titulo_; }
    void ponerTitulo(const QString &titulo) { titulo_ = titulo; }
    const QList<Par> &filas() const { return filas_; }
    int cantidad() const { return int(filas_.size()); }
    QList<Par> tomar(int desde, int cuantas) const { return filas_.mid(desde, cuantas); }

    // Replaces cuantas rows from desde with nuevas: every edit (a cell, rows added,
    // removed, moved or pasted) is one or more of these, and so is its undoing.
    void reemplazar(int desde, int cuantas, const QList<Par> &nuevas);

    Comprobacion comprobar() const { return comprobarFilas(filas_); }
    // The list that plays or is saved under titulo (the one its window shows): the rows
    // that play, with the columns and lesson of the file it came from.
    ListaDePares paraJugar(const QString &titulo) const;
    const QList<Idioma> &idiomas() const { return idiomas_; }
    const QString &leccion() const { return leccion_; }

private:
    QString titulo_;
    QList<Par> filas_;
    QList<Idioma> idiomas_;
    QString leccion_;
};

} // namespace tavirindo
