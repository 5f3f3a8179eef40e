// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class at a glance, from the answers read: for each pupil and quiz how much of the
// board was done (pairs answered of the board's pairs) apart from how well (right answers
// of those given; a definition ticked with no term counts in neither), the same per
// pupil over the boards opened, and per quiz the pairs most often missed with the
// definitions wrongly chosen for them. Pupils of the class list with no answer are there
// at nothing. Filtered by day (the writer's own calendar) and by quiz. A quiz is told
// apart by its key, never by its title: two versions of a list show with the day each
// was first played.

#include "core/results/Formato.h"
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

struct Progreso
{
    int pares = 0; // of the boards opened
    int paresRespondidos = 0; // terms ticked in an answer, each once
    int correctas = 0;
    int respondidas = 0;
    double completado() const { return pares ? 100.0 * paresRespondidos / pares : 0; }
    double porcentaje() const { return respondidas ? 100.0 * correctas / respondidas : 0; }
};

struct FilaDeClase : Progreso
{
    QString alumno;
    QString cuestionario; // its name; empty for a pupil of the list with no answers
    bool sinRespuestas = false; // on the class list, nothing within the filter
    bool terminado() const { return pares > 0 && paresRespondidos >= pares; }
};

struct AlumnoDeClase : Progreso
{
    QString alumno;
    int tableros = 0; // boards opened
    int terminados = 0; // every pair of them answered
    bool sinRespuestas = false;
};

struct ParFallado
{
    QString termino;
    QString esperada; // the definitions that accept it
    int veces = 0;
    int alumnos = 0; // pupils who missed it, each once
    QList<QPair<QString, int>> elegidas; // wrongly chosen instead, most often first
};

struct FallosDeCuestionario
{
    quint32 clave = 0;
    QString cuestionario; // its name
    QList<ParFallado> pares; // most often missed first
};

struct ResumenDeClase
{
    QList<FilaDeClase> filas; // by pupil as in alumnos, then by quiz
    QList<AlumnoDeClase> alumnos; // most done first, then most right, then by name
    QList<FallosDeCuestionario> fallos; // by quiz name
    int ilegibles = 0;
    QStringList omitidos;
};

inline constexpr int kParesFallados = 10; // the most-missed pairs kept for each quiz

// lista: the class list's names (alumnos.txt), each shown even with no answer.
ResumenDeClase resumir(const Clase &clase, const FiltroDeClase &filtro, const QStringList &lista = {});
// The quizzes that have answers: key and name, by name. A title that two quizzes share
// (a list changed after it was played) gets each one's first day: «Célula — versión del
// 12/12/2026».
QList<QPair<quint32, QString>> cuestionariosDe(const Clase &clase);
// One pupil's answers within the filter, in the order they were given.
std::vector<RespuestaLeida> respuestasDe(const Clase &clase, const QString &alumno, const FiltroDeClase &filtro);
// The terms an answer ticked, with what accepts each.
resultados::Marcados marcadosDe(const Clase &clase, const RespuestaLeida &r);
// The day of an answer on the writer's calendar.
QDate diaDe(const RespuestaLeida &r);
// The table as a spreadsheet reads it (the same rules as the results files; a pupil's
// text never starts a formula). False when the device refused the bytes.
bool escribirTabla(QIODevice &destino, const QList<FilaDeClase> &filas);

// The class list of a results folder: its alumnos.txt, a regular file only, names as
// the folder's are shown. Empty when there is none. Waits on the disk: never on the
// window's thread.
QStringList listaDeClase(const QString &carpeta);

} // namespace tavirindo
