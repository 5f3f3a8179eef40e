// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/learning/Cuaderno.h"

#include "core/learning/Historial.h"
#include "core/results/Cuenta.h"
#include "core/results/Grabadora.h"

#include <QDir>
#include <QFile>

namespace tavirindo::aprendizaje {

// This key is used in Origenes lookups: the term and the definition with the separator between
// them.
QString claveDeOrigen(const QString &termino, const QString &definicion) { return termino + u'\x1f' + definicion; }

QList<Intento> paresDe(const RespuestaDada &r, const Origenes *origenes, const QDateTime &momento)
{
    QList<Intento> pares;
    // An answer with no term ticked touches no pair.
    if (r.veredicto == Veredicto::SinTermino)
        return pares;
    const IdentidadDeCuestionario &q = r.cuestionario;
    // A built-in quiz (nonzero number) keeps its caption. A list board's "Title (2 de 3)" becomes
    // "Title", so all the boards of one list share a list.
    const ListaDelPar delTablero {q.categoria, q.numero, q.numero ? q.titulo : tituloDeLista(q.titulo), {}};
    const auto agregar = [&](const QString &termino, const QString &definicion, bool correcta) {
        Intento &i = pares.emplace_back();
        i.msUtc = momento.toMSecsSinceEpoch();
        i.offset = momento.offsetFromUtc();
        // On a review board, each pair is looked up among the board's origins. A pair found there
        // goes under its own list, and one not found goes under the board's list.
        i.lista = origenes ? origenes->value(claveDeOrigen(termino, definicion), delTablero) : delTablero;
        i.termino = termino;
        i.definicion = definicion;
        i.correcta = correcta;
    };
    if (r.veredicto == Veredicto::Correcta) {
        // A right answer gives a pair only when exactly one term was ticked. Otherwise it gives
        // none.
        if (r.terminos.size() == 1)
            agregar(r.terminos.constFirst(), r.definicion, true);
        return pares;
    }
    // When there is one accepting list per ticked term, that list is used. Otherwise each term's
    // expected text is split on newlines, with empty parts skipped. For example, "a\nb" gives two
    // missed pairs for that term.
    const bool estructurado = r.aceptan.size() == r.terminos.size();
    for (qsizetype t = 0; t < r.terminos.size(); ++t) {
        const QStringList aceptan = estructurado ? r.aceptan.at(t) : r.esperadas.value(t).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &d : aceptan)
            agregar(r.terminos.at(t), d, false);
    }
    return pares;
}

Cuaderno::Cuaderno(const QString &carpeta, const QString &alumno) : carpeta_(carpeta), alumno_(alumno) { }

Cuaderno::~Cuaderno()
{
    if (grabadora_)
        grabadora_->terminar();
}

QString Cuaderno::archivo() const { return grabadora_ ? grabadora_->archivo() : QString(); }

void Cuaderno::agregarRepaso(const QString &huella, const Origenes &origenes) { repasos_.insert(huella, origenes); }

QList<Intento> Cuaderno::anotar(const RespuestaDada &r)
{
    // An empty fingerprint is never looked up, so such a board always counts as a non-review
    // board.
    const auto repaso = r.cuestionario.huella.isEmpty() ? repasos_.cend() : repasos_.constFind(r.cuestionario.huella);
    const QList<Intento> pares
            = paresDe(r, repaso == repasos_.cend() ? nullptr : &*repaso, QDateTime::currentDateTime());
    if (pares.isEmpty())
        return pares;
    // The writer is made with the first answer that has pairs, so a session without any leaves no
    // file.
    if (!grabadora_) {
        // The folder is limited to its owner only when mkpath succeeds.
        if (QDir().mkpath(carpeta_))
            QFile::setPermissions(carpeta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The account's alone: it says what this pupil knows.
        grabadora_ = std::make_unique<Grabadora>(carpeta_, alumno_, nombreDelEquipo(), nullptr,
                                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // No message box in the middle of play: the writer keeps the lines and tries again.
        QObject::connect(grabadora_.get(), &Grabadora::sinCarpeta, grabadora_.get(),
                         [](const QString &motivo) { qWarning("%s", qUtf8Printable(motivo)); });
    }
    // Each pair becomes its own line, holding one term with its one definition under the pair's
    // own list. The answer's given definition and counters are copied into every line.
    for (const Intento &i : pares) {
        RespuestaDada linea;
        linea.cuestionario = {i.lista.categoria, i.lista.numero, i.lista.titulo, {}};
        linea.terminos = {i.termino};
        linea.esperadas = {i.definicion};
        linea.aceptan = {{i.definicion}};
        linea.definicion = r.definicion;
        linea.veredicto = i.correcta ? Veredicto::Correcta : Veredicto::Incorrecta;
        linea.correctas = r.correctas;
        linea.respondidas = r.respondidas;
        grabadora_->respondida(linea);
    }
    return pares;
}

} // namespace tavirindo::aprendizaje
