// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FilasDelimitadas.h"

namespace tavirindo {

// Reads records until the reader reports something other than a row, skipping records with no
// text. It copies only the fields the reader kept, at most two under these rules, and takes the
// count, line and flags from the reader's state for that record.
std::optional<FilaDelimitada> LectorDeFilas::siguiente()
{
    while (lector_.leer() == LectorDeCampos<QStringView>::Lectura::Fila) {
        if (!lector_.conTexto())
            continue;
        FilaDelimitada fila;
        for (qsizetype i = 0; i < lector_.size(); ++i)
            fila.campos.append(lector_.tomar(i));
        fila.numeroDeCampos = lector_.numeroDeCampos();
        fila.linea = lector_.linea();
        fila.comillaSuelta = lector_.comillaSuelta();
        fila.textoTrasLaSegunda = lector_.textoTrasGuardados();
        return fila;
    }
    return std::nullopt;
}

} // namespace tavirindo
