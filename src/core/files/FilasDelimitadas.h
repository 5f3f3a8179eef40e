// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Delimited text (CSV, TSV) split into records as RFC 4180 says: a field in double
// quotes may hold the separator, line breaks and doubled quotes; lines end in CRLF,
// LF or CR. Read one record at a time, in one pass: time grows with the text, and
// memory with the record at hand, whatever the text holds.

#include "core/files/CamposDelimitados.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tavirindo {

struct FilaDelimitada
{
    QStringList campos; // the first two fields (all a pair needs), as written, untrimmed
    qsizetype numeroDeCampos = 0; // all of them
    int linea = 0; // 1-based line where the record starts
    bool comillaSuelta = false; // text after a closing quote: likely the wrong separator
    bool textoTrasLaSegunda = false; // a field after the second holds text
};

class LectorDeFilas
{
public:
    LectorDeFilas(QStringView texto, QChar separador)
        : lector_(texto, separador,
                  ReglasDeCampos{.espaciosAntesDeComilla = true, .unirTrasComilla = true, .camposGuardados = 2})
    {
    }

    // The next record that holds some text; blank lines are stepped over, and cost
    // nothing but the reading. Nothing at the end of the text.
    std::optional<FilaDelimitada> siguiente();

    // The line of a quote never closed (it runs to the end of the text), or 0.
    int comillaSinCerrar() const { return lector_.comillaSinCerrar(); }

private:
    LectorDeCampos<QStringView> lector_;
};

} // namespace tavirindo
