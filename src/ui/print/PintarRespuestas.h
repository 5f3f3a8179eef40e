// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The answer key: pages headed "Respuestas", each holding the keys of up to six sheets
// in two columns of three (down the left column first). A key is the sheet's caption
// and, letter by letter, the numbers its definition accepts, or "—" for a decoy.

#include "core/worksheet/Hoja.h"

#include <QList>

namespace tavirindo {

class Lienzo;

inline constexpr int kRespuestasPorPagina = 6;

// Starts on a new page. A key longer than its place (more definitions than any quiz or
// file board has) goes on in the next place rather than be cut off.
void pintarRespuestas(Lienzo &lienzo, const QList<Hoja> &hojas);

} // namespace tavirindo
