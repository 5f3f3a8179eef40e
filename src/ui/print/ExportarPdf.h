// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Worksheets saved as a PDF file, all or nothing: a failed or cancelled export leaves no
// file behind (and an older file of that name as it was).

#include "core/worksheet/Hoja.h"
#include "ui/print/Cuadernillo.h"

#include <QPageLayout>
#include <QPageRanges>
#include <functional>
#include <optional>

class QPagedPaintDevice;

class QWidget;

namespace tavirindo {

// Any painting saved as a PDF file titled titulo, through the safe write: pintar paints
// its pages on the writer. Cancelada leaves no file and no message.
std::optional<QString> escribirPdf(const QString &ruta, const QString &titulo, const QPageLayout &pagina,
                                   const QPageRanges &rango, const std::function<Pintura(QPagedPaintDevice &)> &pintar);

// A document's name for worksheets: the one sheet's title, or "Hojas de trabajo".
QString tituloDeHojas(const QList<Hoja> &hojas);

// The page of a PDF made outside the print dialog: the locale's paper (tamanoDePapel).
QPageLayout paginaDelPais();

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
