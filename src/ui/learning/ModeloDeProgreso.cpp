// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/learning/ModeloDeProgreso.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionProgressBar>

namespace tavirindo {

void ModeloDeProgreso::mostrar(const QList<aprendizaje::ProgresoDeLista> &lineas)
{
    // A full reset, so views drop their selection and ask again for every row.
    beginResetModel();
    lineas_ = lineas;
    endResetModel();
}

int ModeloDeProgreso::avance(const aprendizaje::ProgresoDeLista &r)
{
    // A list with no pairs shows 0 rather than dividing by zero.
    if (r.pares == 0)
        return 0;
    // enCaja[0] (box 1) adds nothing; box 2 adds 1, box 3 adds 2, learned adds 3. For example,
    // pares 10, enCaja {4, 2, 1} and aprendidos 3 give 2 + 2 + 9 = 13 steps. That is 1300 / 30 =
    // 43 after integer division.
    const int pasos = r.enCaja[1] + 2 * r.enCaja[2] + 3 * r.aprendidos;
    return pasos * 100 / (3 * r.pares);
}

// A flat table: a valid parent has no rows or columns below it.
int ModeloDeProgreso::rowCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : int(lineas_.size()); }

int ModeloDeProgreso::columnCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : kColumnas; }

QVariant ModeloDeProgreso::data(const QModelIndex &i, int rol) const
{
    // A row past the end of lineas_ gets an empty variant in every role.
    if (!i.isValid() || i.row() >= lineas_.size())
        return {};
    const aprendizaje::ProgresoDeLista &r = lineas_.at(i.row());
    // Caja1..Caja3 are consecutive in Columna, so column − Caja1 indexes enCaja as 0..2. Avance
    // falls to the default case.
    const auto numero = [&]() -> int {
        switch (i.column()) {
        case Vistos:
            return r.pares;
        case Caja1:
        case Caja2:
        case Caja3:
            return r.enCaja[i.column() - Caja1];
        case Aprendidos:
            return r.aprendidos;
        case ParaHoy:
            return r.pendientes;
        default:
            return avance(r);
        }
    };
    switch (rol) {
    case Qt::DisplayRole:
        if (i.column() == Cuestionario)
            return r.lista.titulo;
        // Avance is shown as text, for example "43 %". Every other count column returns the int
        // itself.
        if (i.column() == Avance)
            return QStringLiteral("%1 %").arg(avance(r));
        return numero();
    case Qt::AccessibleTextRole:
        // A screen reader hears the column with the number: "Caja 2: 3".
        if (i.column() == Cuestionario)
            return r.lista.titulo;
        // Avance reads, for example, "Avance: 43 %".
        return QString(headerData(i.column(), Qt::Horizontal).toString() + QStringLiteral(": ")
                       + (i.column() == Avance ? QStringLiteral("%1 %").arg(avance(r)) : QString::number(numero())));
    case Qt::ToolTipRole:
        // Only the title column has a tooltip.
        return i.column() == Cuestionario ? QVariant(r.lista.titulo) : QVariant();
    // The raw 0..100 share, in whatever column is asked; BarraDeAvance reads it for the bar.
    case kRolAvance:
        return avance(r);
    case Qt::TextAlignmentRole:
        return i.column() == Cuestionario ? QVariant() : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ModeloDeProgreso::headerData(int seccion, Qt::Orientation o, int rol) const
{
    // Vertical headers keep the base class's behaviour.
    if (o != Qt::Horizontal)
        return QAbstractTableModel::headerData(seccion, o, rol);
    if (rol == Qt::DisplayRole) {
        switch (seccion) {
        case Cuestionario:
            return QStringLiteral("Cuestionario o lista");
        case Vistos:
            return QStringLiteral("Pares vistos");
        case Caja1:
            return QStringLiteral("Caja 1");
        case Caja2:
            return QStringLiteral("Caja 2");
        case Caja3:
            return QStringLiteral("Caja 3");
        case Aprendidos:
            return QStringLiteral("Aprendidos");
        case ParaHoy:
            return QStringLiteral("Para hoy");
        case Avance:
            return QStringLiteral("Avance");
        }
    }
    // Only the box, learned and due columns have header tooltips; the others return an empty
    // variant.
    if (rol == Qt::ToolTipRole) {
        switch (seccion) {
        case Caja1:
            return QStringLiteral("Fallados la última vez: vuelven al día siguiente");
        case Caja2:
            return QStringLiteral("Vuelven a los tres días");
        case Caja3:
            return QStringLiteral("Vuelven a los siete días");
        case Aprendidos:
            return QStringLiteral("Acertados en la caja 3: ya no vuelven");
        case ParaHoy:
            return QStringLiteral("Pares que esperan en el «Repaso del día»");
        }
    }
    return {};
}

void BarraDeAvance::paint(QPainter *pintor, const QStyleOptionViewItem &opcion, const QModelIndex &i) const
{
    // The cell's own background first (selection, focus), then the bar and its share.
    QStyleOptionViewItem fondo = opcion;
    // initStyleOption fills the cell from the model. Its text is cleared so that this draw paints
    // only the background, selection and focus, not the share.
    initStyleOption(&fondo, i);
    fondo.text.clear();
    const QWidget *vista = opcion.widget;
    QStyle *estilo = vista ? vista->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &fondo, pintor, vista);

    // The share beside the bar rather than on it: a style may write on a bar in the
    // highlight's colour, which a right-to-left bar leaves on its empty side.
    const QRect celda = opcion.rect.adjusted(3, 3, -3, -3);
    // The space kept for the share is the width of the widest one, "100 %", plus 6 px.
    const int ancho = opcion.fontMetrics.horizontalAdvance(QStringLiteral("100 %")) + 6;
    // visualRect mirrors both rectangles in a right-to-left view: the share goes to the left of
    // the cell, the bar to the right.
    const QRect texto = QStyle::visualRect(opcion.direction, celda,
                                           QRect(celda.right() - ancho + 1, celda.top(), ancho, celda.height()));
    const QRect barra = QStyle::visualRect(opcion.direction, celda,
                                           QRect(celda.left(), celda.top(), celda.width() - ancho, celda.height()));

    QStyleOptionProgressBar o;
    o.initFrom(vista);
    // The selected state is dropped so the bar is drawn as unselected over the selected
    // background.
    o.state = (opcion.state & ~QStyle::State_Selected) | QStyle::State_Horizontal;
    o.direction = opcion.direction;
    o.rect = barra;
    o.palette = opcion.palette;
    o.minimum = 0;
    o.maximum = 100;
    o.progress = i.data(ModeloDeProgreso::kRolAvance).toInt();
    // The bar carries no text of its own; the share is drawn beside it below.
    o.textVisible = false;
    estilo->drawControl(QStyle::CE_ProgressBar, &o, pintor, vista);

    // "16 %" reads the same both ways: a number is not mirrored.
    const bool elegida = opcion.state & QStyle::State_Selected;
    pintor->save();
    // Left-to-right only while the share's text is drawn; save and restore give the painter back
    // its earlier direction.
    pintor->setLayoutDirection(Qt::LeftToRight);
    estilo->drawItemText(pintor, texto, Qt::AlignCenter, opcion.palette, opcion.state & QStyle::State_Enabled,
                         i.data(Qt::DisplayRole).toString(), elegida ? QPalette::HighlightedText : QPalette::Text);
    pintor->restore();
}

QSize BarraDeAvance::sizeHint(const QStyleOptionViewItem &opcion, const QModelIndex &i) const
{
    const QSize s = QStyledItemDelegate::sizeHint(opcion, i);
    // At least three widths of "100 %", which leaves the bar about twice the text's space. The
    // extra 6 px of height matches the 3 px inset on each side in paint.
    return {std::max(s.width(), opcion.fontMetrics.horizontalAdvance(QStringLiteral("100 %")) * 3), s.height() + 6};
}

} // namespace tavirindo
