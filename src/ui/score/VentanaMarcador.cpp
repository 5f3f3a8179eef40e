// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/score/VentanaMarcador.h"

#include "core/content/Unidades.h"
#include "ui/base/Apariencia.h"
#include "ui/base/Medidas.h"
#include "ui/base/Plataforma.h"
#include "ui/score/ImagenEstirada.h"

namespace tavirindo {
namespace {

// The label is registered with bloquearMovimientos, in the same way as the surface's other
// children.
QLabel *imagen(QWidget *padre, const char *nombre)
{
    auto *l = new ImagenEstirada(padre); // stretched to fill its frame
    l->setObjectName(QString::fromUtf8(nombre));
    SuperficieSensible::bloquearMovimientos(l);
    return l;
}

} // namespace

// The object name depends on the type, and the second argument is true only for the results
// window.
VentanaMarcador::VentanaMarcador(Tipo tipo)
    : VentanaHija(tipo == Tipo::Puntaje ? QStringLiteral("frmPuntaje") : QStringLiteral("frmResultado"),
                  tipo == Tipo::Resultado)
{
    const bool puntaje = tipo == Tipo::Puntaje;
    setWindowTitle(puntaje ? QStringLiteral("Puntaje") : QStringLiteral("Resultado"));
    // Only frmResultado gets an icon of its own.
    if (!puntaje)
        setWindowIcon(iconoDeRecurso(QStringLiteral(":/resultado")));

    auto *superficie = new SuperficieSensible;
    ponerColorPropio(superficie, kAmarilloPalido);
    // The surface has a fixed size, and every child below is placed at a fixed rectangle on it.
    superficie->setFixedSize(px(4680), px(3165));

    // The object name is kept exactly as given, accent included.
    imagenCara_ = imagen(superficie, "imgImágen");
    imagenCara_->setGeometry(pixeles(240, 480, 1695, 1695));

    etiquetaPuntos_ = new QLabel(superficie);
    etiquetaPuntos_->setObjectName(QStringLiteral("lblPuntos"));
    etiquetaPuntos_->setGeometry(pixeles(2400, 720, 1815, 615));
    etiquetaPuntos_->setAlignment(Qt::AlignCenter);
    etiquetaPuntos_->setFont(fuente("MS Sans Serif", 24, true));
    etiquetaPuntos_->setFrameShape(QFrame::Box);
    etiquetaPuntos_->setLineWidth(1);
    etiquetaPuntos_->setAutoFillBackground(true);
    // A copy of the palette gets a white background and black text. autoFillBackground above is
    // what makes the Window colour get painted behind the points.
    QPalette blanco = etiquetaPuntos_->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    blanco.setColor(QPalette::WindowText, Qt::black);
    etiquetaPuntos_->setPalette(blanco);
    SuperficieSensible::bloquearMovimientos(etiquetaPuntos_);

    boton_ = new BotonGrafico(puntaje ? QStringLiteral("&Siguiente") : QStringLiteral("&Cerrar"), kCian, superficie);
    boton_->setObjectName(puntaje ? QStringLiteral("cmdSiguiente") : QStringLiteral("cmdCerrar"));
    boton_->setGeometry(pixeles(2640, 1680, 1215, 495));
    // The button's face colour is read once, here. Every movimientoSobreSuperficie afterwards sets
    // the button back to this stored colour, whatever it was changed to in between.
    const QColor caraDeBoton = boton_->palette().color(QPalette::Button);
    connect(superficie, &SuperficieSensible::movimientoSobreSuperficie, boton_,
            [this, caraDeBoton] { boton_->setColorFondo(caraDeBoton); });

    // The message and the lamp are children of this sunken strip, so their rectangles are measured
    // from the strip's corner, not the surface's.
    auto *barra = new QFrame(superficie);
    barra->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    barra_ = barra;
    barra_->setObjectName(QStringLiteral("picBarra_de_estado"));
    barra_->setGeometry(pixeles(0, 2640, 4680, 525));
    SuperficieSensible::bloquearMovimientos(barra_);

    etiquetaMensaje_ = new QLabel(barra_);
    etiquetaMensaje_->setObjectName(QStringLiteral("lblMensaje"));
    etiquetaMensaje_->setGeometry(pixeles(140, 120, 3000, 240));
    etiquetaMensaje_->setFont(fuente("MS Sans Serif", 9.75, true));

    imagenLamparita_ = imagen(barra_, "imgLamparita");
    imagenLamparita_->setGeometry(pixeles(3840, 0, 495, 465));

    // The surface is handed to the window only after all its children are in place.
    setWidget(superficie);
}

void VentanaMarcador::llenar(const QString &puntos, const QString &mensaje, const QPixmap &cara,
                             const QPixmap *lamparita)
{
    etiquetaPuntos_->setText(puntos);
    etiquetaMensaje_->setText(mensaje);
    // The face is always replaced, and a null pixmap empties it. A null lamparita pointer leaves
    // the lamp the previous call set.
    imagenCara_->setPixmap(cara);
    if (lamparita)
        imagenLamparita_->setPixmap(*lamparita);
}

void VentanaMarcador::mostrarEnSuLugar()
{
    // The window is placed before it is shown, so it first appears at its place.
    colocar(kLugarMarcador);
    mostrarAlFrente();
}

} // namespace tavirindo
