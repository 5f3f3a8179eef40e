// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/Estilo.h"

#include "ui/base/Plataforma.h"

#include <algorithm>

namespace tavirindo::estilo {

QFont estandar(double puntos, bool negrita, bool cursiva)
{
    QFont f;
    // Liberation Sans comes with the program's package; the rest are fallbacks.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

QFont deFila(const FuenteDeHoja &f)
{
    if (!f.definida())
        return estandar(kPuntosTexto);
    // The names the records ask for ("Courier New", "Tahoma") find their substitutes on a
    // machine that lacks them, when printing runs before the program's own start-up did.
    static const bool sustitutos = (instalarSustitutosDeFuentes(), true);
    Q_UNUSED(sustitutos);
    return fuente(f.familia.toUtf8().constData(), std::max(f.puntos, kPuntosTexto), f.negrita);
}

} // namespace tavirindo::estilo
