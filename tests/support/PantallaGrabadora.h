// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A screen that records what the game asks of it, as short texts, instead of showing it.

#include "core/board/Tablero.h"
#include "core/game/Juego.h"
#include "core/game/Pantalla.h"

#include <QStringList>
#include <functional>
#include <set>

namespace tavirindo::prueba {

class PantallaGrabadora : public Pantalla
{
public:
    QStringList registro; // every call, in order
    std::set<int> abiertos; // quiz windows open
    bool puntajeAbierto = false; // the feedback window
    Retroalimentacion ultimo;
    int profundidad = 0; // nesting of calls seen, for the reset chain
    std::function<void(const QString &)> alMensaje;

    QStringList mensajes() const { return registro.filter(QStringLiteral("mensaje:")); }

    void mostrarCuestionario(Tablero &t, bool colocar) override
    {
        abiertos.insert(t.k());
        registro << QStringLiteral("mostrarCuestionario:%1:%2").arg(t.k()).arg(colocar ? "colocar" : "libre");
    }
    void cerrarCuestionario(int k) override
    {
        abiertos.erase(k);
        registro << QStringLiteral("cerrarCuestionario:%1").arg(k);
    }
    void mostrarPuntaje(const Retroalimentacion &r) override
    {
        puntajeAbierto = true;
        ultimo = r;
        registro << u"mostrarPuntaje:" + r.mensaje + u':' + r.puntos;
    }
    void cerrarPuntaje() override
    {
        if (puntajeAbierto)
            registro << QStringLiteral("cerrarPuntaje");
        puntajeAbierto = false;
    }
    void mensaje(const QString &texto) override
    {
        registro << u"mensaje:" + texto;
        if (alMensaje)
            alMensaje(texto);
    }
    void sonar(Sonido s) override
    {
        registro << (s == Sonido::Risita ? QStringLiteral("sonar:Risita") : QStringLiteral("sonar:Nono"));
    }
    void itemCambiado(int) override { }
    void cuestionarioReseteado(int) override { }
};

} // namespace tavirindo::prueba
