// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/DialogoCategoria.h"

#include "core/content/Catalogo.h"
#include "ui_DialogoCategoria.h"

#include <QPushButton>

namespace tavirindo {

namespace {

int cantidadDeCategorias() { return int(catalogo::categorias().size()); }

} // namespace

// The list shows the categories first, in the catalogue's order, and the given file names after
// them.
DialogoCategoria::DialogoCategoria(const QStringList &archivos, QWidget *padre)
    : QDialog(padre), ui_(std::make_unique<Ui::DialogoCategoria>())
{
    ui_->setupUi(this);
    for (const Categoria &c : catalogo::categorias())
        ui_->lista->addItem(QString::fromUtf8(c.plural));
    ui_->lista->addItems(archivos);
    // Row 0, the first category, starts selected.
    ui_->lista->setCurrentRow(0);
    ui_->botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    ui_->botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
}

DialogoCategoria::~DialogoCategoria() = default;

QListWidget *DialogoCategoria::lista() const { return ui_->lista; }

void DialogoCategoria::elegir(int fila) { ui_->lista->setCurrentRow(fila); }

// Turns the current row into a category or a file index, with -1 in the other field. With six
// categories, row 2 gives {2,-1} and row 7 gives {-1,1}. With no current row, the result is a
// default EleccionDeHojas.
EleccionDeHojas DialogoCategoria::eleccion() const
{
    const int fila = ui_->lista->currentRow();
    if (fila < 0)
        return {};
    if (fila < cantidadDeCategorias())
        return {fila, -1};
    return {-1, fila - cantidadDeCategorias()};
}

// The dialog runs modally. It returns nullopt if the dialog is closed without Aceptar, and the
// choice otherwise.
std::optional<EleccionDeHojas> elegirHojas(QWidget *padre, const QStringList &archivos)
{
    DialogoCategoria dialogo(archivos, padre);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.eleccion();
}

} // namespace tavirindo
