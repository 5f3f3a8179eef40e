// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finds and loads the class window's plugin, once: beside the program as installed
// (<program's folder>/../<lib>/tavirindo/plugins), else in the build tree it was built in.

#include <QString>

namespace tavirindo {

class FabricaDeVentanaClase;

// Nothing when it cannot be loaded; then *error says why.
FabricaDeVentanaClase *fabricaDeVentanaClase(QString *error = nullptr);

} // namespace tavirindo
