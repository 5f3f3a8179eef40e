// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/learning/VentanaProgreso.h"

#include "ui/learning/ModeloDeProgreso.h"
#include "ui/learning/Repasos.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tavirindo {

// Builds the dialog from the state Repasos holds now and keeps following it. The widgets made
// without a parent are taken over by the layout below, and the model is owned by the dialog.
VentanaProgreso::VentanaProgreso(Repasos &repasos, QWidget *padre)
    : QDialog(padre),
      repasos_(repasos),
      resumen_(new QLabel),
      tabla_(new QTableView),
      modelo_(new ModeloDeProgreso(this)),
      repaso_(new QPushButton(QStringLiteral("&Repaso del día")))
{
    setObjectName(QStringLiteral("frmProgreso"));
    setWindowTitle(QStringLiteral("Mi progreso"));
    resumen_->setObjectName(QStringLiteral("lblResumen"));
    resumen_->setWordWrap(true);
    resumen_->setTextFormat(Qt::PlainText); // it holds the pupil's name

    tabla_->setObjectName(QStringLiteral("tblProgreso"));
    tabla_->setModel(modelo_);
    // The delegate is parented to the table, so it is deleted with the table.
    tabla_->setItemDelegateForColumn(ModeloDeProgreso::Avance, new BarraDeAvance(tabla_));
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    tabla_->verticalHeader()->hide();
    tabla_->setWordWrap(false); // a long title is shortened with "…", whole in its tip
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla_->horizontalHeader()->setSectionResizeMode(ModeloDeProgreso::Cuestionario, QHeaderView::Stretch);
    tabla_->setAccessibleName(QStringLiteral("Progreso por cuestionario"));
    resumen_->setBuddy(tabla_);

    repaso_->setObjectName(QStringLiteral("cmdRepaso"));
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Close);
    botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Cerrar"));
    botones->addButton(repaso_, QDialogButtonBox::ActionRole);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
    // abrirRepaso is called with its default date, so the review opened is always the one due on
    // the day of the click.
    connect(repaso_, &QPushButton::clicked, this, [this] { repasos_.abrirRepaso(); });

    auto *capas = new QVBoxLayout(this);
    capas->addWidget(resumen_);
    capas->addWidget(tabla_, 1);
    capas->addWidget(botones);
    resize(720, 380);

    // Any change to the boxes, or to whether they are known yet, redraws the table, the title, the
    // button and the summary.
    connect(&repasos_, &Repasos::cambiado, this, &VentanaProgreso::actualizar);
    actualizar();
}

// Rebuilds the table from progresoPorLista for today, then sets the title, the review button and
// one of three summaries: still reading, no answers yet, or totals.
void VentanaProgreso::actualizar()
{
    const QDate hoy = QDate::currentDate();
    // The current cell is kept before the model is refilled, and put back only if its row still
    // exists. If the current row was 4 and there are now 3 rows, no cell is made current.
    const QModelIndex actual = tabla_->currentIndex();
    modelo_->mostrar(aprendizaje::progresoPorLista(repasos_.cajas(), hoy));
    if (actual.isValid() && actual.row() < modelo_->rowCount())
        tabla_->setCurrentIndex(modelo_->index(actual.row(), actual.column()));
    const QString alumno = repasos_.alumno();
    setWindowTitle(alumno.isEmpty() ? QStringLiteral("Mi progreso") : QStringLiteral("Mi progreso: %1").arg(alumno));
    const qsizetype hoyPendientes = repasos_.pendientes(hoy);
    // The button is set before the "still reading" return below, so it follows pendientes even
    // while the folder is being read.
    repaso_->setEnabled(hoyPendientes > 0);
    if (!repasos_.conocido()) {
        resumen_->setText(QStringLiteral("Leyendo el progreso de %1…").arg(alumno));
        return;
    }
    // The totals add up the model's own lines, so they always match what the table shows.
    int vistos = 0, aprendidos = 0;
    for (const aprendizaje::ProgresoDeLista &r : modelo_->lineas()) {
        vistos += r.pares;
        aprendidos += r.aprendidos;
    }
    if (vistos == 0) {
        resumen_->setText(QStringLiteral("Todavía no hay respuestas de %1. Cada respuesta se guarda aquí: "
                                         "un par fallado vuelve al día siguiente en el «Repaso del día».")
                                  .arg(alumno));
        return;
    }
    // Makes pairs singular only for exactly one: pares(1) gives "1 par" and pares(3) gives "3
    // pares". The learned count is shown as a bare number.
    const auto pares = [](qsizetype n) { return n == 1 ? QStringLiteral("1 par") : QStringLiteral("%1 pares").arg(n); };
    resumen_->setText(QStringLiteral("%1: %2 vistos, %3 aprendidos; %4 para repasar hoy.")
                              .arg(alumno, pares(vistos), QString::number(aprendidos), pares(hoyPendientes)));
}

} // namespace tavirindo
