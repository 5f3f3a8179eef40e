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

QLabel *imagen(QWidget *padre, const char *nombre)
{
    auto *l = new ImagenEstirada(padre); // stretched to fill its frame
    l->setObjectName(QString::fromUtf8(nombre));
    SuperficieSensible::bloquearMovimientos(l);
    return l;
}

} // namespace

VentanaMarcador::VentanaMarcador(Tipo tipo)
    : VentanaHija(tipo == Tipo::Puntaje ? QStringLiteral("frmPuntaje") : QStringLiteral("frmResultado"),
                  tipo == Tipo::Resultado)
{
    const bool puntaje = tipo == Tipo::Puntaje;
    setWindowTitle(puntaje ? QStringLiteral("Puntaje") : QStringLiteral("Resultado"));
    if (!puntaje)
        setWindowIcon(iconoDeRecurso(QStringLiteral(":/resultado")));

    auto *superficie = new SuperficieSensible;
    ponerColorPropio(superficie, kAmarilloPalido);
    superficie->setFixedSize(px(4680), px(3165));

    imgImagen_ = imagen(superficie, "imgImágen");
    imgImagen_->setGeometry(pixeles(240, 480, 1695, 1695));

    lblPuntos_ = new QLabel(superficie);
    lblPuntos_->setObjectName(QStringLiteral("lblPuntos"));
    lblPuntos_->setGeometry(pixeles(2400, 720, 1815, 615));
    lblPuntos_->setAlignment(Qt::AlignCenter);
    lblPuntos_->setFont(fuente("MS Sans Serif", 24, true));
    lblPuntos_->setFrameShape(QFrame::Box);
    lblPuntos_->setLineWidth(1);
    lblPuntos_->setAutoFillBackground(true);
    QPalette blanco = lblPuntos_->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    blanco.setColor(QPalette::WindowText, Qt::black);
    lblPuntos_->setPalette(blanco);
    SuperficieSensible::bloquearMovimientos(lblPuntos_);

    boton_ = new BotonGrafico(puntaje ? QStringLiteral("&Siguiente") : QStringLiteral("&Cerrar"), kCian, superficie);
    boton_->setObjectName(puntaje ? QStringLiteral("cmdSiguiente") : QStringLiteral("cmdCerrar"));
    boton_->setGeometry(pixeles(2640, 1680, 1215, 495));
    const QColor caraDeBoton = boton_->palette().color(QPalette::Button);
    connect(superficie, &SuperficieSensible::movimientoSobreSuperficie, boton_,
            [this, caraDeBoton] { boton_->setColorFondo(caraDeBoton); });

    auto *barra = new QFrame(superficie);
    barra->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    barra_ = barra;
    barra_->setObjectName(QStringLiteral("picBarra_de_estado"));
    barra_->setGeometry(pixeles(0, 2640, 4680, 525));
    SuperficieSensible::bloquearMovimientos(barra_);

    lblMensaje_ = new QLabel(barra_);
    lblMensaje_->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje_->setGeometry(pixeles(140, 120, 3000, 240));
    lblMensaje_->setFont(fuente("MS Sans Serif", 9.75, true));

    imgLamparita_ = imagen(barra_, "imgLamparita");
    imgLamparita_->setGeometry(pixeles(3840, 0, 495, 465));

    setWidget(superficie);
}

void VentanaMarcador::llenar(const QString &puntos, const QString &mensaje, const QPixmap &cara,
                             const QPixmap *lamparita)
{
    lblPuntos_->setText(puntos);
    lblMensaje_->setText(mensaje);
    imgImagen_->setPixmap(cara);
    if (lamparita)
        imgLamparita_->setPixmap(*lamparita);
}

void VentanaMarcador::mostrarEnSuLugar()
{
    colocar(kLugarMarcador);
    mostrarAlFrente();
}

} // namespace tavirindo
