// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/VentanaDeAvance.h"

namespace tavirindo {

std::unique_ptr<QProgressDialog> crearVentanaDeAvance(QWidget *padre, int hojas)
{
    auto ventana = std::make_unique<QProgressDialog>(QStringLiteral("Preparando las hojas…"),
                                                     QStringLiteral("Cancelar"), 0, hojas, padre);
    ventana->setWindowTitle(QStringLiteral("Tavirindo"));
    // Window-modal: while it shows, its "Cancelar" is the one thing the player can press.
    ventana->setWindowModality(Qt::WindowModal);
    ventana->setMinimumDuration(kEsperaAntesDelAvanceMs);
    ventana->setAutoReset(false);
    return ventana;
}

Avance avanceEn(QProgressDialog &ventana)
{
    return [&ventana](int hechas, int) {
        if (ventana.wasCanceled())
            return false;
        ventana.setValue(hechas);
        return !ventana.wasCanceled();
    };
}

} // namespace tavirindo
