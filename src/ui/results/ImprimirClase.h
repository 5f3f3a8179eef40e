// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class's table on paper or in a PDF file, through the worksheets' painter (margins,
// the country's paper) and the one safe write.

#include "core/results/Resumen.h"

#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace tavirindo {

// The title, what the table holds (dates, quiz), then the rows, over as many pages as
// they need, the column heads on each. False when the device could not be painted on.
bool pintarTablaDeClase(QPagedPaintDevice &dispositivo, const QString &titulo, const QString &filtro,
                        const QList<FilaDeClase> &filas);

// nullopt: written; otherwise the Spanish sentence that says why it was not.
std::optional<QString> exportarTablaPdf(const QString &ruta, const QString &titulo, const QString &filtro,
                                        const QList<FilaDeClase> &filas);

// Through the print dialog (its "print to file" writes a PDF the same safe way).
// nullopt: printed or cancelled.
std::optional<QString> imprimirTablaDeClase(QWidget *padre, const QString &titulo, const QString &filtro,
                                            const QList<FilaDeClase> &filas);

} // namespace tavirindo
