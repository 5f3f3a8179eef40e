// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/quiz/TintaDeLinea.h"

#include <QHash>
#include <array>

namespace tavirindo {

namespace {

// Glyph boxes of the Latin-1 characters of one font, read as they are first needed.
struct Cajas
{
    std::array<QRect, 256> caja;
    std::array<bool, 256> leida {};
};

} // namespace

std::optional<QRect> tintaDeLinea(const QFont &f, const QFontMetrics &fm, QStringView linea, int ancho)
{
    if (linea.isEmpty())
        return QRect();
    // Keyed by what fixes the glyphs, the font and the resolution it is measured at; only
    // rectangles are kept, nothing that would outlive the application's fonts.
    static QHash<QString, Cajas> porFuente;
    Cajas &cajas = porFuente[f.key() + u'@' + QString::number(fm.fontDpi())];
    int arriba = 0;
    int abajo = 0;
    for (const QChar c : linea) {
        const char16_t u = c.unicode();
        if (u > 0xff)
            return std::nullopt;
        if (!cajas.leida[u]) {
            cajas.caja[u] = fm.boundingRect(c);
            cajas.leida[u] = true;
        }
        arriba = std::min(arriba, cajas.caja[u].top());
        abajo = std::max(abajo, cajas.caja[u].bottom());
    }
    // Across: the first glyph may reach left of the pen, the last past the line's advance.
    const QRect primera = cajas.caja[linea.front().unicode()];
    const QRect ultima = cajas.caja[linea.back().unicode()];
    const int derecha = std::max(ancho, ancho - fm.horizontalAdvance(linea.back()) + ultima.right() + 1);
    return QRect(QPoint(std::min(0, primera.left()), arriba), QPoint(derecha - 1, abajo));
}

} // namespace tavirindo
