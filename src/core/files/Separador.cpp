// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Separador.h"

#include "core/files/Registros.h"

#include <QHash>

#include <array>
#include <optional>

namespace tavirindo {

namespace {

struct Cuenta
{
    qsizetype lineas = 0; // non-blank
    qsizetype iguales = 0; // lines with the most common number of fields
    qsizetype columnas = 0; // that number
    qsizetype conDosOMas = 0; // lines with two fields or more
    qsizetype sueltas = 0; // lines with a quoted field that goes on past its closing quote
};

Cuenta contar(QStringView texto, QChar separador)
{
    Cuenta cuenta;
    QHash<qsizetype, qsizetype> porCampos;
    LectorDeRegistros lector(texto, separador);
    while (const std::optional<Registro> r = lector.siguiente()) {
        ++cuenta.lineas;
        // A quoted field that goes on past its closing quote was split at the wrong
        // character (a comma-separated file read at its semicolons, say).
        if (r->comillaSuelta) {
            ++cuenta.sueltas;
            continue;
        }
        const qsizetype n = r->numeroDeCampos;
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

QChar elegirSeparador(QStringView texto)
{
    constexpr std::array<QChar, 3> kCandidatos = {u'\t', u';', u','};
    std::optional<QChar> consistente;
    QChar mejor = kCandidatos.front();
    qsizetype mejorConDosOMas = -1;
    for (const QChar candidato : kCandidatos) {
        const Cuenta cuenta = contar(texto, candidato);
        // Split at the wrong character, the lines inside a quoted field that spans lines
        // can still look consistent; the right one leaves no quote loose.
        if (esConsistente(cuenta) && cuenta.sueltas == 0)
            return candidato;
        if (esConsistente(cuenta) && !consistente)
            consistente = candidato;
        if (cuenta.conDosOMas > mejorConDosOMas) {
            mejorConDosOMas = cuenta.conDosOMas;
            mejor = candidato;
        }
    }
    return consistente.value_or(mejor);
}

} // namespace tavirindo
