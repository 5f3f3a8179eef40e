// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the teacher's view needs of a results folder, made in one go off the window's
// thread: the answers, the class list, the quizzes that have some, and the summary for
// the filter chosen. Opened again with nothing changed in the folder and the same filter, the last
// summary stands: only the files' sizes and times are looked at. One reading at a time.

#include "core/results/Resumen.h"

namespace tavirindo {

struct VistaDeClase
{
    Clase clase;
    QList<QPair<quint32, QString>> cuestionarios; // as cuestionariosDe gives them
    QStringList lista; // the class list, as listaDeClase gives it
    FiltroDeClase filtro;
    ResumenDeClase resumen; // of clase, for filtro
};

class LecturaDeClase
{
public:
    VistaDeClase leer(const QString &carpeta, const FiltroDeClase &filtro);
    // How many files the last reading had to read (not kept from before).
    int leidosUltimaVez() const { return lector_.leidosUltimaVez(); }

private:
    LectorDeCarpeta lector_;
    VistaDeClase ultima_;
};

} // namespace tavirindo
