#include "board/CasillaVista.h"

#include "board/Casilla.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tavirindo {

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

QRect CasillaVista::rectTexto() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect r = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    r.setTop(rect().top());
    r.setBottom(rect().bottom());
    return r;
}

QSize CasillaVista::sizeHint() const { return size(); }
QSize CasillaVista::minimumSizeHint() const { return {}; }

void CasillaVista::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    // The indicator sits beside the first line, as a standard check box draws it.
    QStyleOptionButton ind = opt;
    const QRect r = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    const int lineas = fontMetrics().boundingRect(rectTexto(), Qt::TextWordWrap, text()).height();
    const int arriba = std::max(0, (height() - std::min(lineas, height())) / 2);
    const int alto = fontMetrics().height();
    ind.rect = QRect(r.left(), arriba + (alto - r.height()) / 2, r.width(), r.height());
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, ind);

    const QRect texto = rectTexto();
    style()->drawItemText(&p, texto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, opt.palette,
                          isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = fontMetrics().boundingRect(texto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text())
                        .adjusted(-1, 0, 1, 0)
                        .intersected(rect());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}

bool CasillaVista::hitButton(const QPoint &pos) const { return rect().contains(pos); }

} // namespace tavirindo
