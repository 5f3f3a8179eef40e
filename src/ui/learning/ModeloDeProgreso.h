// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Mi progreso" as a table: one row per quiz or list, its pairs met, in each box,
// learned and due today, and how far along it is (a share, drawn as a bar by
// BarraDeAvance).

#include "core/learning/Cajas.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace tavirindo {

class ModeloDeProgreso : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Columna { Cuestionario, Vistos, Caja1, Caja2, Caja3, Aprendidos, ParaHoy, Avance, kColumnas };
    static constexpr int kRolAvance = Qt::UserRole + 1; // 0..100

    using QAbstractTableModel::QAbstractTableModel;

    void mostrar(const QList<aprendizaje::ProgresoDeLista> &lineas);
    const QList<aprendizaje::ProgresoDeLista> &lineas() const { return lineas_; }

    // How far along a list is: each pair counts a third for each box it has climbed
    // past box 1, a whole once learned.
    static int avance(const aprendizaje::ProgresoDeLista &r);

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

private:
    QList<aprendizaje::ProgresoDeLista> lineas_;
};

// The "Avance" column's bar: the style's own progress bar, its share written on it.
class BarraDeAvance : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcion, const QModelIndex &i) const override;
    QSize sizeHint(const QStyleOptionViewItem &opcion, const QModelIndex &i) const override;
};

} // namespace tavirindo
