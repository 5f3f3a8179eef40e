// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Delimited text (CSV, TSV) split into records as RFC 4180 says: a field in double
// quotes may hold the separator, line breaks and doubled quotes; lines end in CRLF,
// LF or CR.

#include <QList>
#include <QString>
#include <QStringList>

namespace tavirindo {

struct Registro
{
    QStringList campos; // as written, untrimmed
    int linea = 0; // 1-based line where the record starts
    bool comillaSuelta = false; // text after a closing quote: likely the wrong separator
};

struct Registros
{
    QList<Registro> registros;
    int comillaSinCerrar = 0; // line of a quote that is never closed, or 0
};

Registros partirRegistros(QStringView texto, QChar separador);

// A record with no text in any field: a blank line.
bool estaEnBlanco(const Registro &registro);

} // namespace tavirindo
