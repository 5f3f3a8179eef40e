// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Separador.h"

#include <QHash>

#include <optional>

namespace tavirindo {

namespace {

struct Cuenta
{
    qsizetype lineas = 0; // non-blank
    qsizetype iguales = 0; // lines with the most common number of fields
    qsizetype columnas = 0; // that number
    qsizetype conDosOMas = 0; // lines with two fields or more
};

Cuenta contar(const Registros &partido)
{
    Cuenta cuenta;
    QHash<qsizetype, qsizetype> porCampos;
    for (const Registro &r : partido.registros) {
        if (estaEnBlanco(r))
            continue;
        ++cuenta.lineas;
        // A quoted field that goes on past its closing quote was split at the wrong
        // character (a comma-separated file read at its semicolons, say).
        if (r.comillaSuelta)
            continue;
        const qsizetype n = r.campos.size();
        if (n >= 2)
            ++cuenta.conDosOMas;
        const qsizetype veces = ++porCampos[n];
        // Ties go to the larger number of fields, so the result is the same whatever
        // order the hash keeps.
        if (veces > cuenta.iguales || (veces == cuenta.iguales && n > cuenta.columnas)) {
            cuenta.iguales = veces;
            cuenta.columnas = n;
        }
    }
    return cuenta;
}

bool esConsistente(const Cuenta &c) { return c.columnas >= 2 && c.iguales * 2 >= c.lineas; }

} // namespace

Separado elegirSeparador(QStringView texto)
{
    constexpr QChar kCandidatos[] = {u'\t', u';', u','};
    std::optional<Separado> mejor;
    qsizetype mejorConDosOMas = -1;
    for (const QChar candidato : kCandidatos) {
        Registros partido = partirRegistros(texto, candidato);
        const Cuenta cuenta = contar(partido);
        if (esConsistente(cuenta))
            return Separado {candidato, std::move(partido)};
        if (cuenta.conDosOMas > mejorConDosOMas) {
            mejorConDosOMas = cuenta.conDosOMas;
            mejor = Separado {candidato, std::move(partido)};
        }
    }
    return std::move(*mejor);
}

} // namespace tavirindo
