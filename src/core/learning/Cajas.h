// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pupil's review boxes, made from the answers alone. A miss puts a pair in box 1; a
// right answer moves it up one box, and a pair first met and answered right starts in
// box 2. Box 1 is due a day after its last answer, box 2 three days after, box 3 seven;
// a right answer in box 3 makes it learned. Days are the calendar days the pupil lived:
// the local date of each answer, with the offset its writer had.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace tavirindo::aprendizaje {

// Where a pair belongs: a built-in quiz (its category's word and number) or a teacher's
// list (category "Lista", no number, its title).
struct ListaDelPar
{
    QString categoria;
    int numero = 0;
    QString titulo; // the quiz's caption, or the list's title
    QString claveHecha; // clave(), once made: shared by the answers of one list

    // What tells two lists apart: a built-in quiz by its place in the catalogue, a list by
    // its title.
    QString clave() const;
};

// One pair answered once: its texts as the board compares them, and the outcome.
struct Intento
{
    qint64 msUtc = 0;
    qint32 offset = 0; // the writer's offset from UTC, in seconds
    ListaDelPar lista;
    QString termino;
    QString definicion;
    bool correcta = false;
};

enum Caja { Caja1 = 1, Caja2 = 2, Caja3 = 3, Aprendido = 4 };

struct EstadoDePar
{
    ListaDelPar lista; // as last answered
    QString termino;
    QString definicion;
    Caja caja = Caja1;
    QDate ultima; // the local day of its last answer
    qint64 ultimaMs = 0;
    int respuestas = 0;

    // The day it is due: its last answer's day and its box's wait; null once learned.
    // An answer dated after today (a clock set back) is due today: no clock hides a pair.
    QDate vence(QDate hoy) const;
    bool pendiente(QDate hoy) const { return caja != Aprendido && vence(hoy) <= hoy; }
};

// The days a box waits after its last answer.
int espera(Caja caja);

// The boxes as the answers leave them. Answers are taken in the order of their times
// (those of the same second in the order given); anotar() takes one more, which must
// not be older than the ones before.
class Cajas
{
public:
    void anotar(const Intento &intento);
    const QList<EstadoDePar> &pares() const { return pares_; } // in the order first met
    const EstadoDePar *par(const QString &lista, const QString &termino, const QString &definicion) const;
    bool isEmpty() const { return pares_.isEmpty(); }

private:
    struct Clave
    {
        QString lista, termino, definicion;
        bool operator==(const Clave &) const = default;
        friend size_t qHash(const Clave &c, size_t semilla = 0)
        {
            return qHashMulti(semilla, c.lista, c.termino, c.definicion);
        }
    };
    QHash<Clave, qsizetype> indice_;
    QList<EstadoDePar> pares_;
};

Cajas cajasDe(const QList<Intento> &historial);

// The pairs due today, the most overdue first (then those answered longest ago, then
// in the order first met).
QList<EstadoDePar> pendientes(const Cajas &cajas, QDate hoy);
qsizetype cuantosPendientes(const Cajas &cajas, QDate hoy);

// A quiz's or list's pairs at a glance.
struct ProgresoDeLista
{
    ListaDelPar lista;
    int pares = 0; // met
    int enCaja[3] = {0, 0, 0};
    int aprendidos = 0;
    int pendientes = 0; // due today
};

// One line per quiz or list, in the order first met.
QList<ProgresoDeLista> progresoPorLista(const Cajas &cajas, QDate hoy);

} // namespace tavirindo::aprendizaje
