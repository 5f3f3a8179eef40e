// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/quiz/VentanaCuestionario.h"

#include "core/board/Correccion.h"
#include "core/board/Tablero.h"
#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"
#include "core/content/Unidades.h"
#include "ui/base/Apariencia.h"
#include "ui/base/Medidas.h"
#include "ui/base/Nombres.h"
#include "ui/base/Plataforma.h"
#include "ui/quiz/CasillaVista.h"

#include <QApplication>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace tavirindo {
namespace {

QFont fuenteDe(const Fuente &f, const QFont &estandar)
{
    return f.definida() ? fuente(f.familia, f.puntos, f.negrita) : estandar;
}

// The window's outer size beyond its client area (title bar and borders), in twips.
constexpr int kAltoDelMarco = 435;
// A board of a teacher's word list: the columns of the built-in boards, a colour that is
// none of the six categories'.
constexpr int kPrimerTop = 240;
constexpr int kSeparacion = 225;
constexpr int kMargenInferior = 240;
constexpr Columna kColumnaTerminos {120, 2775};
constexpr Columna kColumnaDefiniciones {3120, 4095};
constexpr QColor kLavanda(0xC8, 0xB4, 0xF0);

// The board in its colour, the boxes' own background (their Button role) included.
void pintarTablero(QWidget *cliente, const QColor &color)
{
    ponerColorPropio(cliente, color);
    QPalette pal = cliente->palette();
    pal.setColor(QPalette::Button, color);
    cliente->setPalette(pal);
}

QString nombreDeVentana(int k)
{
    return k <= catalogo::total ? nombres::ventana(catalogo::cuestionario(k))
                                : QStringLiteral("frmArchivo%1").arg(k - catalogo::total);
}

} // namespace

VentanaCuestionario::VentanaCuestionario(Tablero &tablero, int altoMaximo)
    : VentanaHija(nombreDeVentana(tablero.k())), k_(tablero.k()), lugar_(kLugarCuestionario)
{
    setTitulo(tablero.datos().titulo);
    auto *cliente = new QWidget;
    cliente->setAutoFillBackground(true);
    if (k_ <= catalogo::total) {
        construirDeTabla(tablero, cliente);
        setWidget(cliente);
    } else {
        setWidget(construirDeArchivo(tablero, cliente, altoMaximo));
    }
    setFixedSize(px(lugar_.width), px(lugar_.height));
}

void VentanaCuestionario::soltarLineas()
{
    for (const auto *columna : {&terminos_, &definiciones_})
        for (CasillaVista *c : *columna)
            c->soltarLineas();
}

void VentanaCuestionario::mostrarCorreccion(const Correccion &c)
{
    quitarCorreccion();
    auto senalar = [this](int fila, CasillaVista::Senal senal) {
        if (fila >= 1 && size_t(fila) <= definiciones_.size())
            definiciones_[size_t(fila - 1)]->setSenal(senal);
    };
    senalar(c.elegida, CasillaVista::Senal::EleccionIncorrecta);
    // The right pair of one ticked term may be the definition chosen with two: it is a
    // right pair all the same.
    for (const ParCorrecto &p : c.pares)
        for (int fila : p.definiciones)
            senalar(fila, CasillaVista::Senal::ParejaCorrecta);
}

void VentanaCuestionario::quitarCorreccion()
{
    for (CasillaVista *d : definiciones_)
        d->setSenal(CasillaVista::Senal::Ninguna);
}

void VentanaCuestionario::agregarFila(CasillaVista *t, CasillaVista *def)
{
    // Tab order row by row: the term, then the definition beside it.
    for (CasillaVista *c : {t, def}) {
        if (!c)
            continue;
        if (!orden_.empty())
            setTabOrder(orden_.back(), c);
        orden_.push_back(c);
    }
    if (t)
        terminos_.push_back(t);
    if (def)
        definiciones_.push_back(def);
}

// Tab, Shift+Tab and the arrows go round the boxes in tab order. A ticked box stays on the
// round while the board holds it disabled (a picked term), so that a player counting steps
// lands where expected and can come back to the pick; a box the locked board greys without
// a tick is passed over, as it can't be ticked.
bool VentanaCuestionario::focusNextPrevChild(bool next)
{
    const auto desde = std::find(orden_.begin(), orden_.end(), QApplication::focusWidget());
    if (desde == orden_.end())
        return VentanaHija::focusNextPrevChild(next);
    const size_t n = orden_.size();
    const size_t i = size_t(desde - orden_.begin());
    for (size_t paso = 1; paso <= n; ++paso) {
        CasillaVista *c = orden_[(next ? i + paso : i + n - paso) % n];
        if (c->isVisible() && (c->isEnabled() || c->isChecked())) {
            c->enfocar(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void VentanaCuestionario::construirDeTabla(Tablero &tablero, QWidget *cliente)
{
    const Cuestionario &q = catalogo::cuestionario(k_);
    const ContenidoCuestionario &c = contenido(k_);
    setWindowIcon(iconoDeRecurso(iconoDe(q.cat())));
    pintarTablero(cliente, colorDe(q.cat()));
    const QFont estandar = c.fuenteVentana.definida() ? fuenteDe(c.fuenteVentana, {}) : fuente("MS Sans Serif", 8.25);
    cliente->setFont(estandar);

    // A box whose font is the window's takes it from the window: a font of its own costs
    // every one of the boxes a copy.
    auto conFuente = [&estandar](CasillaVista *caja, const Fuente &f) {
        const QFont propia = fuenteDe(f, estandar);
        if (propia != estandar)
            caja->setFont(propia);
    };
    const Disposicion d = disponer(c);
    for (int i = 0; i < c.filas.size(); ++i) {
        auto *t = new CasillaVista(tablero.terminos()[size_t(i)], cliente);
        t->setGeometry(pixeles(d.terminos[size_t(i)]));
        conFuente(t, fuenteTermino(c, i + 1));
        auto *def = new CasillaVista(tablero.definiciones()[size_t(i)], cliente);
        def->setGeometry(pixeles(d.definiciones[size_t(i)]));
        conFuente(def, fuenteDefinicion(c, i + 1));
        agregarFila(t, def);
    }
}

// Each row as tall as the longer of its two texts wrapped in its column; the window
// grows past the built-in height where ten long rows need it, up to altoMaximo, and
// beyond that its boxes scroll inside it.
QWidget *VentanaCuestionario::construirDeArchivo(Tablero &tablero, QWidget *cliente, int altoMaximo)
{
    setWindowIcon(iconoDeRecurso(QStringLiteral(":/tavirindo")));
    pintarTablero(cliente, kLavanda);
    cliente->setFont(fuente("MS Sans Serif", 8.25));

    const size_t filas = std::max(tablero.terminos().size(), tablero.definiciones().size());
    std::vector<std::pair<CasillaVista *, CasillaVista *>> cajas;
    for (size_t i = 0; i < filas; ++i) {
        CasillaVista *t = i < tablero.terminos().size() ? new CasillaVista(tablero.terminos()[i], cliente) : nullptr;
        CasillaVista *def
                = i < tablero.definiciones().size() ? new CasillaVista(tablero.definiciones()[i], cliente) : nullptr;
        agregarFila(t, def);
        cajas.emplace_back(t, def);
    }
    // Lays the rows out with the definitions in columna; returns the client area's height.
    auto disponer = [&](Columna definiciones) {
        int top = kPrimerTop;
        for (auto [t, def] : cajas) {
            int alto = 0;
            for (auto [c, col] : {std::pair {t, kColumnaTerminos}, std::pair {def, definiciones}}) {
                if (!c)
                    continue;
                c->setGeometry(px(col.left), 0, px(col.width), 10000);
                const CasillaVista::Renglones r = c->renglones();
                alto = std::max(alto, int(r.lineas.size()) * c->fontMetrics().lineSpacing() + 4);
            }
            alto = std::max(twips(alto), 255);
            for (auto [c, col] : {std::pair {t, kColumnaTerminos}, std::pair {def, definiciones}})
                if (c)
                    c->setGeometry(pixeles(col.left, top, col.width, alto));
            top += alto + kSeparacion;
        }
        return top - kSeparacion + kMargenInferior;
    };
    const int alto = disponer(kColumnaDefiniciones);
    lugar_.height = std::max(kLugarCuestionario.height, alto + kAltoDelMarco);
    if (altoMaximo <= 0 || lugar_.height <= altoMaximo)
        return cliente;

    // Taller than the frame: the boxes scroll, the definitions narrower by the scroll bar.
    auto *desplazable = new QScrollArea;
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int barra = twips(desplazable->style()->pixelMetric(QStyle::PM_ScrollBarExtent)) + 30;
    const int altoCliente = disponer({kColumnaDefiniciones.left, kColumnaDefiniciones.width - barra});
    cliente->setFixedSize(px(kLugarCuestionario.width) - 8, px(altoCliente));
    desplazable->setWidget(cliente);
    lugar_.height = altoMaximo;
    return desplazable;
}

} // namespace tavirindo
