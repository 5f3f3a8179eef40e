// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/Cuadernillo.h"

#include "ui/print/Lienzo.h"
#include "ui/print/PintarHoja.h"
#include "ui/print/PintarRespuestas.h"

namespace tavirindo {

Pintura pintarHojas(QPagedPaintDevice &dispositivo, const QList<Hoja> &hojas, bool conRespuestas, const Avance &avance)
{
    Lienzo lienzo(dispositivo);
    if (!lienzo.activo())
        return Pintura::Fallida;
    const int total = int(hojas.size());
    for (int i = 0; i < total; ++i) {
        // Before each sheet, the callback is told how many sheets are done. With 3 sheets it is
        // called with (0,3), (1,3) and (2,3), then with (3,3) at the end. If it returns false, the
        // painter is closed and the result is Cancelada.
        if (avance && !avance(i, total)) {
            lienzo.terminar();
            return Pintura::Cancelada;
        }
        pintarHoja(lienzo, hojas.at(i));
    }
    if (conRespuestas && !hojas.isEmpty())
        pintarRespuestas(lienzo, hojas);
    if (avance && !avance(total, total)) {
        lienzo.terminar();
        return Pintura::Cancelada;
    }
    // When nothing was cancelled, the result depends only on whether terminar succeeds.
    return lienzo.terminar() ? Pintura::Hecha : Pintura::Fallida;
}

} // namespace tavirindo
