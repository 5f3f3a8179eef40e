// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/CierreConTeclado.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tavirindo {

void agregarCierreConTeclado(QWidget *marco, QMdiArea *area)
{
    auto *cerrar = new QAction(QStringLiteral("Cerrar la ventana"), marco);
    cerrar->setObjectName(QStringLiteral("accCerrarVentana"));
    cerrar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    cerrar->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(cerrar, &QAction::triggered, area, [area] {
        QMdiSubWindow *v = area->activeSubWindow();
        // Closed as by its close box: the window's own closing runs, and may refuse.
        if (v && v->isVisible() && (v->windowFlags() & Qt::WindowCloseButtonHint))
            v->close();
    });
    marco->addAction(cerrar);
}

} // namespace tavirindo
