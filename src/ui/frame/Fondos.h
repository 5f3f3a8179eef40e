// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The "&Formato" > "&Fondo" commands: the eleven ready-made pictures, a picture file
// of the player's choice, a colour, and "Ninguno". They change the picture of
// frmFondo's imgFondo, the background colour of frmFondo and that of the frame's
// client area. The two choosers remember what they last returned, for the run only.

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QString>
#include <span>

class QMdiArea;

namespace tavirindo {

class Dialogos;
class Mensajero;
class VentanaFondo;

class Fondos
{
public:
    // A ready-made picture: its menu item's caption and its file in the install root.
    struct Preparado
    {
        const char *titulo;
        const char *archivo;
    };
    static std::span<const Preparado> preparados(); // in menu order

    inline static const QString kTituloArchivo = QStringLiteral("Abrir Imagen");
    // The chooser shows the description only; the patterns in brackets still filter.
    inline static const QString kFiltroArchivo = QStringLiteral("BMP; GIF; JPG (*.bmp *.gif *.jpg)");
    inline static const QString kTituloColor = QStringLiteral("Color de fondo");

    // raiz: the install root the ready-made pictures are read from. At start both
    // backgrounds take the client area's own colour, the application workspace.
    Fondos(QMdiArea *area, VentanaFondo *fondo, QDir raiz, Mensajero &mensajero, Dialogos &dialogos);

    // The ready-made picture whose menu caption is titulo, read from its file in the
    // install root ("Marinero en la carabela" from "Marinero en la caravela.jpg").
    void ponerPreparado(const QString &titulo);
    void otrosFondos();
    void colorDeFondo();
    void ninguno();

    QColor colorDelSelector() const { return colorElegido_; }
    QString rutaDelSelector() const { return rutaElegida_; }
    // The client area's brush before any command changed it.
    QBrush espacioDeTrabajo() const { return espacioDeTrabajo_; }

private:
    // Shows the picture of ruta, or none for an empty path. A file that cannot be read
    // is named in a message; the picture shown stays.
    void cargar(const QString &ruta);
    void ponerColores(const QBrush &b);

    QMdiArea *area_;
    VentanaFondo *fondo_;
    QDir raiz_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    const QBrush espacioDeTrabajo_;
    QColor colorElegido_ = Qt::black;
    QString rutaElegida_;
};

} // namespace tavirindo
