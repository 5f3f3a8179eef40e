// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/AlFrente.h"

#include "core/game/Juego.h"
#include "ui/quiz/VentanaCuestionario.h"

#include <QMdiArea>

namespace tavirindo {

int cuestionarioAlFrente(const QMdiArea *area, const Juego &juego)
{
    // The current child window, not the active one: it stays while a dialog or another
    // program has the focus.
    if (const auto *v = qobject_cast<const VentanaCuestionario *>(area->currentSubWindow()))
        return v->k();
    return juego.activo();
}

} // namespace tavirindo
