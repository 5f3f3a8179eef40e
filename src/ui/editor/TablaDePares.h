// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The editor's table of pairs, with a spreadsheet's keys: Tab and Shift+Tab go from cell
// to cell and never out of the table (Ctrl+Tab and Ctrl+Shift+Tab leave it); Tab in the
// last cell asks for a new row and goes to its first cell; Shift+Tab in the first cell
// stays there. The text of a cell being written is known, for the recovery copy.

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include <optional>

namespace tavirindo {

class TablaDePares : public QTableView
{
    Q_OBJECT
public:
    explicit TablaDePares(QWidget *padre = nullptr);

    struct CeldaAbierta
    {
        QModelIndex indice;
        QString texto; // as written so far, not yet in the model
    };
    // The cell being written, when one is.
    std::optional<CeldaAbierta> celdaAbierta() const;

Q_SIGNALS:
    // Tab past the last cell: whoever owns the rows adds one at the end (or not).
    void faltaFila();
    // Ctrl+Tab (adelante) or Ctrl+Shift+Tab: the keyboard leaves the table.
    void salida(bool adelante);
    // The cell being written changed its text.
    void celdaEscrita();

protected:
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers teclas) override;
    bool focusNextPrevChild(bool adelante) override;
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    friend class DelegadoDeCeldas;
    QPointer<QWidget> editor_;
    QPersistentModelIndex indiceDelEditor_;
};

} // namespace tavirindo
