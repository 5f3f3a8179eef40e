// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/LectorDelimitado.h"

#include "core/files/Encabezado.h"
#include "core/files/Mensajes.h"
#include "core/files/Separador.h"
#include "core/files/Texto.h"

namespace tavirindo {

ResultadoDeLectura leerDelimitado(const QByteArray &datos, const QString &nombre)
{
    const QString texto = decodificarTexto(datos);
    const Separado separado = elegirSeparador(texto);
    if (separado.registros.comillaSinCerrar != 0)
        return ErrorDeLectura {mensajes::comillaSinCerrar(nombre, separado.registros.comillaSinCerrar)};

    ListaDePares lista;
    lista.titulo = tituloDeArchivo(nombre);
    bool primera = true;
    for (const Registro &r : separado.registros.registros) {
        if (estaEnBlanco(r))
            continue;
        const bool encabezado = primera && esEncabezado(r.campos);
        primera = false;
        if (encabezado || r.campos.size() < 2)
            continue;
        Par par {normalizarTexto(r.campos.at(0)), normalizarTexto(r.campos.at(1)), r.linea};
        if (!par.termino.isEmpty() && !par.definicion.isEmpty())
            lista.pares.append(std::move(par));
    }
    return lista;
}

} // namespace tavirindo
