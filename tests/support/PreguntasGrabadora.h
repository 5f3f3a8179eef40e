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
    std::deque<CambiadoEnDisco> respuestasCambiadoEnDisco;
    std::deque<TituloSinLugar> respuestasTituloSinLugar;
    std::deque<bool> respuestasCambiarTitulo; // nothing queued keeps the title
    QStringList preguntas; // "alCerrar: <title>", "nombreOcupado: <name>", "cambiadoEnDisco: <name>",
            // "tituloSinLugar: <name>, <title>", "cambiarTitulo: <title> -> <new>"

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

    CambiadoEnDisco cambiadoEnDisco(QWidget *, const QString &nombre) override
    {
        preguntas << QStringLiteral("cambiadoEnDisco: ") + nombre;
        return tomar(respuestasCambiadoEnDisco, CambiadoEnDisco::Cancelar);
    }
    TituloSinLugar tituloSinLugar(QWidget *, const QString &nombre, const QString &titulo) override
    {
        preguntas << QStringLiteral("tituloSinLugar: %1, %2").arg(nombre, titulo);
        return tomar(respuestasTituloSinLugar, TituloSinLugar::Cancelar);
    }
    bool cambiarTitulo(QWidget *, const QString &titulo, const QString &nuevo) override
    {
        preguntas << QStringLiteral("cambiarTitulo: %1 -> %2").arg(titulo, nuevo);
        return tomar(respuestasCambiarTitulo, false);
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
