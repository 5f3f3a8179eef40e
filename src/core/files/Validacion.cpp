// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Validacion.h"

#include "core/files/Limites.h"
#include "core/files/Mensajes.h"
#include "core/files/Texto.h"

#include <QHash>

namespace tavirindo {

std::optional<ErrorDeLectura> validarLista(const ListaDePares &lista, const QString &nombre)
{
    const qsizetype n = lista.pares.size();
    if (n > limites::kParesMaximos)
        return ErrorDeLectura {mensajes::demasiadosPares(nombre, int(n))};

    QHash<QString, int> lineaDeTermino;
    for (const Par &par : lista.pares) {
        if (const int c = contarCaracteres(par.termino); c > limites::kCaracteresMaximos)
            return ErrorDeLectura {mensajes::terminoLargo(nombre, par.linea, c)};
        if (const int c = contarCaracteres(par.definicion); c > limites::kCaracteresMaximos)
            return ErrorDeLectura {mensajes::definicionLarga(nombre, par.linea, c)};
        // Two rows with one term could never be told apart on the board.
        const QString clave = claveDeComparacion(par.termino);
        if (const auto it = lineaDeTermino.constFind(clave); it != lineaDeTermino.cend())
            return ErrorDeLectura {mensajes::terminoRepetido(nombre, par.termino, it.value(), par.linea)};
        lineaDeTermino.insert(clave, par.linea);
    }

    if (n == 0)
        return ErrorDeLectura {mensajes::sinPares(nombre)};
    if (n < limites::kParesMinimos)
        return ErrorDeLectura {mensajes::unSoloPar(nombre)};
    return std::nullopt;
}

} // namespace tavirindo
