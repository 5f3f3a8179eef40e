// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/PintarRespuestas.h"

#include "ui/print/Estilo.h"
#include "ui/print/Lienzo.h"

#include <algorithm>

namespace tavirindo {

namespace {

// The places on the key pages, taken one after another.
class Lugares
{
public:
    // The Lienzo is held by reference, so a Lugares must not outlive it.
    explicit Lugares(Lienzo &l) : l_(l) { }

    // The next free place, on a new page once the last one is full.
    QRectF siguiente()
    {
        // usados_ starts at 0, so the first call opens the first key page, and a new one opens
        // each time a page's places are all used.
        if (usados_ % kRespuestasPorPagina == 0) {
            l_.paginaNueva();
            const QFont titulo = estilo::estandar(estilo::kPuntosTitulo, true);
            arriba_ = l_.pintarTexto(titulo, QStringLiteral("Respuestas"), QRectF(0, 0, l_.ancho(), 0),
                                     Qt::AlignHCenter)
                    + l_.mm(8);
        }
        // Places fill the left column from top to bottom, then the right one: enPagina / filas
        // picks the column, enPagina % filas the row.
        const int enPagina = usados_++ % kRespuestasPorPagina;
        const int filas = kRespuestasPorPagina / 2;
        const double hueco = l_.mm(10);
        const double ancho = (l_.ancho() - hueco) / 2;
        // Each place gets an equal share of the height below the "Respuestas" heading; 6 mm is
        // then taken off its bottom as space before the next place.
        const double alto = (l_.alto() - arriba_) / filas;
        return QRectF(enPagina / filas * (ancho + hueco), arriba_ + enPagina % filas * alto, ancho, alto - l_.mm(6));
    }

private:
    Lienzo &l_;
    // Places handed out so far, across all the sheets.
    int usados_ = 0;
    // The top of the first place on the current page, just below its heading.
    double arriba_ = 0;
};

void pintarRespuestasDe(Lienzo &l, Lugares &lugares, const Hoja &h)
{
    const QFont titulo = estilo::estandar(estilo::kPuntosRespuestas, true);
    const QFont texto = estilo::estandar(estilo::kPuntosRespuestas);
    const QFont marca = estilo::estandar(estilo::kPuntosRespuestas, true);
    // The letter column is as wide as the widest bold "x)" of this sheet plus 3 mm, so all of its
    // answers line up.
    double anchoLetra = 0;
    for (int j = 0; j < h.definiciones.size(); ++j)
        anchoLetra = std::max(anchoLetra, l.anchoDe(marca, letra(j) + u')'));
    anchoLetra += l.mm(3);

    // Each sheet's answers start in a place of their own.
    QRectF lugar = lugares.siguiente();
    double y = lugar.top() + l.pintarTexto(titulo, h.titulo, lugar) + l.mm(2);
    for (int j = 0; j < h.definiciones.size(); ++j) {
        const QString numeros = respuesta(h, j);
        const double alto = l.altoDe(texto, numeros, lugar.width() - anchoLetra);
        // An answer that would run past the bottom of its place moves to the next place, which
        // repeats the sheet's title with "(continuación)".
        if (y + alto > lugar.bottom()) {
            lugar = lugares.siguiente();
            y = lugar.top() + l.pintarTexto(titulo, h.titulo + QStringLiteral(" (continuación)"), lugar) + l.mm(2);
        }
        l.pintarTexto(marca, letra(j) + u')', QRectF(lugar.left(), y, anchoLetra, 0));
        l.pintarTexto(texto, numeros, QRectF(lugar.left() + anchoLetra, y, lugar.width() - anchoLetra, 0));
        // 0.8 mm between answers.
        y += alto + l.mm(0.8);
    }
}

} // namespace

void pintarRespuestas(Lienzo &l, const QList<Hoja> &hojas)
{
    // One Lugares serves all the sheets, so their answer keys share pages, one place after
    // another.
    Lugares lugares(l);
    for (const Hoja &h : hojas)
        pintarRespuestasDe(l, lugares, h);
}

} // namespace tavirindo
