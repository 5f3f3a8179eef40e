// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/ListaEditable.h"

#include "core/files/Limites.h"
#include "core/files/Tableros.h"
#include "core/files/Texto.h"

namespace tavirindo {

namespace {

// Rows are shown counted from 1: index 0 gives "Fila 1: ".
QString fila(int i) { return QStringLiteral("Fila %1: ").arg(i + 1); }

QString largo(int i, const char *que, int caracteres)
{
    return fila(i)
            + QStringLiteral("%1 tiene %2 caracteres, y el máximo es %3.")
                      .arg(QString::fromUtf8(que))
                      .arg(caracteres)
                      .arg(limites::kCaracteresMaximos);
}

// "8, 8 y 7"
QString enumerar(const QStringList &partes)
{
    // No parts give an empty string and one part gives itself; ["8","8","7"] gives "8, 8 y 7".
    if (partes.size() < 2)
        return partes.join(QString());
    return partes.mid(0, partes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + partes.constLast();
}

} // namespace

QString resumenDeTableros(int pares)
{
    const QString cuantos = pares == 1 ? QStringLiteral("1 par") : QStringLiteral("%1 pares").arg(pares);
    // Outside the limits only the count is given and no split is made: 0 gives "0 pares", 1 gives
    // "1 par".
    if (pares < limites::kParesMinimos || pares > limites::kParesMaximos)
        return cuantos;
    // The sizes come from the readers' own split, so the words never disagree with the boards.
    const QList<QList<Par>> tableros = partirEnTableros(QList<Par>(pares));
    const int n = int(tableros.size());
    // The first board's size is taken as the largest and the last board's as the smallest.
    const int mayor = int(tableros.constFirst().size());
    const int menor = int(tableros.constLast().size());
    const QString palabra = n == 1 ? QStringLiteral("tablero") : QStringLiteral("tableros");
    if (mayor == menor)
        return QStringLiteral("%1: %2 %3 de %4").arg(cuantos).arg(n).arg(palabra).arg(mayor);
    // Up to four boards of differing sizes list each size: "23 pares: 3 tableros de 8, 8 y 7".
    if (n <= 4) {
        QStringList tamanos;
        for (const QList<Par> &t : tableros)
            tamanos << QString::number(t.size());
        return QStringLiteral("%1: %2 %3 de %4").arg(cuantos).arg(n).arg(palabra, enumerar(tamanos));
    }
    // With more boards, those the size of the first are counted, and every other board is reported
    // with the last board's size.
    int mayores = 0;
    for (const QList<Par> &t : tableros)
        mayores += t.size() == mayor ? 1 : 0;
    return QStringLiteral("%1: %2 %3, %4 de %5 y %6 de %7")
            .arg(cuantos)
            .arg(n)
            .arg(palabra)
            .arg(mayores)
            .arg(mayor)
            .arg(n - mayores)
            .arg(menor);
}

Comprobacion comprobarFilas(const QList<Par> &filas)
{
    Comprobacion c;
    // Sized to every row, empty ones included, so index i is always row i.
    c.problemaDeFila.resize(filas.size());
    for (int i = 0; i < filas.size(); ++i) {
        const QString termino = normalizarTexto(filas.at(i).termino);
        const QString definicion = normalizarTexto(filas.at(i).definicion);
        if (termino.isEmpty() && definicion.isEmpty())
            continue;
        QString problema;
        // Only the first problem found in a row is kept, in this order: missing term, missing
        // definition, long term, long definition.
        if (termino.isEmpty())
            problema = fila(i) + QStringLiteral("falta el término.");
        else if (definicion.isEmpty())
            problema = fila(i) + QStringLiteral("falta la definición.");
        else if (const int n = contarCaracteres(termino); n > limites::kCaracteresMaximos)
            problema = largo(i, "el término", n);
        else if (const int n = contarCaracteres(definicion); n > limites::kCaracteresMaximos)
            problema = largo(i, "la definición", n);
        if (!problema.isEmpty()) {
            c.problemaDeFila[i] = problema;
            c.problemas << problema;
        }
        // A filled row joins pares even when one of its texts is too long, so it counts toward n,
        // while its problem keeps jugable false.
        if (!termino.isEmpty() && !definicion.isEmpty())
            c.pares << Par {termino, definicion, i + 1};
    }
    const int n = int(c.pares.size());
    const bool filasBien = c.problemas.isEmpty();
    // At most one list-level problem is added, after the rows' own.
    if (n > limites::kParesMaximos)
        c.problemas << QStringLiteral("Hay %1 pares, y el máximo es %2.").arg(n).arg(limites::kParesMaximos);
    else if (n == 0)
        c.problemas << QStringLiteral("Todavía no hay ningún par: hacen falta al menos dos.");
    else if (n < limites::kParesMinimos)
        c.problemas << QStringLiteral("Hay un solo par, y hacen falta al menos dos para jugar.");
    c.jugable = filasBien && n >= limites::kParesMinimos && n <= limites::kParesMaximos;
    // estado is filled even when the list cannot play.
    c.estado = resumenDeTableros(n);
    return c;
}

void ListaEditable::reemplazar(int desde, int cuantas, const QList<Par> &nuevas)
{
    // Overwrites the rows both ranges share, then removes the surplus old rows or inserts empty
    // ones and fills them: desde 2, cuantas 1 and three nuevas overwrite row 2 and insert rows 3
    // and 4. desde and cuantas must lie within filas_.
    const int comunes = std::min(cuantas, int(nuevas.size()));
    for (int i = 0; i < comunes; ++i)
        filas_[desde + i] = nuevas.at(i);
    if (cuantas > comunes)
        filas_.remove(desde + comunes, cuantas - comunes);
    else if (nuevas.size() > comunes)
        filas_.insert(desde + comunes, nuevas.size() - comunes, Par {});
    for (int i = comunes; i < nuevas.size(); ++i)
        filas_[desde + i] = nuevas.at(i);
}

ListaDePares ListaEditable::paraJugar(const QString &titulo) const
{
    // Takes the checked pairs whether or not the list is jugable.
    ListaDePares lista {titulo, comprobar().pares};
    lista.idiomas = idiomas_;
    lista.leccion = leccion_;
    return lista;
}

std::optional<QString> pegadoDemasiadoGrande(qsizetype caracteres)
{
    // Two texts of the most characters a pair, their separator and line end, each
    // character maybe a surrogate pair or doubled by a quote.
    constexpr qsizetype kMaximo = qsizetype(limites::kParesMaximos) * (2 * limites::kCaracteresMaximos + 2) * 4;
    if (caracteres <= kMaximo)
        return std::nullopt;
    return QStringLiteral("Lo que quiere pegar es demasiado grande para una lista (tiene %1 caracteres): una lista "
                          "tiene a lo sumo %2 pares de hasta %3 caracteres cada texto. No se pegó nada.")
            .arg(caracteres)
            .arg(limites::kParesMaximos)
            .arg(limites::kCaracteresMaximos);
}

QList<Par> filasEnOrden(const ListaDePares &leida)
{
    QList<Par> filas = leida.pares + leida.incompletas;
    // A row whose linea is 0 is placed by its definition's line; the stable sort keeps pairs ahead
    // of half-written rows on the same line.
    const auto linea = [](const Par &p) { return p.linea ? p.linea : p.lineaDefinicion; };
    std::stable_sort(filas.begin(), filas.end(), [&](const Par &a, const Par &b) { return linea(a) < linea(b); });
    return filas;
}

ListaEditable::ListaEditable(const ListaDePares &leida)
    : titulo_(leida.titulo), filas_(filasEnOrden(leida)), idiomas_(leida.idiomas), leccion_(leida.leccion)
{ }

} // namespace tavirindo
