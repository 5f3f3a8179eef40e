// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cells through the clipboard: text copied from a spreadsheet or a text editor read as
// rows of cells, and rows of cells written as text a spreadsheet takes.

#include <QList>
#include <QStringList>

namespace tavirindo {

// Rows of cells, read by the readers' rules: the separator they would choose (tab,
// semicolon or comma), quotes as in CSV, blank lines skipped, a first line that names
// the columns skipped, each cell's text tidied as a file's would be.
QList<QStringList> celdasDeTexto(QStringView texto);

// Tab-separated rows ended by a line break; a cell that holds a tab, a line break or
// starts with a quote goes in double quotes, inner quotes doubled.
QString textoDeCeldas(const QList<QStringList> &filas);

} // namespace tavirindo
