// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's folders, kept indexed off the window's thread: a scan runs in a thread
// pool of its own and reads only new or changed files; a folder that changes on disk asks
// for another. The window's thread only ever looks at the last index, which never waits.
// Not Qt's global pool: Qt's own image work waits on that one, and a folder that stops
// answering must not stop the painting.

#include "core/files/IndiceDeCarpetas.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

namespace tavirindo {

class CarpetasDelDocente : public QObject
{
    Q_OBJECT
public:
    // Starts the first scan at once.
    explicit CarpetasDelDocente(QStringList carpetas, QObject *padre = nullptr);
    ~CarpetasDelDocente() override;

    const IndiceDeCarpetas &indice() const { return indice_; }
    // A scan has ended at least once: the index holds the folders as they were then.
    bool conocidas() const { return conocidas_; }
    // A scan has been asked for and its index is not here yet.
    bool escaneando() const { return pedida_; }

    // Asks for a scan: at once when none runs, else as soon as the running one ends.
    void actualizar();

    // Where the files of these folders are read: the scans, and the lists chosen.
    QThreadPool &hilos() { return hilos_; }

Q_SIGNALS:
    // A scan ended with an index unlike the last one (or the first scan ended).
    void actualizadas();

private:
    void terminado();
    void vigilar();

    QThreadPool hilos_; // last to go: it waits for what still runs in it
    QStringList carpetas_;
    IndiceDeCarpetas indice_;
    bool conocidas_ = false;
    bool otraVez_ = false;
    bool pedida_ = false;
    bool corriendo_ = false; // until its end has been taken in, not only reached
    QFutureWatcher<IndiceDeCarpetas> escaneo_;
    QFileSystemWatcher vigia_;
    QTimer calma_; // a burst of changes (a folder copied in) asks for one scan
};

} // namespace tavirindo
