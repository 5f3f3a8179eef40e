// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line, read before any window: --help and --version answer on the
// terminal and end the program; any other arguments are word lists to open.

#include <QStringList>
#include <optional>

namespace tavirindo {

// Reads QCoreApplication::arguments(). Returns the exit status when the program must
// end here (0 after --help or --version, 2 after an unknown option), else nothing,
// with the files to open in *archivos.
std::optional<int> leerLineaDeOrdenes(QStringList *archivos);

} // namespace tavirindo
