// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The feedback window frmPuntaje and the results window frmResultado share one
// layout: a face, the points in large type, one button, and a status strip with a
// message and a lamp. Pale yellow, 4770 × 3555 twips, fixed single border.

#include "ui/base/BotonGrafico.h"
#include "ui/base/VentanaHija.h"

#include <QLabel>

namespace tavirindo {

class VentanaMarcador : public VentanaHija
{
public:
    enum class Tipo { Puntaje, Resultado };
    explicit VentanaMarcador(Tipo tipo);

    QLabel *imagenCara() const { return imagenCara_; }
    QLabel *etiquetaPuntos() const { return etiquetaPuntos_; }
    QLabel *etiquetaMensaje() const { return etiquetaMensaje_; }
    QLabel *imagenLamparita() const { return imagenLamparita_; }
    BotonGrafico *boton() const { return boton_; } // cmdSiguiente or cmdCerrar
    QWidget *barraDeEstado() const { return barra_; }

    // Fills the labels and pictures; a null picture leaves the frame empty.
    void llenar(const QString &puntos, const QString &mensaje, const QPixmap &cara, const QPixmap *lamparita);
    void mostrarEnSuLugar(); // left 3500, top 2000, in front

private:
    QLabel *imagenCara_;
    QLabel *etiquetaPuntos_;
    BotonGrafico *boton_;
    QWidget *barra_;
    QLabel *etiquetaMensaje_;
    QLabel *imagenLamparita_;
};

} // namespace tavirindo
