// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class window's plugin: makes the window, and keeps one reading cache for all of them.

#include "ui/results/FabricaDeVentanaClase.h"

#include <QObject>
#include <memory>

namespace tavirindo {

class LecturaDeClase;

class PluginVentanaClase : public QObject, public FabricaDeVentanaClase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVIRINDO_FABRICA_DE_VENTANA_CLASE_IID)
    Q_INTERFACES(tavirindo::FabricaDeVentanaClase)
public:
    PluginVentanaClase();
    ~PluginVentanaClase() override;
    QDialog *crear(Mensajero &mensajero, Dialogos &dialogos, QWidget *padre) override;
    void leer(QDialog *ventana, const QString &carpeta) override;

private:
    std::shared_ptr<LecturaDeClase> lectura_; // outlives the windows
};

} // namespace tavirindo
