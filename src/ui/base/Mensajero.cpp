// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/Mensajero.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace tavirindo {

std::unique_ptr<QMessageBox> crearCajaDeMensaje(QWidget *padre, const QString &texto)
{
    auto caja = std::make_unique<QMessageBox>(QMessageBox::NoIcon, kTituloAplicacion, texto, QMessageBox::Ok, padre);
    // One plain button: some styles put a tick on it.
    caja->button(QMessageBox::Ok)->setIcon(QIcon());
    // A short text would make the box narrower than its caption, which the window
    // manager then cuts. The caption in a bold title font, plus the title bar's icon and
    // buttons, sets the least width.
    QFont titulo = QApplication::font();
    titulo.setBold(true);
    const int ancho = QFontMetrics(titulo).horizontalAdvance(kTituloAplicacion) + kBordesDelTitulo;
    if (auto *rejilla = qobject_cast<QGridLayout *>(caja->layout()))
        rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), rejilla->rowCount(), 0, 1,
                         rejilla->columnCount());
    return caja;
}

void MensajeroModal::mostrar(QWidget *padre, const QString &texto) { crearCajaDeMensaje(padre, texto)->exec(); }

} // namespace tavirindo
