// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers the list editor's questions from a queue instead of a message box, and
// records what was asked.

#include "ui/editor/Preguntas.h"

#include <QStringList>
#include <deque>

namespace tavirindo::prueba {

class PreguntasGrabadora : public Preguntas
{
public:
    // The next answers, in order; a question asked with nothing queued cancels.
    std::deque<AlCerrar> respuestasAlCerrar;
    std::deque<NombreOcupado> respuestasNombreOcupado;
    QStringList preguntas; // "alCerrar: <title>", "nombreOcupado: <name>"

    AlCerrar alCerrar(QWidget *, const QString &titulo) override
    {
        preguntas << QStringLiteral("alCerrar: ") + titulo;
        return tomar(respuestasAlCerrar, AlCerrar::Cancelar);
    }
    NombreOcupado nombreOcupado(QWidget *, const QString &nombre) override
    {
        preguntas << QStringLiteral("nombreOcupado: ") + nombre;
        return tomar(respuestasNombreOcupado, NombreOcupado::Cancelar);
    }

private:
    template<typename T>
    static T tomar(std::deque<T> &cola, T siNo)
    {
        if (cola.empty())
            return siNo;
        const T r = cola.front();
        cola.pop_front();
        return r;
    }
};

} // namespace tavirindo::prueba
