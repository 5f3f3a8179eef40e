// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/quiz/CasillaVista.h"

#include "ui/base/VentanaHija.h"
#include "ui/quiz/TintaDeLinea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <cmath>
#include <cstring>

namespace tavirindo {

namespace {
constexpr int kSeparacion = 3; // pixels between the indicator and the caption
constexpr int kApretarHasta = 2; // at most this much closer lines, to fit a long caption
} // namespace

CasillaVista::CasillaVista(Casilla &casilla, QWidget *padre) : QCheckBox(casilla.titulo(), padre), casilla_(&casilla)
{
    setObjectName(nombrePara(casilla.titulo()));
    // The caption is shown as written: an "&" in it marks no Alt shortcut, and a screen
    // reader hears it (Qt's button name drops it).
    setShortcut(QKeySequence());
    if (casilla.titulo().contains(u'&'))
        setAccessibleName(casilla.titulo());
    // The box paints its own background first (paintEvent) rather than have Qt fill it,
    // which costs a block of data more for each of the 2,162 boxes. It is not marked
    // opaque: the style takes that mark away from every button it polishes, and given
    // back it made each repaint of the board a region with a hole for every box, whose
    // arithmetic cost more than painting the board under the boxes.
    seguirCasilla();
    connect(&casilla, &Casilla::cambiada, this, &CasillaVista::seguirCasilla);
    connect(this, &QAbstractButton::toggled, this, [this](bool) {
        if (siguiendo_ || !casilla_)
            return;
        // The widget has toggled itself; the board decides what stays.
        casilla_->clic();
        seguirCasilla();
    });
}

// A press (the mouse, or the space bar) is told to the box's window, which gives the
// keyboard back to the box the player last pressed: by a call rather than a connection
// to pressed() for each of the 2,162 boxes.
void CasillaVista::mousePressEvent(QMouseEvent *e)
{
    QCheckBox::mousePressEvent(e);
    if (isDown())
        avisarPresion();
}

void CasillaVista::keyPressEvent(QKeyEvent *e)
{
    const bool antes = isDown();
    QCheckBox::keyPressEvent(e);
    if (!antes && isDown())
        avisarPresion();
}

void CasillaVista::enfocar(Qt::FocusReason motivo)
{
    if (isEnabled()) {
        setFocus(motivo);
        return;
    }
    // Qt gives the focus to enabled widgets only: enabled for the moment of taking it, and
    // disabled again before anything is painted, the box keeps it (focusNextPrevChild).
    setEnabled(true);
    setFocus(motivo);
    setEnabled(false);
}

// Qt asks a focused widget that is being disabled to hand its focus on. A box disabled by
// its board keeps it, as a disabled control keeps it on the desktop: after Space on a term
// the keyboard stays on the picked term, and Tab goes on from there.
bool CasillaVista::focusNextPrevChild(bool next)
{
    if (!isEnabled())
        return true;
    return QCheckBox::focusNextPrevChild(next);
}

void CasillaVista::avisarPresion()
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *ventana = qobject_cast<VentanaHija *>(w)) {
            ventana->recordarFoco(this);
            return;
        }
}

QString CasillaVista::nombrePara(const QString &titulo)
{
    return u"chk" + titulo.split(u' ', Qt::SkipEmptyParts).join(u'_');
}

void CasillaVista::seguirCasilla()
{
    if (!casilla_)
        return;
    siguiendo_ = true;
    setChecked(casilla_->marcada());
    setEnabled(casilla_->habilitada());
    siguiendo_ = false;
}

// The caption starts a few pixels after the indicator, as on the desktop these
// windows were laid out for; the style's wider label spacing would cut long texts.
QRect CasillaVista::rectTexto() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect indicador = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    return QRect(QPoint(indicador.right() + 1 + kSeparacion, 0), QPoint(width() - 1, height() - 1));
}

void CasillaVista::soltarLineas()
{
    std::vector<Linea>().swap(estaticos_);
    renglones_ = {};
    renglonesValidos_ = false;
}

QSize CasillaVista::sizeHint() const { return size(); }
QSize CasillaVista::minimumSizeHint() const { return {}; }

CasillaVista::Renglones CasillaVista::renglones() const
{
    Clave clave {text(), font(), size(), style(), logicalDpiY()};
    if (renglonesValidos_ && clave == claveRenglones_)
        return renglones_;
    Renglones r;
    const QRect area = rectTexto();
    QTextLayout layout(text(), font());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opcion);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(area.width());
        r.lineas << text().mid(l.textStart(), l.textLength()).trimmed();
        r.ancho = std::max(r.ancho, int(std::ceil(l.naturalTextWidth())));
    }
    layout.endLayout();
    const QFontMetrics fm = fontMetrics();
    r.paso = fm.lineSpacing();
    if (!r.lineas.isEmpty() && r.alto() > area.height())
        r.paso = std::max(fm.lineSpacing() - kApretarHasta, area.height() / int(r.lineas.size()));
    claveRenglones_ = std::move(clave);
    renglones_ = r;
    renglonesValidos_ = true;
    estaticos_.clear();
    return r;
}

void CasillaVista::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    p.fillRect(rect(), palette().brush(backgroundRole()));
    QStyleOptionButton opt;
    initStyleOption(&opt);

    // The indicator stands at the middle of the box's height, the caption beside it.
    QStyleOptionButton ind = opt;
    const QRect r = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    ind.rect = QRect(r.left(), (height() - r.height()) / 2, r.width(), r.height());
    pintarIndicador(p, ind);

    const QRect area = rectTexto();
    const Renglones rs = renglones();
    const int arriba = area.top() + std::max(0, (area.height() - rs.alto()) / 2);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QFontMetrics fm = fontMetrics();
    if (estaticos_.size() != size_t(rs.lineas.size())) {
        estaticos_.clear();
        for (const QString &l : rs.lineas) {
            Linea linea {QStaticText(l)};
            linea.texto.setTextFormat(Qt::PlainText);
            linea.texto.prepare(QTransform(), font());
            // Cut where the line is wider than its row, or where its ink may reach the
            // row's left edge or come within a pixel of its top or bottom. A clip that
            // takes no pixel away changes nothing, yet sends every glyph touching its
            // edge down the painter's slow path. (The row ends at the box's right edge,
            // where the box's own clip cuts as the row's would.)
            const QSizeF necesita = linea.texto.size();
            const std::optional<QRect> tinta = tintaDeLinea(font(), fm, l, int(std::ceil(necesita.width())));
            linea.cortar = necesita.width() > area.width() || !tinta || tinta->left() < 0
                    || tinta->top() + fm.ascent() < 1 || tinta->bottom() + fm.ascent() > fm.height() - 2;
            estaticos_.push_back(std::move(linea));
        }
    }
    // Each line at the top left of its row, and cut at the row's edge where it needs more.
    for (int i = 0; i < rs.lineas.size(); ++i) {
        const QRect fila(area.left(), arriba + i * rs.paso, area.width(), fm.height());
        const Linea &linea = estaticos_[size_t(i)];
        if (linea.cortar) {
            p.save();
            p.setClipRect(fila, Qt::IntersectClip);
        }
        p.drawStaticText(fila.topLeft(), linea.texto);
        if (linea.cortar)
            p.restore();
    }

    // Where the keyboard is: a dotted frame round the caption in the caption's own
    // colour, which shows on every category colour (the style's pale frame hardly
    // shows on them). Only once the keyboard has been used, as the style does.
    if (hasFocus() && (opt.state & QStyle::State_KeyboardFocusChange)) {
        QPen punteado(palette().color(QPalette::Active, QPalette::ButtonText), 1);
        punteado.setDashPattern({1, 1});
        p.setPen(punteado);
        p.setBrush(Qt::NoBrush);
        const QRect marco = QRect(area.left() - 2, arriba - 1, rs.ancho + 4, rs.alto() + 2).intersected(rect());
        p.drawRect(marco.adjusted(0, 0, -1, -1));
    }
}

// The style draws the indicator with gradients and a smoothed check mark, the most
// costly part of a box's paint, and a board repaints all its boxes at every answer.
// Drawn once per look (state, colours, size, resolution) on the box's own plain
// background, it is copied from then on: the same pixels, at a fraction of the cost.
void CasillaVista::pintarIndicador(QPainter &p, const QStyleOptionButton &ind) const
{
    const QBrush fondo = palette().brush(backgroundRole());
    if (fondo.style() != Qt::SolidPattern || !fondo.isOpaque()) {
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &ind, &p, this);
        return;
    }
    // Everything the drawing depends on, as plain bytes (padding zeroed too).
    struct
    {
        uint estado;
        int ancho, alto;
        qreal dpr;
        const QStyle *estilo;
        QRgb fondo;
        QRgb colores[QPalette::NColorRoles];
    } clave;
    std::memset(&clave, 0, sizeof clave);
    clave.estado = uint(ind.state);
    clave.ancho = ind.rect.width();
    clave.alto = ind.rect.height();
    clave.dpr = devicePixelRatioF();
    clave.estilo = style();
    clave.fondo = fondo.color().rgba();
    for (int rol = 0; rol < QPalette::NColorRoles; ++rol)
        clave.colores[rol] = ind.palette.color(QPalette::ColorRole(rol)).rgba();
    static_assert(sizeof clave % sizeof(QChar) == 0);
    // The bytes themselves make the key of Qt's pixmap cache, which the application
    // empties before it ends; a whole game needs a few dozen looks.
    const QString bytes(reinterpret_cast<const QChar *>(&clave), qsizetype(sizeof clave / sizeof(QChar)));
    QPixmap dibujo;
    if (!QPixmapCache::find(bytes, &dibujo)) {
        dibujo = QPixmap(ind.rect.size() * clave.dpr);
        dibujo.setDevicePixelRatio(clave.dpr);
        dibujo.fill(fondo.color());
        QStyleOptionButton enCero = ind;
        enCero.rect.moveTo(0, 0);
        QPainter q(&dibujo);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &enCero, &q, this);
        q.end();
        QPixmapCache::insert(bytes, dibujo);
    }
    p.drawPixmap(ind.rect.topLeft(), dibujo);
}

bool CasillaVista::hitButton(const QPoint &pos) const { return rect().contains(pos); }

} // namespace tavirindo
