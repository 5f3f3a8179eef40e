// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a save command writes: every save and export of the program asks here.

#include "ui/base/TiposDeArchivo.h"

#include <optional>

class QWidget;

namespace tavirindo {

class Dialogos;
class Mensajero;

struct PedidoDeGuardado
{
    QString titulo; // the chooser's
    QList<TipoDeArchivo> tipos;
    QString nombre; // what the file is named after: a list's title, a file's name without its extension
    int tipo = 0; // the type chosen at first, an index into tipos
    bool libre = false; // suggest the first such name no file in the folder takes yet
};

struct Guardado
{
    QString ruta; // the file to write (a link's target, once agreed to)
    int tipo = 0; // index into the request's tipos
};

// The file in carpeta named after nombre (a list's title), made a safe file name
// (nombreDeArchivoPara), with extension (without its dot).
QString archivoPara(const QString &carpeta, const QString &nombre, const QString &extension);

// The save chooser, starting in carpeta (the documents folder the first time) on a safe
// file name made from the request's nombre and its type's extension. A name typed without
// an extension gets the chosen type's, and the chooser asks before it replaces that file.
// A name that ends in one of the request's extensions keeps it, and that extension decides
// the type; any other gets the chosen type's extension appended, and a file of that name,
// which the chooser did not ask about, is asked about here. A symbolic link is asked about,
// naming its target, which is then the file to write. carpeta is left where the chooser
// was, for the next time. Nothing: cancelled, or the answer was no.
std::optional<Guardado> elegirDondeGuardar(Dialogos &dialogos, Mensajero &mensajero, QWidget *padre,
                                           const PedidoDeGuardado &pedido, QString &carpeta);

} // namespace tavirindo
