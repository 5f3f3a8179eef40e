// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows of a list being edited, as a table of two columns, "Término" and "Definición",
// rows numbered. Every change goes on an undo stack; the checks run after each one, and a
// row with a problem is marked (a tinted background, a warning in its number, the
// problem as its tool tip and accessible description).

#include "core/files/ListaEditable.h"

#include <QAbstractTableModel>
#include <QIcon>

class QUndoStack;

namespace tavirindo {

class ComandoDeFilas;

class ModeloDePares : public QAbstractTableModel
{
    Q_OBJECT
public:
    ModeloDePares(QUndoStack &pila, QObject *padre = nullptr);

    const ListaEditable &lista() const { return lista_; }
    const Comprobacion &comprobacion() const { return comprobacion_; }
    QUndoStack &pila() const { return pila_; }

    // A list to edit from its start: no undo before it.
    void cargar(const ListaEditable &lista);

    // Undoable changes, each one step of the stack. The step is returned to be given
    // its selection (ComandoDeFilas::elegir) before it is pushed with hacer().
    ComandoDeFilas *pasoDeFilas(const QString &texto, int desde, int cuantas, const QList<Par> &nuevas);
    void hacer(ComandoDeFilas *paso);
    void reemplazarFilas(const QString &texto, int desde, int cuantas, const QList<Par> &nuevas);
    void cambiarTitulo(const QString &titulo);

    // What the undo commands apply.
    void aplicar(int desde, int cuantas, const QList<Par> &nuevas);
    void aplicarTitulo(const QString &titulo);

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

Q_SIGNALS:
    void comprobado(); // the checks ran again
    void tituloCambiado(const QString &titulo);
    // A change was done or undone: the rows it leaves in place, to select.
    void filasTocadas(int desde, int cuantas);

private:
    void comprobarDeNuevo();

    QUndoStack &pila_;
    ListaEditable lista_;
    Comprobacion comprobacion_;
    QIcon aviso_;
};

} // namespace tavirindo
