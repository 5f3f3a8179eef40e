// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/PintarHoja.h"

#include "ui/print/Estilo.h"
#include "ui/print/Lienzo.h"

#include <algorithm>

namespace tavirindo {

namespace {

// Where things go across the page, for one sheet.
struct Columnas
{
    double anchoNumero = 0; // "10." right-aligned in it
    double anchoTermino = 0; // the term's text, after its number
    double xCaja = 0;
    double lado = 0; // of the box
    double xLetra = 0;
    double anchoLetra = 0;
    double xDefinicion = 0;
    double anchoDefinicion = 0;
};

constexpr double kHuecoMm = 8; // between the two columns
constexpr double kLadoMm = 8; // of a box: room for two handwritten digits

QString numero(int i) { return QString::number(i + 1) + u'.'; }
QString conLetra(int i) { return letra(i) + u')'; }

// The columns with the terms' column w wide.
Columnas columnas(Lienzo &l, const Hoja &h, double w)
{
    const QFont texto = estilo::estandar(estilo::kPuntosTexto);
    Columnas c;
    for (int i = 0; i < h.terminos.size(); ++i)
        c.anchoNumero = std::max(c.anchoNumero, l.anchoDe(texto, numero(i)));
    c.anchoNumero += l.mm(2);
    c.anchoTermino = w - c.anchoNumero;
    c.lado = l.mm(kLadoMm);
    c.xCaja = w + l.mm(kHuecoMm);
    c.xLetra = c.xCaja + c.lado + l.mm(2.5);
    for (int i = 0; i < h.definiciones.size(); ++i)
        c.anchoLetra = std::max(c.anchoLetra, l.anchoDe(texto, conLetra(i)));
    c.anchoLetra += l.mm(2);
    c.xDefinicion = c.xLetra + c.anchoLetra;
    c.anchoDefinicion = l.ancho() - c.xDefinicion;
    return c;
}

// Below the caption, before the first row: a rule between two spaces.
constexpr double kReglaMm = 3;
constexpr double kDebajoDelTituloMm = kReglaMm + 6;
constexpr double kEntreFilasMm = 5;

QString tituloDeContinuacion(const Hoja &h) { return h.titulo + QStringLiteral(" (continuación)"); }
QFont fuenteDeContinuacion() { return estilo::estandar(estilo::kPuntosTexto, true); }

// The caption, centred; on a page after the first, smaller, followed by "(continuación)".
double pintarTitulo(Lienzo &l, const Hoja &h, bool continuacion)
{
    if (continuacion)
        return l.pintarTexto(fuenteDeContinuacion(), tituloDeContinuacion(h), QRectF(0, 0, l.ancho(), 0),
                             Qt::AlignHCenter);
    return l.pintarTexto(estilo::estandar(estilo::kPuntosTitulo, true), h.titulo, QRectF(0, 0, l.ancho(), 0),
                         Qt::AlignHCenter);
}

// A label and a line to write on, from x to hasta, its text at y.
void pintarRenglon(Lienzo &l, const QString &etiqueta, double x, double hasta, double y)
{
    const QFont fuente = estilo::estandar(estilo::kPuntosTexto);
    const double alto = l.pintarTexto(fuente, etiqueta, QRectF(x, y, hasta - x, 0));
    const double desde = x + l.anchoDe(fuente, etiqueta) + l.mm(2);
    const double base = y + alto - l.mm(1);
    l.pintarLinea(QPointF(desde, base), QPointF(hasta, base), Qt::black, l.mm(0.25));
}

// Below the caption: a thin rule across the page, and the space before the first row.
double pintarRegla(Lienzo &l, double y)
{
    l.pintarLinea(QPointF(0, y + l.mm(kReglaMm)), QPointF(l.ancho(), y + l.mm(kReglaMm)), Qt::gray, l.mm(0.3));
    return y + l.mm(kDebajoDelTituloMm);
}

double pintarEncabezado(Lienzo &l, const Hoja &h)
{
    double y = pintarTitulo(l, h, false) + l.mm(7);
    pintarRenglon(l, QStringLiteral("Nombre:"), 0, 0.6 * l.ancho(), y);
    pintarRenglon(l, QStringLiteral("Fecha:"), 0.66 * l.ancho(), l.ancho(), y);
    y += l.altoDeLinea(estilo::estandar(estilo::kPuntosTexto)) + l.mm(5);
    y += l.pintarTexto(estilo::estandar(estilo::kPuntosNota, false, true),
                       QStringLiteral("Escriba en cada casilla el número del término que corresponde a la definición."),
                       QRectF(0, y, l.ancho(), 0));
    return pintarRegla(l, y);
}

// One row: a term and a definition side by side (either may be missing where a file
// board has fewer definitions than terms). The number, the term, the letter and the
// definition share the baseline of their first lines, whatever their fonts; the box sits
// centred on that line. With pintar false, only measures.
double fila(Lienzo &l, const Hoja &h, const Columnas &c, int i, double y, bool pintar)
{
    const bool hayTermino = i < h.terminos.size();
    const bool hayDefinicion = i < h.definiciones.size();
    const QFont texto = estilo::estandar(estilo::kPuntosTexto);
    const QFont fTermino = estilo::deFila(fuenteDe(h.fuentesTerminos, i));
    const QFont fDefinicion = estilo::deFila(fuenteDe(h.fuentesDefiniciones, i));

    const double mayusculas = l.alturaDeMayusculas(texto);
    double ascenso = l.ascenso(texto);
    if (hayTermino)
        ascenso = std::max(ascenso, l.ascenso(fTermino));
    if (hayDefinicion)
        ascenso = std::max({ascenso, l.ascenso(fDefinicion), (c.lado + mayusculas) / 2});
    const double base = y + ascenso;
    auto arriba = [&](const QFont &f) { return base - l.ascenso(f); };

    double fondo = base + l.altoDeLinea(texto) - l.ascenso(texto);
    if (hayTermino) {
        const QRectF caja(c.anchoNumero, arriba(fTermino), c.anchoTermino, 0);
        fondo = std::max(fondo, caja.top() + l.altoDe(fTermino, h.terminos.at(i), caja.width()));
        if (pintar) {
            l.pintarTexto(texto, numero(i), QRectF(0, arriba(texto), c.anchoNumero - l.mm(2), 0), Qt::AlignRight);
            l.pintarTexto(fTermino, h.terminos.at(i), caja);
        }
    }
    if (hayDefinicion) {
        const QRectF caja(c.xDefinicion, arriba(fDefinicion), c.anchoDefinicion, 0);
        const QRectF cuadro(c.xCaja, base - mayusculas / 2 - c.lado / 2, c.lado, c.lado);
        fondo = std::max(
                {fondo, cuadro.bottom(), caja.top() + l.altoDe(fDefinicion, h.definiciones.at(i), caja.width())});
        if (pintar) {
            l.pintarCuadro(cuadro, l.mm(0.35));
            l.pintarTexto(texto, conLetra(i), QRectF(c.xLetra, arriba(texto), c.anchoLetra, 0));
            l.pintarTexto(fDefinicion, h.definiciones.at(i), caja);
        }
    }
    return fondo - y;
}

QList<double> altosDeFilas(Lienzo &l, const Hoja &h, const Columnas &c)
{
    QList<double> altos;
    for (int i = 0, n = int(std::max(h.terminos.size(), h.definiciones.size())); i < n; ++i)
        altos.append(fila(l, h, c, i, 0, false));
    return altos;
}

// Where the rows go: the first page from arriba down, the next ones from continuacion.
// Gives the rows that begin a new page. A row taller than a whole page (it cannot be with
// the limits of the files) stays where it is rather than leave a page empty.
struct Arriba
{
    double primera = 0;
    double siguientes = 0;
};

QList<int> cortes(Lienzo &l, const QList<double> &altos, Arriba arriba)
{
    const double entreFilas = l.mm(kEntreFilasMm);
    QList<int> nuevas;
    double y = arriba.primera;
    bool primeraDeLaPagina = true;
    for (int i = 0; i < altos.size(); ++i) {
        if (y + altos.at(i) > l.alto() && !primeraDeLaPagina) {
            nuevas.append(i);
            y = arriba.siguientes;
        }
        y += altos.at(i) + entreFilas;
        primeraDeLaPagina = false;
    }
    return nuevas;
}

// The terms' column as wide as its longest term on one line, between a quarter and half
// of the page; unless a narrower or wider one takes fewer pages (a quiz of names and long
// descriptions gives the room to the descriptions): then, of those, the nearest to it.
Columnas elegirColumnas(Lienzo &l, const Hoja &h, Arriba arriba)
{
    const double mitad = (l.ancho() - l.mm(kHuecoMm)) / 2;
    const double minimo = 0.25 * l.ancho();
    double natural = 0;
    for (int i = 0; i < h.terminos.size(); ++i)
        natural = std::max(natural, l.anchoDe(estilo::deFila(fuenteDe(h.fuentesTerminos, i)), h.terminos.at(i)));
    natural = std::clamp(natural + columnas(l, h, minimo).anchoNumero + l.mm(1), minimo, mitad);

    constexpr int kPasos = 10;
    double elegido = natural;
    qsizetype paginas = cortes(l, altosDeFilas(l, h, columnas(l, h, natural)), arriba).size();
    const bool cabe = paginas == 0;
    for (int paso = 0; paso <= kPasos && !cabe; ++paso) {
        const double w = minimo + (mitad - minimo) * paso / kPasos;
        const qsizetype estas = cortes(l, altosDeFilas(l, h, columnas(l, h, w)), arriba).size();
        if (estas < paginas || (estas == paginas && std::abs(w - natural) < std::abs(elegido - natural))) {
            elegido = w;
            paginas = estas;
        }
    }
    return columnas(l, h, elegido);
}

} // namespace

void pintarHoja(Lienzo &l, const Hoja &h)
{
    l.paginaNueva();
    Arriba arriba;
    arriba.primera = pintarEncabezado(l, h);
    arriba.siguientes = l.altoDe(fuenteDeContinuacion(), tituloDeContinuacion(h), l.ancho()) + l.mm(kDebajoDelTituloMm);
    const Columnas c = elegirColumnas(l, h, arriba);
    const QList<double> altos = altosDeFilas(l, h, c);
    const QList<int> nuevas = cortes(l, altos, arriba);
    double y = arriba.primera;
    for (int i = 0; i < altos.size(); ++i) {
        if (nuevas.contains(i)) {
            l.paginaNueva();
            y = pintarRegla(l, pintarTitulo(l, h, true));
        }
        fila(l, h, c, i, y, true);
        y += altos.at(i) + l.mm(kEntreFilasMm);
    }
}

} // namespace tavirindo
