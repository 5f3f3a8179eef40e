// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ending without leaving anything behind. SIGTERM and SIGINT (the session ending, Ctrl+C
// in a terminal) end the event loop as "Salir" does, so that everything is destroyed in
// order; Qt's own settings are never written, so that not even a crash leaves a folder.

#include <QObject>

namespace tavirindo {

// Told when a signal asks the program to end, just before the event loop is asked to:
// what must not be lost is written then, without a question (nobody may be there to
// answer one).
class AvisoDeTerminacion : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void terminando();
};
AvisoDeTerminacion &avisoDeTerminacion();

// Call once the application object exists. A signal only writes a byte to a pipe, which
// the event loop reads (the one safe way for a handler to reach Qt).
void salirConSenales();

// Qt keeps settings of its own (the file chooser's history and view, the colour chooser's
// custom colours). The program keeps nothing between runs, and a folder of this run would
// be left behind by a crash: Qt is pointed at a place under a file, where no folder can
// be made, so it writes none. Each chooser opens as Qt first sets it up, in the folder
// the program gives it.
void ajustesDeQtEnMemoria();

} // namespace tavirindo
