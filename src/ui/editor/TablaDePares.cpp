// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/TablaDePares.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QStyledItemDelegate>

namespace tavirindo {

namespace {

bool esCtrlTab(const QKeyEvent *tecla)
{
    return (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
            && (tecla->modifiers() & Qt::ControlModifier);
}

bool haciaAdelante(const QKeyEvent *tecla)
{
    return tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier);
}

} // namespace

// Qt's own delegate, which tells the table of the editor it opens.
class DelegadoDeCeldas : public QStyledItemDelegate
{
public:
    explicit DelegadoDeCeldas(TablaDePares *tabla) : QStyledItemDelegate(tabla), tabla_(tabla) { }

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
        tabla_->editor_ = editor;
        tabla_->indiceDelEditor_ = indice;
        if (auto *linea = qobject_cast<QLineEdit *>(editor))
            connect(linea, &QLineEdit::textEdited, tabla_, &TablaDePares::celdaEscrita);
        return editor;
    }

    void destroyEditor(QWidget *editor, const QModelIndex &indice) const override
    {
        if (tabla_->editor_ == editor)
            tabla_->editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, indice);
    }

private:
    TablaDePares *tabla_;
};

TablaDePares::TablaDePares(QWidget *padre) : QTableView(padre)
{
    setItemDelegate(new DelegadoDeCeldas(this));
    setTabKeyNavigation(true);
    // Ctrl+Tab is taken by the frame's area (it goes round the windows) before the table,
    // or a cell being written, hears of it: heard first, for the table.
    qApp->installEventFilter(this);
}

bool TablaDePares::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && esCtrlTab(static_cast<QKeyEvent *>(evento))) {
        auto *w = qobject_cast<QWidget *>(objeto);
        if (w && (w == this || isAncestorOf(w))) {
            if (editor_) {
                commitData(editor_);
                closeEditor(editor_, QAbstractItemDelegate::NoHint);
            }
            Q_EMIT salida(haciaAdelante(static_cast<QKeyEvent *>(evento)));
            return true;
        }
    }
    return QTableView::eventFilter(objeto, evento);
}

std::optional<TablaDePares::CeldaAbierta> TablaDePares::celdaAbierta() const
{
    if (!editor_ || !indiceDelEditor_.isValid())
        return std::nullopt;
    // The property the delegate would write to the model: the editor's user property.
    const QMetaProperty propiedad = editor_->metaObject()->userProperty();
    if (!propiedad.isValid())
        return std::nullopt;
    return CeldaAbierta {indiceDelEditor_, propiedad.read(editor_).toString()};
}

QModelIndex TablaDePares::moveCursor(CursorAction accion, Qt::KeyboardModifiers teclas)
{
    const QModelIndex actual = currentIndex();
    const int filas = model() ? model()->rowCount() : 0;
    const int columnas = model() ? model()->columnCount() : 0;
    if (accion == MoveNext
        && (filas == 0 || (actual.row() == filas - 1 && actual.column() == columnas - 1))) {
        Q_EMIT faltaFila();
        const int ahora = model()->rowCount();
        return ahora > filas ? model()->index(ahora - 1, 0) : actual;
    }
    if (accion == MovePrevious && actual.isValid() && actual.row() == 0 && actual.column() == 0)
        return actual;
    return QTableView::moveCursor(accion, teclas);
}

// Tab stays in the table whatever cell it reaches (the view would hand it on where the
// cursor does not move).
bool TablaDePares::focusNextPrevChild(bool adelante)
{
    QKeyEvent tecla(QEvent::KeyPress, adelante ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
    keyPressEvent(&tecla);
    return true;
}

void TablaDePares::keyPressEvent(QKeyEvent *evento)
{
    // Never a move of the cursor, whoever sends it.
    if (esCtrlTab(evento)) {
        evento->ignore();
        return;
    }
    QTableView::keyPressEvent(evento);
}

} // namespace tavirindo
