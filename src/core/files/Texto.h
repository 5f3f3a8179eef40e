// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bytes to text, and the small text rules every reader shares.

#include <QByteArray>
#include <QString>

namespace tavirindo {

// UTF-8's byte-order mark, which spreadsheets on Windows write and look for.
inline constexpr QByteArrayView kBomUtf8 = "\xEF\xBB\xBF";

// UTF-16 when a BOM says so; else UTF-8 (with or without BOM), where each byte that is
// not part of a well-formed UTF-8 sequence is read as Windows-1252 (what older
// spreadsheets on Windows save): a file wholly in that code page reads as such, and a
// UTF-8 file with one stray byte keeps its accents.
QString decodificarTexto(const QByteArray &datos);
QString desdeUtf8OWindows1252(QByteArrayView datos);
QString desdeWindows1252(QByteArrayView datos);

// A text as it will be shown: line breaks as LF; control characters, non-characters and
// unpaired surrogates dropped; trimmed.
QString normalizarTexto(const QString &texto);

// Two texts with the same key are the same for the player (case and spacing aside).
QString textoComparable(const QString &texto);

// Lower case, accents and everything but letters removed: "Término:" -> "termino".
QString palabraSinAcentos(const QString &texto);

// A list's title when the file gives none: its name without extension ("Ríos.csv" ->
// "Ríos"), or the whole name when that leaves nothing (".csv").
QString tituloDeArchivo(const QString &nombre);

// Code points, so that a letter outside the BMP counts once.
int contarCaracteres(const QString &texto);

} // namespace tavirindo
