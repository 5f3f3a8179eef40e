#include "board/CasillaVista.h"

#include "board/Casilla.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tavirindo {

namespace {
constexpr int kSeparacion = 3;     // pixels between the indicator and the caption
constexpr int kApretarHasta = 2;   // at most this much closer lines, to fit a long caption
}

CasillaVista::CasillaVista(Casilla &casilla, QWidget *padre) : QCheckBox(casilla.titulo(), padre), casilla_(&casilla)
{
    setObjectName(casilla.nombre());
    setAutoFillBackground(true);
    seguirCasilla();
    casilla.setVista([this] { seguirCasilla(); });
    connect(this, &QAbstractButton::toggled, this, [this](bool) {
        if (siguiendo_ || !casilla_)
            return;
        // The widget has toggled itself; the board decides what stays.
        casilla_->clic();
        seguirCasilla();
    });
}

CasillaVista::~CasillaVista() { desconectar(); }

void CasillaVista::desconectar()
{
    if (casilla_)
        casilla_->setVista(nullptr);
    casilla_ = nullptr;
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

QSize CasillaVista::sizeHint() const { return size(); }
QSize CasillaVista::minimumSizeHint() const { return {}; }

CasillaVista::Renglones CasillaVista::renglones() const
{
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
    return r;
}

void CasillaVista::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    // The indicator stands at the middle of the box's height, the caption beside it.
    QStyleOptionButton ind = opt;
    const QRect r = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    ind.rect = QRect(r.left(), (height() - r.height()) / 2, r.width(), r.height());
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, ind);

    const QRect area = rectTexto();
    const Renglones rs = renglones();
    const int arriba = area.top() + std::max(0, (area.height() - rs.alto()) / 2);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QFontMetrics fm = fontMetrics();
    for (int i = 0; i < rs.lineas.size(); ++i)
        p.drawText(QRect(area.left(), arriba + i * rs.paso, area.width(), fm.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, rs.lineas[i]);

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

bool CasillaVista::hitButton(const QPoint &pos) const { return rect().contains(pos); }

} // namespace tavirindo
