// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Resultados de la clase" comes from a plugin of its own, loaded the first time the
// teacher opens it: the chart libraries it needs are then loaded with it, never at a
// pupil's start. The plugin keeps the folder's reading cache for the program's life.

#include <QtPlugin>

class QDialog;
class QString;
class QWidget;

namespace tavirindo {

class Dialogos;
class Mensajero;

class FabricaDeVentanaClase
{
public:
    virtual ~FabricaDeVentanaClase() = default;
    virtual QDialog *crear(Mensajero &mensajero, Dialogos &dialogos, QWidget *padre) = 0;
    // Reads the folder anew into a window crear made, and shows it when done.
    virtual void leer(QDialog *ventana, const QString &carpeta) = 0;
};

} // namespace tavirindo

#define TAVIRINDO_FABRICA_DE_VENTANA_CLASE_IID "ar.tavirindo.FabricaDeVentanaClase/1"
Q_DECLARE_INTERFACE(tavirindo::FabricaDeVentanaClase, TAVIRINDO_FABRICA_DE_VENTANA_CLASE_IID)
