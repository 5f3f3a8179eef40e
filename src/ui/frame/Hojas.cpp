// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/Hojas.h"

#include "core/content/Catalogo.h"
#include "core/game/Juego.h"
#include "core/worksheet/HojaDe.h"
#include "ui/base/Dialogos.h"
#include "ui/base/DondeGuardar.h"
#include "ui/base/Mensajero.h"
#include "ui/frame/AlFrente.h"
#include "ui/frame/Archivos.h"
#include "ui/print/DialogoCategoria.h"
#include "ui/print/ExportarPdf.h"
#include "ui/print/Imprimir.h"

#include <QMdiArea>

namespace tavirindo {

Hojas::Hojas(QMdiArea *area, Juego &juego, Archivos &archivos, Mensajero &mensajero, Dialogos &dialogos)
    : area_(area), juego_(juego), archivos_(archivos), mensajero_(mensajero), dialogos_(dialogos)
{ }

void Hojas::mensaje(const QString &texto) { mensajero_.mostrar(area_->window(), texto); }

// Numbers up to catalogo::total are built-in quizzes with their own worksheets. Any higher number
// is a board read from a file.
Hoja Hojas::hojaDe(int k) const
{
    if (k <= catalogo::total)
        return tavirindo::hojaDe(k);
    // A file's board: its texts in the window's standard font.
    const DatosDeTablero d = juego_.datos(k);
    // Title, terms, definitions and accepted pairs come from the board's data. The last two fields
    // stay empty.
    return {d.titulo, d.terminos, d.definiciones, d.acepta, {}, {}};
}

int Hojas::alFrente()
{
    // Zero means no quiz is in front. Both callers stop on it after this message.
    const int k = cuestionarioAlFrente(area_, juego_);
    if (!k)
        mensaje(QStringLiteral("No hay un cuestionario activo para imprimir."));
    return k;
}

void Hojas::imprimirActiva()
{
    const int k = alFrente();
    if (!k)
        return;
    const Hoja hoja = hojaDe(k);
    // The print dialog is titled with the sheet's title, and any error text it returns is shown.
    if (const std::optional<QString> error
        = imprimir(area_->window(), {hoja}, tituloConNombre(kTituloImprimir, hoja.titulo)))
        mensaje(*error);
}

void Hojas::exportarActivaAPdf()
{
    const int k = alFrente();
    if (!k)
        return;
    const Hoja hoja = hojaDe(k);
    // The save chooser is titled with the sheet's title and offers only PDF. carpetaElegida_
    // carries the folder it was left in to the next export.
    const std::optional<Guardado> donde = elegirDondeGuardar(
            dialogos_, mensajero_, area_->window(),
            {tituloConNombre(kTituloPdf, hoja.titulo), {tipos::pdf}, hoja.titulo}, carpetaElegida_);
    if (!donde)
        return;
    if (const std::optional<QString> error = exportarPdf(area_->window(), donde->ruta, {hoja}, true))
        mensaje(*error);
}

// A category's quizzes in menu order, or every board of one opened file.
void Hojas::imprimirCategoria()
{
    // The titles keep the order of archivos, so the index the dialog returns points back into the
    // same list.
    const QList<Archivos::Archivo> archivos = archivos_.leidos();
    QStringList titulos;
    for (const Archivos::Archivo &a : archivos)
        titulos << a.titulo;
    const std::optional<EleccionDeHojas> eleccion = elegirHojas(area_->window(), titulos);
    if (!eleccion)
        return;
    QList<Hoja> hojas;
    // A chosen category wins. Otherwise the file index is checked against the list before its
    // boards are read.
    if (eleccion->categoria >= 0)
        hojas = hojasDeCategoria(eleccion->categoria);
    else if (eleccion->archivo >= 0 && eleccion->archivo < archivos.size())
        for (int k : archivos[eleccion->archivo].tableros)
            hojas << hojaDe(k);
    // When nothing was chosen, or the chosen file has no boards, no print dialog opens.
    if (hojas.isEmpty())
        return;
    if (const std::optional<QString> error = imprimir(area_->window(), hojas))
        mensaje(*error);
}

} // namespace tavirindo
