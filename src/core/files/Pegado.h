// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cells through the clipboard: text copied from a spreadsheet or a text editor read as
// rows of cells, and rows of cells written as text a spreadsheet takes.

#include <QList>
#include <QByteArray>
#include <QStringList>

#include <optional>

namespace tavirindo {

// Rows of cells, read by the readers' rules: the separator they would choose (tab,
// semicolon or comma), quotes as in CSV, blank lines skipped, a first line that names
// the columns skipped, each cell's text tidied as a file's would be. A text with no tab
// is split only when every line gives exactly two cells; else each line is one cell (a
// column of definitions with commas in them stays whole).
QList<QStringList> celdasDeTexto(QStringView texto);

// The editor's own copies carry their cells as they are, beside the text: no guessing
// where a cell ends when they are pasted back.
inline constexpr char kTipoDeCeldas[] = "application/x-tavirindo-celdas";
QByteArray datosDeCeldas(const QList<QStringList> &filas);
// The cells of such data, tidied as pasted text's are; nothing when it is not that.
std::optional<QList<QStringList>> celdasDeDatos(const QByteArray &datos);

// Tab-separated rows ended by a line break; a cell that holds a tab, a line break or
// starts with a quote goes in double quotes, inner quotes doubled.
QString textoDeCeldas(const QList<QStringList> &filas);

} // namespace tavirindo
