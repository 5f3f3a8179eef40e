// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/learning/Cajas.h"

#include <algorithm>
#include <vector>

namespace tavirindo::aprendizaje {

namespace {

constexpr qint64 kMsPorDia = 86400000;
constexpr qint64 kJulianoDe1970 = 2440588;

// The writer's calendar day: plain arithmetic, no time-zone lookup per answer.
QDate diaLocal(qint64 msUtc, qint32 offset)
{
    // The offset is in seconds and the time is in milliseconds, so it is scaled by 1000 before the
    // two are added.
    const qint64 ms = msUtc + qint64(offset) * 1000;
    // This is floor division, so times before 1970 fall on the right day. For example, ms = -1
    // gives (-1 - 86400000 + 1) / 86400000 = -1, the day before. Plain truncation would give 0.
    const qint64 dias = ms >= 0 ? ms / kMsPorDia : (ms - kMsPorDia + 1) / kMsPorDia;
    return QDate::fromJulianDay(kJulianoDe1970 + dias);
}

} // namespace

QString ListaDelPar::clave() const
{
    // When the key has been made once, it is reused, so the answers of one list do not each build
    // the string again.
    if (!claveHecha.isEmpty())
        return claveHecha;
    // A teacher's list is told apart by its title alone. A built-in quiz is told apart by its
    // category and number, joined by the separator.
    if (categoria == u"Lista")
        return QString(u"Lista\x1f" + titulo);
    return QString(categoria + u'\x1f' + QString::number(numero));
}

int espera(Caja caja)
{
    switch (caja) {
    case Caja1:
        return 1;
    case Caja2:
        return 3;
    case Caja3:
        return 7;
    case Aprendido:
        break;
    }
    return 0;
}

QDate EstadoDePar::vence(QDate hoy) const
{
    // A learned pair has no due day, and pendiente() checks the box before it looks at this date.
    if (caja == Aprendido)
        return {};
    if (ultima > hoy)
        return hoy;
    // For example, a pair in box 2 whose last answer was on day d is due on day d + 3.
    return ultima.addDays(espera(caja));
}

void Cajas::anotar(const Intento &intento)
{
    const Clave clave {intento.lista.clave(), intento.termino, intento.definicion};
    const auto it = indice_.constFind(clave);
    EstadoDePar *p;
    if (it == indice_.cend()) {
        // The index is the position the new state is about to take: the list's size before
        // emplace_back.
        indice_.insert(clave, pares_.size());
        p = &pares_.emplace_back();
        p->termino = intento.termino;
        p->definicion = intento.definicion;
        // A pair first met starts in box 2 when it is answered right, and in box 1 when it is
        // missed.
        p->caja = intento.correcta ? Caja2 : Caja1;
    } else {
        p = &pares_[*it];
        // A miss sends the pair back to box 1 from any box, learned included. A right answer moves
        // it up one box, and it stays put once learned.
        if (!intento.correcta)
            p->caja = Caja1;
        else if (p->caja != Aprendido)
            p->caja = Caja(p->caja + 1);
    }
    // The list, day and time are those of this answer, so later answers always overwrite them.
    p->lista = intento.lista;
    p->ultima = diaLocal(intento.msUtc, intento.offset);
    p->ultimaMs = intento.msUtc;
    ++p->respuestas;
}

const EstadoDePar *Cajas::par(const QString &lista, const QString &termino, const QString &definicion) const
{
    const auto it = indice_.constFind(Clave {lista, termino, definicion});
    return it == indice_.cend() ? nullptr : &pares_[*it];
}

Cajas cajasDe(const QList<Intento> &historial)
{
    std::vector<const Intento *> orden;
    orden.reserve(size_t(historial.size()));
    for (const Intento &i : historial)
        orden.push_back(&i);
    // The sort is stable, so answers with the same time keep the order of the history given.
    std::stable_sort(orden.begin(), orden.end(), [](const Intento *a, const Intento *b) { return a->msUtc < b->msUtc; });
    Cajas cajas;
    for (const Intento *i : orden)
        cajas.anotar(*i);
    return cajas;
}

QList<EstadoDePar> pendientes(const Cajas &cajas, QDate hoy)
{
    QList<EstadoDePar> lista;
    for (const EstadoDePar &p : cajas.pares())
        if (p.pendiente(hoy))
            lista.append(p);
    std::stable_sort(lista.begin(), lista.end(), [hoy](const EstadoDePar &a, const EstadoDePar &b) {
        const QDate va = a.vence(hoy), vb = b.vence(hoy);
        // The earliest due day comes first. On a tie, the pair answered longest ago comes first,
        // and the stable sort keeps the order first met after that.
        return va != vb ? va < vb : a.ultimaMs < b.ultimaMs;
    });
    return lista;
}

qsizetype cuantosPendientes(const Cajas &cajas, QDate hoy)
{
    return std::count_if(cajas.pares().cbegin(), cajas.pares().cend(),
                         [hoy](const EstadoDePar &p) { return p.pendiente(hoy); });
}

QList<ProgresoDeLista> progresoPorLista(const Cajas &cajas, QDate hoy)
{
    QList<ProgresoDeLista> lineas;
    QHash<QString, qsizetype> porClave;
    for (const EstadoDePar &p : cajas.pares()) {
        const QString clave = p.lista.clave();
        auto it = porClave.constFind(clave);
        if (it == porClave.cend()) {
            // porClave maps a list's key to its line, so each list gets one line, in the order
            // first met.
            it = porClave.insert(clave, lineas.size());
            lineas.append(ProgresoDeLista());
        }
        ProgresoDeLista &r = lineas[*it];
        r.lista = p.lista;
        ++r.pares;
        if (p.caja == Aprendido)
            ++r.aprendidos;
        else
            ++r.enCaja[p.caja - 1];
        // The bool adds 1 when the pair is due today and 0 otherwise.
        r.pendientes += p.pendiente(hoy);
    }
    return lineas;
}

} // namespace tavirindo::aprendizaje
