// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Validacion.h"

#include "core/files/Limites.h"
#include "core/files/Mensajes.h"
#include "core/files/Texto.h"

namespace tavirindo {

// Checks run in a fixed order: the pair count above the maximum first, then each text's length in
// code points, then the empty list, then a list below the minimum. So a list of one pair with an
// overlong term reports the length, not the count.
std::optional<ErrorDeLectura> validarLista(const ListaDePares &lista, const QString &nombre)
{
    const qsizetype n = lista.pares.size();
    if (n > limites::kParesMaximos)
        return ErrorDeLectura {mensajes::demasiadosPares(nombre)};

    // A term written twice is allowed: its boxes share their definitions (Tableros.h).
    for (const Par &par : lista.pares) {
        if (const int c = contarCaracteres(par.termino); c > limites::kCaracteresMaximos)
            return ErrorDeLectura {mensajes::terminoLargo(nombre, par.linea, c)};
        if (const int c = contarCaracteres(par.definicion); c > limites::kCaracteresMaximos)
            return ErrorDeLectura {
                    // Points at the definition's own line when it has one (nonzero), else at the
                    // pair's line.
                    mensajes::definicionLarga(nombre, par.lineaDefinicion ? par.lineaDefinicion : par.linea, c)};
    }

    // An empty list gets its own message, ahead of the minimum check that would also catch it.
    if (n == 0)
        return ErrorDeLectura {mensajes::sinPares(nombre)};
    if (n < limites::kParesMinimos)
        return ErrorDeLectura {mensajes::unSoloPar(nombre)};
    return std::nullopt;
}

} // namespace tavirindo
