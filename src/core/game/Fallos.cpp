// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/Fallos.h"

namespace tavirindo {

namespace {

// The same pair: the same term, and a definition in common (a review offers one of them).
bool mismoPar(const Fallos::Fallo &f, const QString &termino, const QStringList &definiciones)
{
    if (f.termino != termino)
        return false;
    for (const QString &d : definiciones)
        if (f.definiciones.contains(d))
            return true;
    return false;
}

} // namespace

void Fallos::anotar(const RespuestaDada &r)
{
    const qsizetype antes = fallos_.size();
    bool cambio = false;
    if (r.veredicto == Veredicto::Correcta && !r.terminos.isEmpty()) {
        const QStringList elegida {r.definicion};
        cambio = fallos_.removeIf([&](const Fallo &f) { return mismoPar(f, r.terminos.constFirst(), elegida); }) > 0;
    } else if (r.veredicto == Veredicto::Incorrecta) {
        const bool estructurado = r.aceptan.size() == r.terminos.size();
        for (qsizetype i = 0; i < r.terminos.size(); ++i) {
            const QStringList definiciones
                    = estructurado ? r.aceptan.at(i) : r.esperadas.value(i).split(u'\n', Qt::SkipEmptyParts);
            // A term no definition of its board accepts has no pair to review.
            if (definiciones.isEmpty())
                continue;
            const QString &termino = r.terminos.at(i);
            if (std::none_of(fallos_.cbegin(), fallos_.cend(),
                             [&](const Fallo &f) { return mismoPar(f, termino, definiciones); }))
                fallos_.append({termino, definiciones, r.cuestionario.titulo, r.cuestionario});
        }
        cambio = fallos_.size() != antes;
    }
    if (cambio)
        Q_EMIT cambiados();
}

void Fallos::vaciar()
{
    if (fallos_.isEmpty())
        return;
    fallos_.clear();
    Q_EMIT cambiados();
}

ListaDePares Fallos::repaso() const
{
    ListaDePares lista {kTituloDelRepaso, {}};
    for (const Fallo &f : fallos_)
        lista.pares.append({f.termino, f.definiciones.constFirst()});
    return lista;
}

} // namespace tavirindo
