// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/Tablas.h"

#include "core/content/Catalogo.h"
#include "core/content/Categorias.h"

#include <cassert>
#include <span>

namespace tavirindo {
namespace {

// Finds a quiz's content record through the catalogue by global index, turns it into term and
// definition rectangles row by row, and picks each box's font. kTablas is indexed by
// Cuestionario::categoria, so its order must match categorias().
constexpr std::span<const ContenidoCuestionario> kTablas[] = {
        tablas::astronomia, tablas::geografia,   tablas::historia,
        tablas::matematica, tablas::miscelanias, tablas::mitologia,
};

int altoDeFila(const ContenidoCuestionario &c, int i) { return c.alturas.empty() ? c.alto : c.alturas[i]; }

} // namespace

const ContenidoCuestionario &contenido(int k)
{
    const Cuestionario &q = catalogo::cuestionario(k);
    // The tables are in number order, so numero - 1 indexes them; the assert catches a table out
    // of order.
    const ContenidoCuestionario &c = kTablas[q.categoria][q.numero - 1];
    assert(c.numero == q.numero);
    return c;
}

Disposicion disponer(const ContenidoCuestionario &c)
{
    Disposicion d;
    const int n = c.filas.size();
    d.terminos.reserve(n);
    d.definiciones.reserve(n);
    int top = c.primerTop;
    for (int i = 0; i < n; ++i) {
        // Given tops replace the running top row by row. Otherwise each row starts alto +
        // separacion below the last: Astronomía 1 gives 600, 1440, 2280.
        if (!c.tops.empty())
            top = c.tops[i];
        const int alto = altoDeFila(c, i);
        int ancho = c.definiciones.width;
        // fila is 1-based, and the last matching entry wins.
        for (const AnchoExcepcional &e : c.anchos)
            if (e.fila == i + 1)
                ancho = e.ancho;
        d.terminos.push_back({c.terminos.left, top, c.terminos.width, alto});
        d.definiciones.push_back({c.definiciones.left, top, ancho, alto});
        top += alto + c.separacion;
    }
    return d;
}

Fuente fuenteTermino(const ContenidoCuestionario &c, int fila)
{
    const Fuente &propia = c.filas[fila - 1].fuenteTermino;
    if (propia.definida())
        return propia;
    // The row's own font comes first, then the column's, then the window's.
    return c.fuenteTerminos.definida() ? c.fuenteTerminos : c.fuenteVentana;
}

Fuente fuenteDefinicion(const ContenidoCuestionario &c, int)
{
    return c.fuenteDefiniciones.definida() ? c.fuenteDefiniciones : c.fuenteVentana;
}

} // namespace tavirindo
