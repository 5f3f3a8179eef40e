// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pupil's answers as the progress files keep them: one line per pair answered, in the
// class results' format, in a folder of the pupil's own account.

#include "core/learning/Cajas.h"
#include "core/results/Lector.h"

namespace tavirindo::aprendizaje {

// $XDG_DATA_HOME/tavirindo/progreso: the account's own, never the class's folder.
QString carpetaDeProgreso();

// The answers of one pupil among those read, in the order read.
QList<Intento> intentosDe(const Clase &clase, const QString &alumno);

// The folder read (only what changed since the reader's last time) and made into the
// pupil's boxes. For a thread of its own: it waits on the disk.
Cajas leerCajas(LectorDeCarpeta &lector, const QString &carpeta, const QString &alumno);

// Deletes the pupil's own session files from the folder (each file is one pupil's); the
// other pupils of the account keep theirs. The names of the files that could not be
// deleted go into fallos. For a thread of its own.
int borrarProgreso(const QString &carpeta, const QString &alumno, QStringList *fallos);

// A teacher's board is titled "Title (2 de 3)" when its list needs several: the list is
// "Title".
QString tituloDeLista(const QString &tituloDelTablero);

} // namespace tavirindo::aprendizaje
