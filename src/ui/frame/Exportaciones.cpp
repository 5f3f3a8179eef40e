// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/Exportaciones.h"

#include "core/game/Juego.h"
#include "ui/base/Mensajero.h"
#include "ui/frame/AlFrente.h"
#include "ui/frame/Archivos.h"

#include <QMdiArea>

namespace tavirindo {

Exportaciones::Exportaciones(QMdiArea *area, Juego &juego, const Archivos &archivos, Mensajero &mensajero,
                             Dialogos &dialogos)
    : area_(area), juego_(juego), archivos_(archivos), mensajero_(mensajero), dialogos_(dialogos)
{
}

// Zero or a negative k is what the front-quiz lookup gives when no quiz window is in front, so it
// yields no list.
std::optional<ListaParaExportar> Exportaciones::listaDe(int k) const
{
    if (k <= 0)
        return std::nullopt;
    // A board opened from a teacher's file exports the file's whole list under the file's title.
    // Any other board exports alone under its own title.
    const std::optional<Archivos::Archivo> archivo = archivos_.archivoDelTablero(k);
    ListaParaExportar lista;
    lista.titulo = archivo ? archivo->titulo : juego_.datos(k).titulo;
    // Each board's page is built from its data and its identity, in the order the file lists its
    // boards.
    for (const int tablero : archivo ? archivo->tableros : QList<int> {k}) {
        const DatosDeTablero d = juego_.datos(tablero);
        lista.tableros << tableroDePagina(d, identidadDe(tablero, d));
    }
    return lista;
}

std::optional<ListaParaExportar> Exportaciones::alFrente()
{
    // With no quiz in front, the player is told so and neither export goes on.
    std::optional<ListaParaExportar> lista = listaDe(cuestionarioAlFrente(area_, juego_));
    if (!lista)
        mensajero_.mostrar(area_->window(), QStringLiteral("No hay un cuestionario activo para exportar."));
    return lista;
}

void Exportaciones::paginaWeb()
{
    // Both exports share carpeta_, the folder handed to their save dialogs.
    if (const std::optional<ListaParaExportar> lista = alFrente())
        exportarPaginaWeb(dialogos_, mensajero_, area_->window(), *lista, carpeta_);
}

void Exportaciones::paraMoodle()
{
    if (const std::optional<ListaParaExportar> lista = alFrente())
        exportarParaMoodle(dialogos_, mensajero_, area_->window(), *lista, carpeta_);
}

} // namespace tavirindo
