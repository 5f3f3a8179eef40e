// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/LectorDelimitado.h"

#include "core/files/Encabezado.h"
#include "core/files/Limites.h"
#include "core/files/Mensajes.h"
#include "core/files/FilasDelimitadas.h"
#include "core/files/Separador.h"
#include "core/files/Texto.h"

namespace tavirindo {

ResultadoDeLectura leerDelimitado(QStringView texto, const QString &nombre)
{
    ListaDePares lista;
    lista.titulo = tituloDeArchivo(nombre);
    LectorDeFilas lector(texto, elegirSeparador(texto));
    qsizetype columnas = 0; // the most fields of any line
    std::optional<FilaDelimitada> r = lector.siguiente();
    // The first line may name the columns; a line of language names only when the one
    // under it is not language names too, so that one is read before deciding.
    std::optional<FilaDelimitada> siguiente = r ? lector.siguiente() : std::nullopt;
    if (r && esEncabezado(r->campos, siguiente ? siguiente->campos : QStringList {})) {
        columnas = r->numeroDeCampos;
        for (int i = 0; i < 2; ++i) {
            const QString nombre = normalizarTexto(r->campos.at(i));
            lista.idiomas << Idioma {nombre, localeDeIdioma(nombre)};
        }
        if (r->textoTrasLaSegunda)
            ++lista.omitido[Omision::ColumnaDeMas];
        r = std::move(siguiente);
        siguiente = r ? lector.siguiente() : std::nullopt;
    }
    for (; r; r = std::move(siguiente), siguiente = r ? lector.siguiente() : std::nullopt) {
        columnas = qMax(columnas, r->numeroDeCampos);
        if (r->numeroDeCampos < 2) {
            // A note or a heading: the record holds text, or it would have been stepped over.
            ++lista.omitido[Omision::FilaDeUnCampo];
            continue;
        }
        if (r->textoTrasLaSegunda)
            ++lista.omitido[Omision::ColumnaDeMas];
        Par par {normalizarTexto(r->campos.at(0)), normalizarTexto(r->campos.at(1)), r->linea};
        if (par.termino.isEmpty() && par.definicion.isEmpty())
            continue;
        if (par.termino.isEmpty() || par.definicion.isEmpty()) {
            // Half written: the editor shows it as a row, to be finished.
            lista.incompletas.append(std::move(par));
            continue;
        }
        lista.pares.append(std::move(par));
        // Past the limit the rest need not be read: the list is refused whatever it holds.
        if (lista.pares.size() > limites::kParesMaximos)
            return ErrorDeLectura {mensajes::demasiadosPares(nombre)};
    }
    if (lector.comillaSinCerrar() != 0)
        return ErrorDeLectura {mensajes::comillaSinCerrar(nombre, lector.comillaSinCerrar())};
    if (lista.pares.isEmpty() && lista.incompletas.isEmpty() && columnas == 1)
        return ErrorDeLectura {mensajes::unaSolaColumna(nombre)};
    return lista;
}

} // namespace tavirindo
