// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Comprobar.h"

#include "core/files/EscritorCsv.h"
#include "core/files/EscritorKvtml.h"
#include "core/files/LectorDelimitado.h"
#include "core/files/LectorKvtml.h"
#include "core/files/Lectura.h"
#include "core/files/Limites.h"
#include "core/files/Tableros.h"
#include "core/files/Texto.h"

#include <QBuffer>
#include <QSet>

#include <cstdio>
#include <cstdlib>

namespace tavirindo::fuzz {

namespace {

// The name passed to every reader here; comprobarResultado requires each error message to quote it
// between « and », so changing it changes the expected prefix too.
const QString kNombre = QStringLiteral("entrada.lista");

// Returns only when the condition holds; otherwise it prints the rule and the optional detail (as
// UTF-8) to stderr and aborts the process, so no later check runs.
void exigir(bool condicion, const char *regla, const QString &detalle = QString())
{
    if (condicion)
        return;
    std::fprintf(stderr, "Rule broken: %s\n%s\n", regla, detalle.toUtf8().constData());
    std::abort();
}

// Two results match when they hold the same variant alternative and, for an error, the same
// message, or for a list, the same title, count and pairs in order; linea is compared on its own
// beside the pairs' operator==.
bool iguales(const ResultadoDeLectura &a, const ResultadoDeLectura &b)
{
    if (a.index() != b.index())
        return false;
    if (const auto *e = std::get_if<ErrorDeLectura>(&a))
        return e->mensaje == std::get<ErrorDeLectura>(b).mensaje;
    const ListaDePares &la = std::get<ListaDePares>(a);
    const ListaDePares &lb = std::get<ListaDePares>(b);
    if (la.titulo != lb.titulo || la.pares.size() != lb.pares.size())
        return false;
    for (qsizetype i = 0; i < la.pares.size(); ++i) {
        if (!(la.pares.at(i) == lb.pares.at(i)) || la.pares.at(i).linea != lb.pares.at(i).linea)
            return false;
    }
    return true;
}

// Reports the first index where the pairs differ, looking only as far as the shorter list; if that
// prefix matches, it gives the counts instead, e.g. "3 pairs became 2".
QString primeraDiferencia(const QList<Par> &antes, const QList<Par> &despues)
{
    for (qsizetype i = 0; i < qMin(antes.size(), despues.size()); ++i) {
        if (!(antes.at(i) == despues.at(i))) {
            return QStringLiteral("pair %1: [%2] [%3] became [%4] [%5]")
                    .arg(QString::number(i), antes.at(i).termino, antes.at(i).definicion, despues.at(i).termino,
                         despues.at(i).definicion);
        }
    }
    return QStringLiteral("%1 pairs became %2").arg(antes.size()).arg(despues.size());
}

// Any reader's answer, within the limits or not.
void comprobarResultado(const ResultadoDeLectura &r, const QByteArray &datos)
{
    if (const auto *e = std::get_if<ErrorDeLectura>(&r)) {
        const QString prefijo = QStringLiteral("No se pudo abrir «") + kNombre + QStringLiteral("»: ");
        exigir(e->mensaje.startsWith(prefijo) && e->mensaje.endsWith(u'.'), "the message names the file", e->mensaje);
        return;
    }
    const ListaDePares &lista = std::get<ListaDePares>(r);
    exigir(!lista.titulo.isEmpty(), "a list has a title");
    // An upper bound on line numbers: each LF and each CR counts, so "a\r\nb" gives 1 + 1 + 1 = 3
    // although a reader sees two lines; a CRLF file can never fail the bound.
    const qsizetype lineas = datos.count('\n') + datos.count('\r') + 1;
    for (const Par &p : lista.pares) {
        exigir(!p.termino.isEmpty() && !p.definicion.isEmpty(), "no pair has an empty side");
        exigir(p.termino == normalizarTexto(p.termino) && p.definicion == normalizarTexto(p.definicion),
               "texts come trimmed, with LF line breaks and no control characters", p.termino + u'|' + p.definicion);
        exigir(p.linea >= 1 && p.linea <= lineas, "a pair's line is in the file", QString::number(p.linea));
        // Unlike linea, a definition's line may be 0.
        exigir(p.lineaDefinicion >= 0 && p.lineaDefinicion <= lineas, "a definition's line is in the file",
               QString::number(p.lineaDefinicion));
    }
}

// A list that passed the limits: its boards, and each writer's round trip.
void comprobarListaValida(const ListaDePares &lista)
{
    const qsizetype n = lista.pares.size();
    // The limits apply only to lists that came through leerDatos, which is why this runs from
    // comprobarLectura alone.
    exigir(n >= limites::kParesMinimos && n <= limites::kParesMaximos, "the pair count is within the limits");
    for (const Par &p : lista.pares) {
        exigir(contarCaracteres(p.termino) <= limites::kCaracteresMaximos
                       && contarCaracteres(p.definicion) <= limites::kCaracteresMaximos,
               "no text is longer than the maximum");
    }

    for (const TableroDeArchivo &t : tablerosDe(lista)) {
        exigir(t.terminos.size() >= 2 && t.terminos.size() <= limites::kParesPorTablero, "a board holds 2 to 10 pairs");
        exigir(t.acepta.size() == t.definiciones.size(), "each definition box has its accepted rows");
        // The definitions that accept each row: at least one, and the same for rows
        // that bear one same term text.
        QList<QSet<int>> aceptadoPor(t.terminos.size());
        // Inverts acepta: for each term row, the set of definition boxes that accept it, so rows
        // can be compared with each other below.
        for (int j = 0; j < t.acepta.size(); ++j) {
            exigir(!t.acepta.at(j).isEmpty(), "a definition from the file accepts a term");
            for (const int f : t.acepta.at(j)) {
                exigir(f >= 0 && f < t.terminos.size(), "accepted rows exist");
                aceptadoPor[f].insert(j);
            }
        }
        for (int f = 0; f < t.terminos.size(); ++f) {
            exigir(!aceptadoPor.at(f).isEmpty(), "each term is accepted by a definition");
            for (int g = 0; g < t.terminos.size(); ++g) {
                const bool mismoTexto = textoComparable(t.terminos.at(f)) == textoComparable(t.terminos.at(g));
                exigir(!mismoTexto || aceptadoPor.at(f) == aceptadoPor.at(g),
                       "boxes of one term text share their definitions", t.terminos.at(f));
                // Two rows with different texts may share a definition only on a board with fewer
                // definitions than terms, as when one definition is written for two terms: 3
                // terms, 2 definitions.
                exigir(mismoTexto || f == g || !aceptadoPor.at(f).intersects(aceptadoPor.at(g))
                               || t.definiciones.size() < t.terminos.size(),
                       "a definition written once accepts the terms written for it alone", t.terminos.at(f));
            }
        }
    }

    // Each writer's output is read back through detection by file extension; only KVTML carries
    // the title, so the CSV pass checks the pairs alone.
    for (const bool kvtml : {true, false}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        exigir(kvtml ? escribirKvtml(buffer, lista.titulo, lista.pares) : escribirCsv(buffer, lista.pares),
               "the writer succeeds in memory");
        const QString nombre = kvtml ? QStringLiteral("vuelta.kvtml") : QStringLiteral("vuelta.csv");
        const ResultadoDeLectura vuelta = leerDatos(buffer.data(), nombre);
        const auto *leida = std::get_if<ListaDePares>(&vuelta);
        // When nothing was read back, the detail carries the reader's message, and the abort comes
        // before leida is dereferenced on the next line.
        exigir(leida, "what was written is read back", leida ? QString() : std::get<ErrorDeLectura>(vuelta).mensaje);
        exigir(leida->pares == lista.pares, kvtml ? "KVTML keeps the pairs" : "CSV keeps the pairs",
               primeraDiferencia(lista.pares, leida->pares));
        exigir(!kvtml || leida->titulo == lista.titulo, "KVTML keeps the title", leida->titulo);
    }
}

} // namespace

// The text is decoded once and the same bytes and text are read twice, so a mismatch can only come
// from the reader itself.
void comprobarKvtml(const QByteArray &datos)
{
    const QString texto = decodificarTexto(datos);
    const ResultadoDeLectura r = leerKvtml(datos, texto, kNombre);
    comprobarResultado(r, datos);
    exigir(iguales(r, leerKvtml(datos, texto, kNombre)), "the same bytes give the same answer");
}

void comprobarDelimitado(const QByteArray &datos)
{
    const QString texto = decodificarTexto(datos);
    // The delimited reader takes only the decoded text, not the bytes.
    const ResultadoDeLectura r = leerDelimitado(texto, kNombre);
    comprobarResultado(r, datos);
    exigir(iguales(r, leerDelimitado(texto, kNombre)), "the same bytes give the same answer");
}

void comprobarLectura(const QByteArray &datos)
{
    // Detection, reading and limits together; only a list that came out whole goes on to the board
    // and round-trip checks.
    const ResultadoDeLectura r = leerDatos(datos, kNombre);
    comprobarResultado(r, datos);
    if (const auto *lista = std::get_if<ListaDePares>(&r))
        comprobarListaValida(*lista);
}

} // namespace tavirindo::fuzz
