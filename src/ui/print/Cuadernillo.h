// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Worksheets one after another on a printer or PDF writer, and their answer keys
// gathered at the end.

#include "core/worksheet/Hoja.h"

#include <QList>
#include <functional>

class QPagedPaintDevice;

namespace tavirindo {

// Told how many sheets are painted out of how many, before each and at the end;
// returning false stops the painting.
using Avance = std::function<bool(int hechas, int total)>;

enum class Pintura { Hecha, Cancelada, Fallida };

// Each sheet on its own page or pages, then, with conRespuestas, the key pages (one for
// every six sheets or fewer). Fallida: the device could not be painted on.
Pintura pintarHojas(QPagedPaintDevice &dispositivo, const QList<Hoja> &hojas, bool conRespuestas,
                    const Avance &avance = {});

} // namespace tavirindo
