// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Worksheets saved as a PDF file, all or nothing: a failed or cancelled export leaves no
// file behind (and an older file of that name as it was).

#include "core/worksheet/Hoja.h"
#include "ui/print/Cuadernillo.h"

#include <QPageLayout>
#include <QPageRanges>
#include <optional>

class QWidget;

namespace tavirindo {

// On the locale's paper (tamanoDePapel), fonts embedded. nullopt: written, or stopped by
// avance; otherwise a Spanish sentence that names the file and says why it was not.
std::optional<QString> exportarPdf(const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas,
                                   const Avance &avance = {});

// The same on a page and with page ranges chosen elsewhere (in the print dialog).
std::optional<QString> exportarPdf(const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas,
                                   const QPageLayout &pagina, const QPageRanges &rango, const Avance &avance);

// With a progress window over padre when it takes more than a moment; its "Cancelar"
// stops the export and leaves no file (and no message: nullopt).
std::optional<QString> exportarPdf(QWidget *padre, const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas);

} // namespace tavirindo
