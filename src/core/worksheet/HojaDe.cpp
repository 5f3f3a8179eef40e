// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/worksheet/HojaDe.h"

#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"

namespace tavirindo {

namespace {

// A font the table leaves undefined becomes an empty FuenteDeHoja, which the sheet takes as its
// standard font.
FuenteDeHoja deTabla(const Fuente &f)
{
    if (!f.definida())
        return {};
    return {QString::fromUtf8(f.familia), f.puntos, f.negrita};
}

} // namespace

Hoja hojaDe(int k)
{
    const ContenidoCuestionario &c = contenido(k);
    Hoja h;
    h.titulo = catalogo::cuestionario(k).textoTitulo();
    const int n = c.filas.size();
    // fuenteTermino and fuenteDefinicion take the 1-based row, hence fila - 1 into c.filas. Each
    // list gets one entry per row, so the font lists are as long as the terms.
    for (int fila = 1; fila <= n; ++fila) {
        const Fila &f = c.filas[fila - 1];
        h.terminos.append(QString::fromUtf8(f.termino));
        h.definiciones.append(QString::fromUtf8(f.definicion));
        h.acepta.append(f.acepta.aceptadas());
        h.fuentesTerminos.append(deTabla(fuenteTermino(c, fila)));
        h.fuentesDefiniciones.append(deTabla(fuenteDefinicion(c, fila)));
    }
    return h;
}

// A file board brings no fonts: both font lists stay empty, and fuenteDe gives the standard font
// for every row.
Hoja hojaDe(const TableroDeArchivo &t)
{
    Hoja h;
    h.titulo = t.titulo;
    h.terminos = t.terminos;
    h.definiciones = t.definiciones;
    h.acepta = t.acepta;
    return h;
}

QList<Hoja> hojasDeCategoria(int categoria)
{
    QList<Hoja> hojas;
    for (const Cuestionario *q : catalogo::enOrdenDeMenu(categoria))
        hojas.append(hojaDe(q->k));
    return hojas;
}

} // namespace tavirindo
