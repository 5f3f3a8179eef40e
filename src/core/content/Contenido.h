// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The constant record a quiz window is built from: rows of term and definition,
// the layout values in twips and the answer key. The records themselves live in
// one file per category (astronomia.cpp, geografia.cpp, ...), written as tables.

#include "core/content/FilasAceptadas.h"

#include <QList>

#include <cstdint>
#include <initializer_list>

namespace tavirindo {

template<typename T, int N>
struct Lista
{
    T v[N] {};
    int n = 0;
    constexpr Lista() = default;
    constexpr Lista(std::initializer_list<T> l)
    {
        for (const T &x : l)
            v[n++] = x;
    }
    constexpr const T *begin() const { return v; }
    constexpr const T *end() const { return v + n; }
    constexpr int size() const { return n; }
    constexpr bool empty() const { return n == 0; }
    constexpr const T &operator[](int i) const { return v[i]; }
};

// A font asked for by name; an empty family means the window's standard font.
struct Fuente
{
    const char *familia = nullptr;
    double puntos = 0;
    bool negrita = false;
    constexpr bool definida() const { return familia != nullptr; }
};

struct Columna
{
    int left = 0;
    int width = 0;
};

// The term rows a definition accepts, as the tables write them: 1-based, as a mask.
struct AceptadasEnTabla
{
    std::uint16_t filas = 0;
    constexpr AceptadasEnTabla() = default;
    constexpr AceptadasEnTabla(std::initializer_list<int> rs)
    {
        for (int r : rs)
            filas |= std::uint16_t(1u << (r - 1));
    }
    constexpr bool acepta(int fila) const { return fila >= 1 && (filas >> (fila - 1)) & 1u; }
    // The one conversion to the form everything above the tables uses.
    FilasAceptadas aceptadas() const
    {
        FilasAceptadas r;
        for (int fila = 0; (filas >> fila) != 0; ++fila)
            if ((filas >> fila) & 1u)
                r.append(fila);
        return r;
    }
};

struct Fila
{
    const char *termino = "";
    const char *definicion = "";
    AceptadasEnTabla acepta;
    Fuente fuenteTermino {}; // only where a row's term differs from the others
};

struct AnchoExcepcional
{
    int fila = 0;
    int ancho = 0;
};

struct ContenidoCuestionario
{
    int numero = 0; // the quiz's number within its category
    int primerTop = 0; // top of row 1
    int separacion = 0; // gap between a row's bottom and the next top
    int alto = 0; // height of every row, where alturas is empty
    Lista<int, 11> alturas {}; // height per row
    Lista<int, 11> tops {}; // given row tops, where the gaps differ
    Columna terminos {};
    Columna definiciones {};
    Lista<AnchoExcepcional, 11> anchos {}; // definition boxes wider or narrower than their column
    Fuente fuenteVentana {};
    Fuente fuenteTerminos {};
    Fuente fuenteDefiniciones {};
    Lista<Fila, 11> filas {};
};

} // namespace tavirindo
