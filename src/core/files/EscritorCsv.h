// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a list as CSV the way a spreadsheet set up for Spanish opens it: UTF-8 with a
// byte-order mark, fields separated by semicolons (the comma is the decimal mark there),
// a header line "Término";"Definición" (or the list's own column names), every field in double quotes with inner quotes
// doubled, each record ended by CRLF. Line breaks inside a text stay inside its quotes
// as LF. A text that starts like a formula ("=", "+", "-", "@") is written as it is:
// "-3" must read back as "-3".

#include "core/files/Par.h"

class QIODevice;

namespace tavirindo {

// One field as spreadsheets read it, written as it is: in double quotes, inner quotes
// doubled, line breaks and semicolons kept inside.
QByteArray campoCsv(const QString &texto);

// False when the device refused to take the bytes. idiomas: the columns' own names for the
// header, when the list came with them.
bool escribirCsv(QIODevice &destino, const QList<Par> &pares, const QList<Idioma> &idiomas = {});

} // namespace tavirindo
