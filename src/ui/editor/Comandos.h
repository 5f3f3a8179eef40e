// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The undo steps of the list editor. Every change to the rows (a cell written, rows
// added, removed, moved or pasted) replaces a block of rows with another, and its undoing
// puts the old block back; the title's typing merges into one step.

#include "core/files/Par.h"

#include <QUndoCommand>

namespace tavirindo {

class ModeloDePares;

// The rows a step leaves selected: the ones it put in place, or for a move the ones
// that moved.
struct FilasElegidas
{
    int desde = 0;
    int cuantas = 0;
};

class ComandoDeFilas : public QUndoCommand
{
public:
    ComandoDeFilas(ModeloDePares &modelo, const QString &texto, int desde, QList<Par> viejas, QList<Par> nuevas);
    // Which rows to select once done and once undone; by default the block in place.
    void elegir(FilasElegidas hecho, FilasElegidas deshecho);
    void redo() override;
    void undo() override;

private:
    ModeloDePares &modelo_;
    int desde_;
    QList<Par> viejas_;
    QList<Par> nuevas_;
    FilasElegidas hecho_;
    FilasElegidas deshecho_;
};

class ComandoDeTitulo : public QUndoCommand
{
public:
    ComandoDeTitulo(ModeloDePares &modelo, QString viejo, QString nuevo);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *otro) override;

private:
    ModeloDePares &modelo_;
    QString viejo_;
    QString nuevo_;
};

} // namespace tavirindo
