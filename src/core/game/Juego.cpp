// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/Juego.h"

namespace tavirindo {

Juego::Juego(Pantalla &pantalla) : pantalla_(pantalla), items_(catalogo::total), tableros_(catalogo::total) { }

Juego::~Juego() = default;

int Juego::agregarTablero(DatosDeTablero datos)
{
    deArchivos_.push_back(std::move(datos));
    items_.emplace_back();
    tableros_.emplace_back();
    return int(items_.size());
}

void Juego::reemplazarTablero(int k, DatosDeTablero datos)
{
    retirarTablero(k);
    deArchivos_[size_t(k - 1 - catalogo::total)] = std::move(datos);
}

void Juego::retirarTablero(int k)
{
    if (tablero(k)) {
        pantalla_.cerrarCuestionario(k);
        tableros_[size_t(k - 1)].reset();
    }
    setItem(k, Marca::Nuevo, true);
}

DatosDeTablero Juego::datos(int k) const
{
    return k <= catalogo::total ? datosDe(k) : deArchivos_[size_t(k - 1 - catalogo::total)];
}

void Juego::setItem(int k, Marca marca, bool habilitado)
{
    ItemCuestionario &it = items_[size_t(k - 1)];
    if (it.marca == marca && it.habilitado == habilitado)
        return;
    it.marca = marca;
    it.habilitado = habilitado;
    pantalla_.itemCambiado(k);
}

int Juego::activo() const
{
    for (int k = 1; k <= cuestionarios(); ++k)
        if (!items_[size_t(k - 1)].habilitado)
            return k;
    return 0;
}

void Juego::cargarCuestionario(int k)
{
    if (item(k).marca != Marca::Usado) {
        habilitarCuestionarios();
        abrirCuestionario(k);
        setItem(k, item(k).marca, false);
    } else {
        pantalla_.mensaje(QStringLiteral("Este cuestionario no se puede volver a cargar"));
    }
}

void Juego::habilitarCuestionarios()
{
    for (int k = 1; k <= cuestionarios(); ++k)
        setItem(k, item(k).marca, true);
}

Tablero &Juego::crearTablero(int k, bool colocar)
{
    auto &t = tableros_[size_t(k - 1)];
    Tablero::Oyente &oyente = *this;
    t = std::make_unique<Tablero>(k, datos(k), oyente);
    pantalla_.mostrarCuestionario(*t, colocar);
    return *t;
}

void Juego::abrirCuestionario(int k)
{
    if (Tablero *t = tablero(k))
        pantalla_.mostrarCuestionario(*t, true);
    else
        crearTablero(k, true);
    setItem(k, Marca::Usado, item(k).habilitado);
}

void Juego::resetearCuestionarioActivo()
{
    if (const int k = activo())
        resetearCuestionario(k);
}

// Reaching the board of a quiz whose window the player has closed brings the window
// back, fresh, where the frame puts new child windows.
void Juego::resetearCuestionario(int k)
{
    Tablero *t = tablero(k);
    if (!t)
        t = &crearTablero(k, false);
    t->resetearCuestionario();
    pantalla_.cuestionarioReseteado(k);
}

void Juego::cuestionarioCerrado(int k) { tableros_[size_t(k - 1)].reset(); }

Resultado Juego::resultado() const
{
    return {puntaje_.correctas >= 1, QString::number(puntaje_.correctas),
            u"Usted tiene " + QString::number(puntaje_.correctas) + u'/' + QString::number(puntaje_.respondidas)
                    + u" punto/s"};
}

void Juego::anunciar(bool correcta)
{
    pantalla_.mostrarPuntaje({correcta, QString::number(puntaje_.correctas),
                              correcta ? QStringLiteral("¡Correcto!") : QStringLiteral("¡Incorrecto!")});
    pantalla_.sonar(correcta ? Sonido::Risita : Sonido::Nono);
}

void Juego::respuestaCorrecta()
{
    ++puntaje_.correctas;
    ++puntaje_.respondidas;
    anunciar(true);
}

void Juego::respuestaIncorrecta()
{
    ++puntaje_.respondidas;
    anunciar(false);
}

void Juego::respuestaSinTermino()
{
    pantalla_.cerrarPuntaje();
    resetearCuestionarioActivo();
}

void Juego::siguiente()
{
    resetearCuestionarioActivo();
    pantalla_.cerrarPuntaje();
}

void Juego::resetearContador()
{
    puntaje_.respondidas = 0;
    puntaje_.correctas = 0;
    habilitarCuestionarios();
    for (int k = 1; k <= cuestionarios(); ++k)
        setItem(k, Marca::Nuevo, item(k).habilitado);
    for (int k = 1; k <= cuestionarios(); ++k) {
        if (tablero(k)) {
            pantalla_.cerrarCuestionario(k);
            tableros_[size_t(k - 1)].reset();
        }
    }
    pantalla_.mensaje(QStringLiteral("El contador se ha reniciado"));
}

} // namespace tavirindo
