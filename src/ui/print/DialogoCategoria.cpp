// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/DialogoCategoria.h"

#include "core/content/Catalogo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavirindo {

namespace {

int cantidadDeCategorias() { return int(catalogo::categorias().size()); }

} // namespace

DialogoCategoria::DialogoCategoria(const QStringList &archivos, QWidget *padre)
    : QDialog(padre), lista_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Imprimir categoría"));
    setModal(true);
    auto *pregunta = new QLabel(QStringLiteral("&Hojas de trabajo de:"), this);
    pregunta->setBuddy(lista_);
    for (const Categoria &c : catalogo::categorias())
        lista_->addItem(QString::fromUtf8(c.plural));
    lista_->addItems(archivos);
    lista_->setCurrentRow(0);
    lista_->setAccessibleName(QStringLiteral("Hojas de trabajo de"));

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lista_, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(pregunta);
    disposicion->addWidget(lista_);
    disposicion->addWidget(botones);
}

void DialogoCategoria::elegir(int fila) { lista_->setCurrentRow(fila); }

EleccionDeHojas DialogoCategoria::eleccion() const
{
    const int fila = lista_->currentRow();
    if (fila < 0)
        return {};
    if (fila < cantidadDeCategorias())
        return {fila, -1};
    return {-1, fila - cantidadDeCategorias()};
}

std::optional<EleccionDeHojas> elegirHojas(QWidget *padre, const QStringList &archivos)
{
    DialogoCategoria dialogo(archivos, padre);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.eleccion();
}

} // namespace tavirindo
