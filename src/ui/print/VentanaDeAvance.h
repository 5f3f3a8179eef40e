// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The progress window of a long booklet: "Preparando las hojas…", with "Cancelar". It
// appears only when the work takes more than a moment.

#include "ui/print/Cuadernillo.h"

#include <QProgressDialog>
#include <memory>

namespace tavirindo {

inline constexpr int kEsperaAntesDelAvanceMs = 600;

std::unique_ptr<QProgressDialog> crearVentanaDeAvance(QWidget *padre, int hojas);

// Moves the window on; false once its "Cancelar" was pressed.
Avance avanceEn(QProgressDialog &ventana);

} // namespace tavirindo
