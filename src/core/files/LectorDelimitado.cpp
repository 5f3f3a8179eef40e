// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/LectorDelimitado.h"

#include "core/files/Encabezado.h"
#include "core/files/Limites.h"
#include "core/files/Mensajes.h"
#include "core/files/Registros.h"
#include "core/files/Separador.h"
#include "core/files/Texto.h"

namespace tavirindo {

ResultadoDeLectura leerDelimitado(QStringView texto, const QString &nombre)
{
    ListaDePares lista;
    lista.titulo = tituloDeArchivo(nombre);
    LectorDeRegistros lector(texto, elegirSeparador(texto));
    bool primera = true;
    qsizetype columnas = 0; // the most fields of any line
    while (const std::optional<Registro> r = lector.siguiente()) {
        columnas = qMax(columnas, r->numeroDeCampos);
        const bool encabezado = primera && esEncabezado(r->campos);
        primera = false;
        if (encabezado || r->numeroDeCampos < 2)
            continue;
        Par par {normalizarTexto(r->campos.at(0)), normalizarTexto(r->campos.at(1)), r->linea};
        if (par.termino.isEmpty() || par.definicion.isEmpty())
            continue;
        lista.pares.append(std::move(par));
        // Past the limit the rest need not be read: the list is refused whatever it holds.
        if (lista.pares.size() > limites::kParesMaximos)
            return ErrorDeLectura {mensajes::demasiadosPares(nombre)};
    }
    if (lector.comillaSinCerrar() != 0)
        return ErrorDeLectura {mensajes::comillaSinCerrar(nombre, lector.comillaSinCerrar())};
    if (lista.pares.isEmpty() && columnas == 1)
        return ErrorDeLectura {mensajes::unaSolaColumna(nombre)};
    return lista;
}

} // namespace tavirindo
