// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/board/DatosDeTablero.h"

#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"

namespace tavirindo {

DatosDeTablero datosDe(int k)
{
    // The catalogue gives the title, and the content record gives rows whose texts are turned from
    // UTF-8 into strings.
    const ContenidoCuestionario &c = contenido(k);
    DatosDeTablero d;
    d.titulo = catalogo::cuestionario(k).textoTitulo();
    for (const Fila &f : c.filas) {
        d.terminos << QString::fromUtf8(f.termino);
        d.definiciones << QString::fromUtf8(f.definicion);
        // All three lists grow together, row by row, so the accept list at index i belongs to the
        // definition at index i.
        d.acepta << f.acepta.aceptadas();
    }
    return d;
}

// A file's board is passed on as it is; registrar is not set here and keeps its default of true.
DatosDeTablero datosDe(const TableroDeArchivo &t) { return {t.titulo, t.terminos, t.definiciones, t.acepta}; }

} // namespace tavirindo
