// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/PluginVentanaClase.h"

#include "core/results/LecturaDeClase.h"
#include "ui/results/VentanaClase.h"

namespace tavirindo {

// Creates class windows for the host as a plugin: every window it makes reads through the one
// LecturaDeClase the plugin holds, so they share it. leer hands a folder to a VentanaClase and
// ignores any other dialog, including null.
PluginVentanaClase::PluginVentanaClase() : lectura_(std::make_shared<LecturaDeClase>()) { }

PluginVentanaClase::~PluginVentanaClase() = default;

QDialog *PluginVentanaClase::crear(Mensajero &mensajero, Dialogos &dialogos, QWidget *padre)
{
    return new VentanaClase(lectura_, mensajero, dialogos, padre);
}

void PluginVentanaClase::leer(QDialog *ventana, const QString &carpeta)
{
    if (auto *v = qobject_cast<VentanaClase *>(ventana))
        v->leer(carpeta);
}

} // namespace tavirindo
