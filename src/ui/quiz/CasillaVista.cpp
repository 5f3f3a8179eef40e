// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/quiz/CasillaVista.h"

#include "ui/base/VentanaHija.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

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
    // which costs a block of data more for each box. It is not marked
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
// to pressed() for each box.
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
    describir();
}

void CasillaVista::setSenal(Senal senal)
{
    if (senal == senal_)
        return;
    senal_ = senal;
    describir();
    update();
}

// A term shows how its answer went once it is used, until its window closes.
Juicio CasillaVista::juicioVisible() const
{
    if (!casilla_ || casilla_->papel() != Papel::Termino || !casilla_->usada())
        return Juicio::Ninguno;
    return casilla_->juicio();
}

// What the marks say, for a screen reader.
void CasillaVista::describir()
{
    QString descripcion;
    if (senal_ == Senal::ParejaCorrecta)
        descripcion = QStringLiteral("pareja correcta");
    else if (const Juicio j = juicioVisible(); j != Juicio::Ninguno)
        descripcion = j == Juicio::Correcto ? QStringLiteral("respondido: correcto")
                                            : QStringLiteral("respondido: incorrecto");
    if (accessibleDescription() == descripcion)
        return;
    setAccessibleDescription(descripcion);
    update();
}

// The style's rectangle for the caption, but starting a few pixels after the indicator and
// running to the box's far edge, as on the desktop these windows were laid out for: the
// style's wider label spacing and its margin would cut long texts.
QRect CasillaVista::rectTexto() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // In the box's logical coordinates (the indicator first), then as the layout
    // direction shows them.
    const QRect indicador = QStyle::visualRect(opt.direction, rect(),
                                               style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this));
    QRect texto = QStyle::visualRect(opt.direction, rect(),
                                     style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this));
    texto.setLeft(indicador.right() + 1 + kSeparacion);
    texto.setRight(rect().right());
    return QStyle::visualRect(opt.direction, rect(), texto);
}

void CasillaVista::soltarLineas()
{
    std::vector<QStaticText>().swap(estaticos_);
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
    const Qt::LayoutDirection dir = opt.direction;

    // The indicator stands at the middle of the box's height, the caption beside it.
    QStyleOptionButton ind = opt;
    const QRect r = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    ind.rect = QRect(r.left(), (height() - r.height()) / 2, r.width(), r.height());
    pintarIndicador(p, ind);

    // The lines are placed in logical coordinates (from the indicator's side), then shown
    // as the layout direction has them.
    const QRect area = QStyle::visualRect(dir, rect(), rectTexto());
    const Renglones rs = renglones();
    const int arriba = area.top() + std::max(0, (area.height() - rs.alto()) / 2);
    // The right pair of a miss reads in full among the greyed boxes of the locked board.
    const bool activa = isEnabled() || senal_ == Senal::ParejaCorrecta;
    p.setPen(palette().color(activa ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QFontMetrics fm = fontMetrics();
    if (estaticos_.size() != size_t(rs.lineas.size())) {
        estaticos_.clear();
        for (const QString &l : rs.lineas) {
            QStaticText linea(l);
            linea.setTextFormat(Qt::PlainText);
            linea.prepare(QTransform(), font());
            estaticos_.push_back(std::move(linea));
        }
    }
    // Each line at the start of its row, cut at the row's edges.
    for (int i = 0; i < rs.lineas.size(); ++i) {
        const QRect fila(area.left(), arriba + i * rs.paso, area.width(), fm.height());
        const QStaticText &linea = estaticos_[size_t(i)];
        const QRect donde = QStyle::visualRect(
                dir, rect(), QRect(fila.topLeft(), QSize(int(std::ceil(linea.size().width())), fila.height())));
        p.save();
        p.setClipRect(QStyle::visualRect(dir, rect(), fila), Qt::IntersectClip);
        p.drawStaticText(donde.topLeft(), linea);
        p.restore();
    }

    pintarSenales(p, area, rs, arriba);

    // Where the keyboard is: the style's focus frame round the caption.
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.backgroundColor = palette().color(backgroundRole());
        foco.rect = QStyle::visualRect(
                dir, rect(), QRect(area.left() - 2, arriba - 1, rs.ancho + 4, rs.alto() + 2).intersected(rect()));
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
    }
}

// The style draws the indicator with gradients and a smoothed check mark, the most
// costly part of a box's paint, and a board repaints all its boxes at every answer.
// Drawn once per look on the box's own plain background, it is copied from then on.
void CasillaVista::pintarIndicador(QPainter &p, const QStyleOptionButton &ind) const
{
    const QBrush fondo = palette().brush(backgroundRole());
    if (fondo.style() != Qt::SolidPattern || !fondo.isOpaque()) {
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &ind, &p, this);
        return;
    }
    // Everything the drawing depends on, readable as Fusion's own pixmap keys: state, size,
    // resolution, style, the background, and the colours a style draws an indicator with.
    const qreal dpr = devicePixelRatioF();
    const QPalette &pal = ind.palette;
    const QString clave = QString::asprintf(
            "tavirindo-casilla-%x-%dx%d@%g-%p-%08x-%08x-%08x-%08x-%08x-%08x-%08x-%08x-%08x-%08x-%08x", uint(ind.state),
            ind.rect.width(), ind.rect.height(), dpr, static_cast<const void *>(style()), fondo.color().rgba(),
            pal.window().color().rgba(), pal.windowText().color().rgba(), pal.base().color().rgba(),
            pal.text().color().rgba(), pal.button().color().rgba(), pal.buttonText().color().rgba(),
            pal.highlight().color().rgba(), pal.light().color().rgba(), pal.dark().color().rgba(),
            pal.shadow().color().rgba());
    QPixmap dibujo;
    if (!QPixmapCache::find(clave, &dibujo)) {
        dibujo = QPixmap(ind.rect.size() * dpr);
        dibujo.setDevicePixelRatio(dpr);
        dibujo.fill(fondo.color());
        QStyleOptionButton enCero = ind;
        enCero.rect.moveTo(0, 0);
        QPainter q(&dibujo);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &enCero, &q, this);
        q.end();
        QPixmapCache::insert(clave, dibujo);
    }
    p.drawPixmap(ind.rect.topLeft(), dibujo);
}

// The right pair: a frame round the whole box in the style's selection colour, and a
// check mark. A wrong choice and a missed term: a cross; a term answered right: a check
// mark. The mark stands after the caption's longest line, or over its end where the
// caption fills the box. Drawn in the colours of the active group: the board is disabled
// while a miss is shown, and the marks must read all the same.
void CasillaVista::pintarSenales(QPainter &p, const QRect &area, const Renglones &rs, int arriba) const
{
    const Juicio juicio = juicioVisible();
    if (senal_ == Senal::Ninguna && juicio == Juicio::Ninguno)
        return;
    const Qt::LayoutDirection dir = layoutDirection();
    int borde = 0;
    if (senal_ == Senal::ParejaCorrecta) {
        borde = std::max(3, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
        QPen lapiz(palette().color(QPalette::Active, QPalette::Highlight), borde);
        lapiz.setJoinStyle(Qt::MiterJoin);
        p.save();
        p.setPen(lapiz);
        p.setBrush(Qt::NoBrush);
        const qreal medio = borde / 2.0;
        p.drawRect(QRectF(rect()).adjusted(medio, medio, -medio, -medio));
        p.restore();
    }
    // After the last line that leaves room for it, else over the end of the last line.
    const QFontMetrics fm = fontMetrics();
    const int lado = std::min(fm.height() + 4, height() - 2 * borde);
    const int derecha = rect().right() - borde - lado;
    qsizetype linea = rs.lineas.size() - 1;
    int x = derecha;
    for (qsizetype i = rs.lineas.size() - 1; i >= 0; --i) {
        const int despues = area.left() + fm.horizontalAdvance(rs.lineas[i]) + kSeparacion;
        if (despues <= derecha) {
            linea = i;
            x = despues;
            break;
        }
    }
    const int y = std::clamp(arriba + int(std::max<qsizetype>(linea, 0)) * rs.paso + (fm.height() - lado) / 2, borde,
                             std::max(borde, height() - borde - lado));
    const bool bien = senal_ == Senal::ParejaCorrecta || (senal_ == Senal::Ninguna && juicio == Juicio::Correcto);
    pintarInsignia(p, QStyle::visualRect(dir, rect(), QRect(x, y, lado, lado)), bien);
}

// A small badge that reads on any board colour: a check mark in the selection's colours,
// a cross in the text's, each ringed in the text colour.
void CasillaVista::pintarInsignia(QPainter &p, const QRect &donde, bool bien) const
{
    QPalette pal = palette();
    pal.setCurrentColorGroup(QPalette::Active);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal.color(QPalette::Text), 1));
    p.setBrush(pal.color(bien ? QPalette::Highlight : QPalette::Base));
    p.drawRoundedRect(QRectF(donde).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QFont letra = font();
    letra.setBold(true);
    if (letra.pointSizeF() > 0)
        letra.setPointSizeF(letra.pointSizeF() * 1.2);
    p.setFont(letra);
    style()->drawItemText(&p, donde, Qt::AlignCenter, pal, true, bien ? QStringLiteral("✓") : QStringLiteral("✗"),
                          bien ? QPalette::HighlightedText : QPalette::Text);
    p.restore();
}

bool CasillaVista::hitButton(const QPoint &pos) const { return rect().contains(pos); }

} // namespace tavirindo
