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
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFocusRect>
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
    // Tab only: a click must not leave a focus frame behind it.
    setFocusPolicy(Qt::TabFocus);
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

// Enter, keypad Enter and Space choose the line, once for a key held down.
void EtiquetaSensible::keyPressEvent(QKeyEvent *e)
{
    const bool sinModificador = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    const bool elige = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    if (!sinModificador || !elige) {
        e->ignore();
        return;
    }
    e->accept();
    if (!e->isAutoRepeat())
        Q_EMIT clicHecho();
}

// The caption as the style draws a plain label's, and the style's focus frame round it
// where the keyboard is. A label that takes the focus would lay its text out as a
// document instead, a pixel off at some scales: the caption must look as it always has.
// The style draws the frame only once the keyboard has moved the focus, so a player with
// the mouse never sees it.
void EtiquetaSensible::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int alineacion = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    style()->drawItemText(&p, contentsRect(), alineacion, palette(), isEnabled(), text(), foregroundRole());
    if (!hasFocus())
        return;
    QStyleOptionFocusRect foco;
    foco.initFrom(this);
    foco.backgroundColor = palette().color(backgroundRole());
    const QRect texto = style()->itemTextRect(fontMetrics(), contentsRect(), alineacion, isEnabled(), text());
    foco.rect = QRect(texto.left() - 2, 0, texto.width() + 4, height()).intersected(rect());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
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

    // Made in reading order, the lines take the keyboard in that order too.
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
    // A picker is a menu: Esc puts it away, as it does an open menu.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close, Qt::WidgetWithChildrenShortcut);
    setWidget(superficie_);
}

} // namespace tavirindo
