// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line: --help and --version answer on the terminal and end the program;
// Qt's own options (-reverse, -style, -platform...) are taken by QApplication as in every
// Qt program; any other arguments are word lists to open.

#include <QStringList>
#include <optional>

class QTranslator;

namespace tavirindo {

// Loads Qt's own texts in Spanish (the command line's help, the buttons of the choosers
// and message boxes) into traductor and installs it in the running application.
void traducirQt(QTranslator &traductor);

// Answers --help and --version before any window system is asked for, through an
// application of its own; returns the exit status where it answered, else nothing.
std::optional<int> responderSinPantalla(int argc, char *argv[]);

// True when Qt's own -style option (or QT_STYLE_OVERRIDE) chooses the style: read before
// QApplication takes the options out of argv.
bool pideEstilo(int argc, char *argv[]);

// Reads QCoreApplication::arguments(), once QApplication has taken its own options.
// Returns the exit status when the program must end here (2 after an unknown option),
// else nothing, with the files to open in *archivos.
std::optional<int> leerLineaDeOrdenes(QStringList *archivos);

} // namespace tavirindo
