// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Mi progreso": the pupil's boxes per quiz or list, kept up to date while it is open,
// and the way into the review of the day.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace tavirindo {

class ModeloDeProgreso;
class Repasos;

class VentanaProgreso : public QDialog
{
public:
    VentanaProgreso(Repasos &repasos, QWidget *padre = nullptr);

    QTableView *tabla() const { return tabla_; }
    ModeloDeProgreso *modelo() const { return modelo_; }
    QLabel *resumen() const { return resumen_; }
    QPushButton *repaso() const { return repaso_; }

    void actualizar();

private:
    Repasos &repasos_;
    QLabel *resumen_;
    QTableView *tabla_;
    ModeloDeProgreso *modelo_;
    QPushButton *repaso_;
};

} // namespace tavirindo
