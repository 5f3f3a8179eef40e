// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Separador.h"

#include "core/files/FilasDelimitadas.h"

#include <QHash>

#include <array>
#include <optional>

namespace tavirindo {

namespace {

struct Recuento
{
    qsizetype lineas = 0; // non-blank
    qsizetype iguales = 0; // lines with the most common number of fields
    qsizetype columnas = 0; // that number
    qsizetype conDosOMas = 0; // lines with two fields or more
    qsizetype sueltas = 0; // lines with a quoted field that goes on past its closing quote
};

Recuento contar(QStringView texto, QChar separador)
{
    Recuento recuento;
    QHash<qsizetype, qsizetype> porCampos;
    LectorDeFilas lector(texto, separador);
    while (const std::optional<FilaDelimitada> r = lector.siguiente()) {
        ++recuento.lineas;
        // A quoted field that goes on past its closing quote was split at the wrong
        // character (a comma-separated file read at its semicolons, say).
        if (r->comillaSuelta) {
            ++recuento.sueltas;
            continue;
        }
        const qsizetype n = r->numeroDeCampos;
        if (n >= 2)
            ++recuento.conDosOMas;
        const qsizetype veces = ++porCampos[n];
        // Ties go to the larger number of fields, so the result is the same whatever
        // order the hash keeps.
        if (veces > recuento.iguales || (veces == recuento.iguales && n > recuento.columnas)) {
            recuento.iguales = veces;
            recuento.columnas = n;
        }
    }
    return recuento;
}

bool esConsistente(const Recuento &c) { return c.columnas >= 2 && c.iguales * 2 >= c.lineas; }

} // namespace

QChar elegirSeparador(QStringView texto)
{
    constexpr std::array<QChar, 3> kCandidatos = {u'\t', u';', u','};
    std::optional<QChar> consistente;
    QChar mejor = kCandidatos.front();
    qsizetype mejorConDosOMas = -1;
    for (const QChar candidato : kCandidatos) {
        const Recuento recuento = contar(texto, candidato);
        // Split at the wrong character, the lines inside a quoted field that spans lines
        // can still look consistent; the right one leaves no quote loose.
        if (esConsistente(recuento) && recuento.sueltas == 0)
            return candidato;
        if (esConsistente(recuento) && !consistente)
            consistente = candidato;
        if (recuento.conDosOMas > mejorConDosOMas) {
            mejorConDosOMas = recuento.conDosOMas;
            mejor = candidato;
        }
    }
    return consistente.value_or(mejor);
}

} // namespace tavirindo
