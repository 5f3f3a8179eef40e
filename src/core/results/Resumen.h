// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class at a glance, from the answers read: for each pupil and quiz the right answers
// out of those given (a definition ticked with no term counts in neither), each pupil's
// share of right answers, and per quiz the pairs most often missed with the definitions
// wrongly chosen for them. Filtered by day (the writer's own calendar) and by quiz.

#include "core/results/Lector.h"

#include <QDate>

class QIODevice;

namespace tavirindo {

struct FiltroDeClase
{
    QDate desde; // null: no bound
    QDate hasta;
    quint32 cuestionario = 0; // 0: every quiz
    bool operator==(const FiltroDeClase &) const = default;
};

struct FilaDeClase
{
    QString alumno;
    QString cuestionario; // its title
    int correctas = 0;
    int respondidas = 0;
    double porcentaje() const { return respondidas ? 100.0 * correctas / respondidas : 0; }
};

struct ParFallado
{
    QString termino;
    QString esperada; // the definitions that accept it
    int veces = 0;
    QList<QPair<QString, int>> elegidas; // wrongly chosen instead, most often first
};

struct FallosDeCuestionario
{
    QString cuestionario;
    QList<ParFallado> pares; // most often missed first
};

struct ResumenDeClase
{
    QList<FilaDeClase> filas; // by pupil, then by quiz
    QList<QPair<QString, double>> porAlumno; // percent right, by pupil
    QList<FallosDeCuestionario> fallos; // by quiz title
    int ilegibles = 0;
};

inline constexpr int kParesFallados = 10; // the most-missed pairs kept for each quiz

ResumenDeClase resumir(const Clase &clase, const FiltroDeClase &filtro);
// The quizzes that have answers: key and title, by title.
QList<QPair<quint32, QString>> cuestionariosDe(const Clase &clase);
// One pupil's answers within the filter, in the order they were given.
std::vector<RespuestaLeida> respuestasDe(const Clase &clase, const QString &alumno, const FiltroDeClase &filtro);
// The day of an answer on the writer's calendar.
QDate diaDe(const RespuestaLeida &r);
// The table as a spreadsheet reads it (the same rules as the results files). False when
// the device refused the bytes.
bool escribirTabla(QIODevice &destino, const QList<FilaDeClase> &filas);

} // namespace tavirindo
