// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bytes to text, and the small text rules every reader shares.

#include <QByteArray>
#include <QString>

namespace tavirindo {

enum class Codificacion { Utf8, Utf16, Windows1252 };

// UTF-8 with or without BOM; UTF-16 when a BOM says so; anything else that is not
// valid UTF-8 is taken as Windows-1252 (what older spreadsheets on Windows save).
Codificacion detectarCodificacion(const QByteArray &datos);
QString decodificarTexto(const QByteArray &datos);
QString desdeWindows1252(const QByteArray &datos);

// A text as it will be shown: line breaks as LF, control characters dropped, trimmed.
QString normalizarTexto(const QString &texto);

// Two texts with the same key are the same for the player (case and spacing aside).
QString claveDeComparacion(const QString &texto);

// Lower case, accents and everything but letters removed: "Término:" -> "termino".
QString palabraSinAcentos(const QString &texto);

// A list's title when the file gives none: its name without extension ("Ríos.csv" ->
// "Ríos"), or the whole name when that leaves nothing (".csv").
QString tituloDeArchivo(const QString &nombre);

// Code points, so that a letter outside the BMP counts once.
int contarCaracteres(const QString &texto);

} // namespace tavirindo
