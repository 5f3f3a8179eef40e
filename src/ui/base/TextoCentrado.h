// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A line of text centred in a box, drawn exactly as QPainter::drawText(box, text,
// QTextOption(Qt::AlignHCenter | Qt::AlignVCenter)) draws it, elided first where asked as
// QFontMetrics::elidedText elides it: from an elision and a layout made once per text,
// font and size of box and kept. Eliding and drawText lay the text out (shape it) anew at
// every call. Title bars are drawn this way, three times an answer.

#include "ui/base/Recientes.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>

class QPainter;

namespace tavirindo {

class TextoCentrado
{
public:
    // Where drawText would place the text's lines (elided to `elidirA` pixels wide, where
    // that is not negative) in a box of `tamano` at (0, 0), in the painter's font; nothing
    // for a text this does not follow drawText for (one with length variants).
    std::optional<QRectF> limites(const QPainter &p, const QString &texto, QSizeF tamano, int elidirA = -1);
    // Draws the text in `caja` with the painter's font and pen, as drawText does.
    void dibujar(QPainter &p, const QRectF &caja, const QString &texto, int elidirA = -1);

private:
    struct Disposicion
    {
        QFont fuente;
        int dpi = 0;
        QString texto;
        int elidirA = -1;
        QSizeF tamano;
        QString mostrado; // the text as drawn: elided, line breaks and tabs as drawText has them
        QTextLayout layout;
        QRectF limites;
    };
    Disposicion *disposicion(const QPainter &p, const QString &texto, QSizeF tamano, int elidirA);

    // The few last used: a title bar's active and inactive looks, and a window or two more.
    Recientes<std::unique_ptr<Disposicion>> recientes_ {8};
};

} // namespace tavirindo
