// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/Fondos.h"

#include "ui/base/Dialogos.h"
#include "ui/base/Mensajero.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/VentanaFondo.h"

#include <QFileInfo>
#include <QMdiArea>
#include <array>

namespace tavirindo {
namespace {

// In menu order.
constexpr std::array<Fondos::Preparado, 11> kPreparados {{
        {"Arquitecto", "Arquitecto.jpg"},
        {"Cavernicola", "Cavernicola.jpg"},
        {"Entes", "Entes.jpg"},
        {"Hombrecito de la lámpara", "Hombrecito de la lámpara.jpg"},
        {"Hombrecito en la playa", "Hombrecito en la playa.jpg"},
        {"Lamparitas", "Lamparitas.jpg"},
        {"Marinero en la carabela", "Marinero en la caravela.jpg"},
        {"Químico", "Químico.jpg"},
        {"Seres", "Seres.jpg"},
        {"Tapiz 1", "Tapiz 1.jpg"},
        {"Tapiz 2", "Tapiz 2.jpg"},
}};

} // namespace

// The client area's brush is read before any command changes it, so "Ninguno" can bring it back.
Fondos::Fondos(QMdiArea *area, VentanaFondo *fondo, QDir raiz, Mensajero &mensajero, Dialogos &dialogos)
    : area_(area),
      fondo_(fondo),
      raiz_(std::move(raiz)),
      mensajero_(mensajero),
      dialogos_(dialogos),
      espacioDeTrabajo_(area->background())
{
    // frmFondo starts in the workspace colour too, so the two backgrounds match from the start.
    fondo_->setColorFondo(espacioDeTrabajo_.color());
}

std::span<const Fondos::Preparado> Fondos::preparados() { return kPreparados; }

// A caption that is not in the table changes nothing.
void Fondos::ponerPreparado(const QString &titulo)
{
    for (const Preparado &p : kPreparados)
        if (titulo == QString::fromUtf8(p.titulo)) {
            // The file name can differ from the caption, so it comes from the table and not from
            // titulo.
            cargar(raiz_.filePath(QString::fromUtf8(p.archivo)));
            return;
        }
}

void Fondos::otrosFondos()
{
    // A cancelled chooser keeps the last path and loads it again. With no earlier choice that path
    // is empty, and the picture is cleared.
    if (std::optional<QString> ruta
        = dialogos_.elegirArchivo(area_->window(), kTituloArchivo, kFiltroArchivo, rutaElegida_))
        rutaElegida_ = *ruta;
    cargar(rutaElegida_);
}

void Fondos::colorDeFondo()
{
    // A cancelled chooser applies the last colour again, which is black until one is chosen.
    if (std::optional<QColor> c = dialogos_.elegirColor(area_->window(), colorElegido_, kTituloColor))
        colorElegido_ = *c;
    ponerColores(colorElegido_);
}

void Fondos::ninguno()
{
    // Both backgrounds go back to the workspace brush and the picture is dropped.
    ponerColores(espacioDeTrabajo_);
    fondo_->imagenFondo()->clear();
}

void Fondos::ponerColores(const QBrush &b)
{
    // The client area and frmFondo always take the same colour.
    area_->setBackground(b);
    fondo_->setColorFondo(b.color());
}

void Fondos::cargar(const QString &ruta)
{
    if (ruta.isEmpty()) {
        fondo_->imagenFondo()->clear();
        return;
    }
    QString motivo;
    const QPixmap imagen = cargarImagen(ruta, &motivo);
    // The message names the absolute, cleaned path in native separators. The return comes before
    // setPixmap, so the picture already shown stays.
    if (imagen.isNull()) {
        mensajero_.mostrar(area_->window(),
                           u"No se puede cargar la imagen \""
                                   + QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(ruta).absoluteFilePath()))
                                   + u"\": " + motivo);
        return;
    }
    fondo_->imagenFondo()->setPixmap(imagen);
}

} // namespace tavirindo
