// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pickers/VentanaSelector.h"

#include "core/content/Catalogo.h"
#include "core/content/Unidades.h"
#include "ui/base/Apariencia.h"
#include "ui/base/BotonGrafico.h"
#include "ui/base/Nombres.h"
#include "ui/base/Plataforma.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <array>
#include <initializer_list>

namespace tavirindo {
namespace {

constexpr QColor kAzul(0x00, 0x00, 0xFF);

struct ColumnaDeLineas
{
    int left, width;
    std::initializer_list<int> numeros; // quiz numbers, top to bottom
};

struct DisposicionDelSelector
{
    std::initializer_list<ColumnaDeLineas> columnas;
    int primeraFila; // top of row 0
    int paso; // row k's top: primeraFila + k * paso
};

// clang-format off
const std::array<DisposicionDelSelector, catalogo::kCategorias> kDisposiciones{{
    {{{240, 3495, {2, 3, 4, 1}}}, 360, 720},
    {{{120, 2775, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {3240, 2895, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}}}, 240, 480},
    {{{120, 2055, {1, 2, 3, 4, 5, 6, 7}},
      {2520, 2175, {8, 9, 10, 11, 12, 13, 14}}}, 240, 480},
    {{{120, 2175, {12, 13, 1, 2, 3, 4, 5}},
      {2640, 2175, {6, 7, 8, 9, 10, 11}}}, 240, 480},
    {{{120, 3135, {28, 29, 30, 31, 1, 2, 3, 4, 5, 6, 7}},
      {3600, 3255, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
      {7200, 3255, {19, 20, 21, 22, 23, 24, 25, 26, 27}}}, 240, 480},
    {{{120, 3495, {5, 6, 7, 3, 4}},
      {3960, 2295, {9, 8, 1, 2, 10}}}, 240, 600},
}};
// clang-format on

constexpr int kAlto = 255;
constexpr int kAltoPrimeraAstronomia = 315;

// The substitutes of "MS Sans Serif" run a little wider than it did, and a few long
// captions ("Grandes invenciones y descubrimientos XXVII") would lose their last
// letters, the ones that tell the quizzes apart. Such a caption is narrowed just
// enough to fit its line; the others keep the font as it is.
void ajustarAlAncho(QLabel *l)
{
    QFont f = l->font();
    for (int estiramiento = 100; estiramiento >= 80; --estiramiento) {
        f.setStretch(estiramiento);
        if (QFontMetrics(f).horizontalAdvance(l->text()) <= l->width()) {
            if (estiramiento < 100)
                l->setFont(f);
            return;
        }
    }
}

} // namespace

EtiquetaSensible::EtiquetaSensible(const QString &texto, QWidget *padre) : QLabel(texto, padre)
{
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void EtiquetaSensible::setColorTexto(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

QColor EtiquetaSensible::colorTexto() const { return palette().color(QPalette::WindowText); }

void EtiquetaSensible::mouseMoveEvent(QMouseEvent *e)
{
    setColorTexto(kAzul);
    e->accept(); // the window's surface below must not see it
}

void EtiquetaSensible::mousePressEvent(QMouseEvent *e)
{
    presionada_ = e->button() == Qt::LeftButton;
    e->accept();
}

// A click is a press and a release of the left button on the same line.
void EtiquetaSensible::mouseReleaseEvent(QMouseEvent *e)
{
    const bool clic = presionada_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    presionada_ = false;
    e->accept();
    if (clic)
        Q_EMIT clicHecho();
}

VentanaSelector::VentanaSelector(int categoria)
    : VentanaHija(nombres::selector(catalogo::categorias()[categoria])),
      categoria_(categoria),
      superficie_(new SuperficieSensible)
{
    const Categoria &cat = catalogo::categorias()[categoria];
    setWindowTitle(nombres::tituloSelector(cat));
    setWindowIcon(iconoDeRecurso(iconoDe(cat)));

    ponerColorPropio(superficie_, colorDe(cat));
    superficie_->setFont(fuente("MS Sans Serif", 8.25));
    textoDeBoton_ = superficie_->palette().color(QPalette::ButtonText);

    const DisposicionDelSelector &d = kDisposiciones[categoria];
    for (const ColumnaDeLineas &col : d.columnas) {
        int fila = 0;
        for (int numero : col.numeros) {
            const Cuestionario &q = catalogo::cuestionario(categoria, numero);
            auto *l = new EtiquetaSensible(q.textoTitulo(), superficie_);
            l->setObjectName(nombres::etiqueta(q));
            const bool primeraAstronomia = categoria == 0 && etiquetas_.empty();
            l->setGeometry(px(col.left), px(d.primeraFila + fila * d.paso), px(col.width),
                           px(primeraAstronomia ? kAltoPrimeraAstronomia : kAlto));
            l->setColorTexto(textoDeBoton_);
            ajustarAlAncho(l);
            const int k = q.k;
            connect(l, &EtiquetaSensible::clicHecho, this, [this, k] { Q_EMIT cuestionarioElegido(k); });
            etiquetas_.push_back(l);
            cuestionarios_.push_back(k);
            ++fila;
        }
    }
    connect(superficie_, &SuperficieSensible::movimientoSobreSuperficie, this, [this] {
        for (EtiquetaSensible *l : etiquetas_)
            l->setColorTexto(textoDeBoton_);
    });
    setWidget(superficie_);
}

} // namespace tavirindo
