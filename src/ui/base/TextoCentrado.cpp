// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/TextoCentrado.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace tavirindo {

// The steps drawText takes for this option (Qt's qt_format_text): the option wraps at
// the box's width, aligns each line itself (the layout left-aligned), puts each line on
// a whole pixel below the one before, and centres the whole in the box.
TextoCentrado::Disposicion *TextoCentrado::disposicion(const QPainter &p, const QString &texto, QSizeF tamano,
                                                       int elidirA)
{
    const QFont fuente = p.font();
    // The dpi is part of the key because the same font measures differently on another device.
    const int dpi = p.device() ? p.device()->logicalDpiY() : 0;
    // A hit is moved to the front of recientes_, so the most used layouts outlive the others.
    if (auto *hallada = recientes_.buscar([&](const std::unique_ptr<Disposicion> &d) {
            return d->dpi == dpi && d->tamano == tamano && d->elidirA == elidirA && d->texto == texto
                    && d->fuente == fuente;
        }))
        return hallada->get();
    QString final = elidirA < 0 ? texto : p.fontMetrics().elidedText(texto, Qt::ElideRight, elidirA);
    if (final.contains(u'\x9c'))
        return nullptr; // several length variants: drawText tries each in turn
    // Carriage returns and tabs become spaces and newlines become line separators, as drawText
    // turns them for this option.
    for (QChar &c : final) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    auto d = std::make_unique<Disposicion>();
    d->fuente = fuente;
    d->dpi = dpi;
    // The key keeps the caller's text, not the elided one, so a later lookup compares like with
    // like.
    d->texto = texto;
    d->elidirA = elidirA;
    d->tamano = tamano;
    d->mostrado = final;
    d->layout.setText(final);
    d->layout.setFont(fuente);
    QTextOption opcion(Qt::AlignHCenter | Qt::AlignVCenter);
    // The layout stays left-aligned; dibujar centres each line by its own advance.
    opcion.setAlignment(Qt::AlignLeft);
    d->layout.setTextOption(opcion);
    d->layout.setCacheEnabled(true);
    qreal alto = 0;
    qreal ancho = 0;
    if (final.isEmpty()) {
        // An empty text still counts one line of the font's height, so its bounds are centred on
        // that height.
        alto = QFontMetricsF(fuente).height();
    } else {
        const qreal interlineado = QFontMetricsF(fuente).leading();
        alto = -interlineado;
        d->layout.beginLayout();
        for (QTextLine l = d->layout.createLine(); l.isValid(); l = d->layout.createLine()) {
            l.setLineWidth(std::max<qreal>(0, tamano.width()));
            alto = std::ceil(alto + interlineado);
            l.setPosition(QPointF(0, alto));
            alto += l.ascent() + l.descent();
            ancho = std::max(ancho, l.naturalTextWidth());
            // Lines past the box's height are not laid out at all.
            if (alto >= tamano.height())
                break;
        }
        d->layout.endLayout();
    }
    // The bounds can start at a negative offset where the text is wider or taller than the box.
    d->limites = QRectF((tamano.width() - ancho) / 2, (tamano.height() - alto) / 2, ancho, alto);
    // The returned pointer stays valid only while recientes_ keeps the entry, at most eight of
    // them.
    return recientes_.guardar(std::move(d)).get();
}

std::optional<QRectF> TextoCentrado::limites(const QPainter &p, const QString &texto, QSizeF tamano, int elidirA)
{
    if (const Disposicion *d = disposicion(p, texto, tamano, elidirA))
        return d->limites;
    return std::nullopt;
}

void TextoCentrado::dibujar(QPainter &p, const QRectF &caja, const QString &texto, int elidirA)
{
    if (texto.isEmpty() || p.pen().style() == Qt::NoPen)
        return;
    const Disposicion *d = disposicion(p, texto, caja.size(), elidirA);
    // The text has length variants, so drawText itself picks among them.
    if (!d) {
        const QString mostrado = elidirA < 0 ? texto : p.fontMetrics().elidedText(texto, Qt::ElideRight, elidirA);
        p.drawText(caja, mostrado, QTextOption(Qt::AlignHCenter | Qt::AlignVCenter));
        return;
    }
    // The text was elided to nothing.
    if (d->mostrado.isEmpty())
        return;
    const QRectF limites = d->limites.translated(caja.topLeft());
    // The clip is set only where the lines spill out of the box, sparing the save and restore
    // otherwise.
    const bool recortar = !caja.contains(limites);
    if (recortar) {
        p.save();
        p.setClipRect(caja, Qt::IntersectClip);
    }
    for (int i = 0; i < d->layout.lineCount(); ++i) {
        const QTextLine linea = d->layout.lineAt(i);
        const qreal x = (caja.width() - linea.horizontalAdvance()) / 2;
        // Each line sits at its own centred x, and the block's top comes from the cached bounds.
        linea.draw(&p, QPointF(caja.x() + x, limites.y()));
    }
    if (recortar)
        p.restore();
}

} // namespace tavirindo
