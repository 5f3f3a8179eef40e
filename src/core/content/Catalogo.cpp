// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/Catalogo.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace tavirindo {
namespace {

// clang-format off
constexpr std::array<Categoria, catalogo::kCategorias> kTodasLasCategorias{{
    {1, "Astronomía", "Astronomía",  "&Astronomía",   4},
    {2, "Geografía",  "Geografía",   "&Geografía",   22},
    {3, "Historia",   "Historia",    "&Historia",    14},
    {4, "Matemática", "Matemática",  "&Matemática",  13},
    {5, "Miscelánia", "Miscelánias", "Mis&celánias", 31},
    {6, "Mitología",  "Mitología",   "M&itología",   10},
}};

// k, category, number, menu position, pairs, caption
constexpr std::array<Cuestionario, catalogo::total> kCuestionarios{{
    { 1, 0,  1,  4,  9, "Satélites de los planetas de nuestro sistema solar"},
    { 2, 0,  2,  1, 10, "Conceptos astronómicos I"},
    { 3, 0,  3,  2, 10, "Conceptos astronómicos II"},
    { 4, 0,  4,  3, 10, "Conceptos astronómicos III"},
    { 5, 1,  1,  1, 10, "Capitales de los países del mundo I"},
    { 6, 1,  2,  2, 10, "Capitales de los países del mundo II"},
    { 7, 1,  3,  3, 10, "Capitales de los países del mundo III"},
    { 8, 1,  4,  4, 10, "Capitales de los países del mundo IV"},
    { 9, 1,  5,  5, 10, "Capitales de los países del mundo V"},
    {10, 1,  6,  6, 10, "Capitales de los países del mundo VI"},
    {11, 1,  7,  7, 10, "Capitales de los países del mundo VII"},
    {12, 1,  8,  8, 10, "Capitales de los países del mundo VIII"},
    {13, 1,  9,  9, 10, "Capitales de los países del mundo IX"},
    {14, 1, 10, 10, 10, "Capitales de los países del mundo X"},
    {15, 1, 11, 11, 10, "Capitales de los países del mundo XI"},
    {16, 1, 12, 12, 10, "Capitales de los países del mundo XII"},
    {17, 1, 13, 13, 10, "Capitales de los países del mundo XIII"},
    {18, 1, 14, 14, 10, "Capitales de los países del mundo XIV"},
    {19, 1, 15, 15, 10, "Capitales de los países del mundo XV"},
    {20, 1, 16, 16, 10, "Capitales de los países del mundo XVI"},
    {21, 1, 17, 17, 10, "Capitales de los países del mundo XVII"},
    {22, 1, 18, 18, 10, "Capitales de los países del mundo XVIII"},
    {23, 1, 19, 19, 10, "Capitales de los países del mundo XIX"},
    {24, 1, 20, 20, 10, "Conceptos geográficos I"},
    {25, 1, 21, 21, 10, "Conceptos geográficos II"},
    {26, 1, 22, 22, 10, "Conceptos geográficos III"},
    {27, 2,  1,  1, 10, "Personajes de la historia I"},
    {28, 2,  2,  2, 10, "Personajes de la historia II"},
    {29, 2,  3,  3, 10, "Personajes de la historia III"},
    {30, 2,  4,  4, 10, "Personajes de la historia IV"},
    {31, 2,  5,  5, 10, "Personajes de la historia V"},
    {32, 2,  6,  6, 10, "Personajes de la historia VI"},
    {33, 2,  7,  7, 10, "Personajes de la historia VII"},
    {34, 2,  8,  8, 10, "Personajes de la historia VIII"},
    {35, 2,  9,  9, 10, "Personajes de la historia IX"},
    {36, 2, 10, 10, 10, "Personajes de la historia X"},
    {37, 2, 11, 11, 10, "Personajes de la historia XI"},
    {38, 2, 12, 12, 10, "Personajes de la historia XII"},
    {39, 2, 13, 13, 10, "Personajes de la historia XIII"},
    {40, 2, 14, 14, 10, "Personajes de la historia XIV"},
    {41, 3,  1,  3, 11, "Tabla de multiplicar del cero"},
    {42, 3,  2,  4, 11, "Tabla de multiplicar del uno"},
    {43, 3,  3,  5, 11, "Tabla de multiplicar del dos"},
    {44, 3,  4,  6, 11, "Tabla de multiplicar del tres"},
    {45, 3,  5,  7, 11, "Tabla de multiplicar del cuatro"},
    {46, 3,  6,  8, 11, "Tabla de multiplicar del cinco"},
    {47, 3,  7,  9, 11, "Tabla de multiplicar del seis"},
    {48, 3,  8, 10, 11, "Tabla de multiplicar del siete"},
    {49, 3,  9, 11, 11, "Tabla de multiplicar del ocho"},
    {50, 3, 10, 12, 11, "Tabla de multiplicar del nueve"},
    {51, 3, 11, 13, 11, "Tabla de multiplicar del diez"},
    {52, 3, 12,  1, 11, "Potencias I"},
    {53, 3, 13,  2, 11, "Potencias II"},
    {54, 4,  1,  5, 10, "Grandes invenciones y descubrimientos I"},
    {55, 4,  2,  6, 10, "Grandes invenciones y descubrimientos II"},
    {56, 4,  3,  7, 10, "Grandes invenciones y descubrimientos III"},
    {57, 4,  4,  8, 10, "Grandes invenciones y descubrimientos IV"},
    {58, 4,  5,  9, 10, "Grandes invenciones y descubrimientos V"},
    {59, 4,  6, 10, 10, "Grandes invenciones y descubrimientos VI"},
    {60, 4,  7, 11, 10, "Grandes invenciones y descubrimientos VII"},
    {61, 4,  8, 12, 10, "Grandes invenciones y descubrimientos VIII"},
    {62, 4,  9, 13, 10, "Grandes invenciones y descubrimientos IX"},
    {63, 4, 10, 14, 10, "Grandes invenciones y descubrimientos X"},
    {64, 4, 11, 15, 10, "Grandes invenciones y descubrimientos XI"},
    {65, 4, 12, 16, 10, "Grandes invenciones y descubrimientos XII"},
    {66, 4, 13, 17, 10, "Grandes invenciones y descubrimientos XIII"},
    {67, 4, 14, 18, 10, "Grandes invenciones y descubrimientos XIV"},
    {68, 4, 15, 19, 10, "Grandes invenciones y descubrimientos XV"},
    {69, 4, 16, 20, 10, "Grandes invenciones y descubrimientos XVI"},
    {70, 4, 17, 21, 10, "Grandes invenciones y descubrimientos XVII"},
    {71, 4, 18, 22, 10, "Grandes invenciones y descubrimientos XVIII"},
    {72, 4, 19, 23, 10, "Grandes invenciones y descubrimientos XIX"},
    {73, 4, 20, 24, 10, "Grandes invenciones y descubrimientos XX"},
    {74, 4, 21, 25, 10, "Grandes invenciones y descubrimientos XXI"},
    {75, 4, 22, 26, 10, "Grandes invenciones y descubrimientos XXII"},
    {76, 4, 23, 27, 10, "Grandes invenciones y descubrimientos XXIII"},
    {77, 4, 24, 28, 10, "Grandes invenciones y descubrimientos XXIV"},
    {78, 4, 25, 29, 10, "Grandes invenciones y descubrimientos XXV"},
    {79, 4, 26, 30, 10, "Grandes invenciones y descubrimientos XXVI"},
    {80, 4, 27, 31, 10, "Grandes invenciones y descubrimientos XXVII"},
    {81, 4, 28,  1, 10, "Emoticones I"},
    {82, 4, 29,  2, 10, "Emoticones II"},
    {83, 4, 30,  3, 10, "Emoticones III"},
    {84, 4, 31,  4,  9, "Emoticones IV"},
    {85, 5,  1,  8, 10, "Dioses de la mitología romana I"},
    {86, 5,  2,  9, 11, "Dioses de la mitología romana II"},
    {87, 5,  3,  4, 10, "Dioses de la mitología griega I"},
    {88, 5,  4,  5, 11, "Dioses de la mitología griega II"},
    {89, 5,  5,  1, 10, "Dioses de la mitología egipcia I"},
    {90, 5,  6,  2,  4, "Dioses de la mitología egipcia II"},
    {91, 5,  7,  3, 10, "Dioses de la mitología germánica y escandinava"},
    {92, 5,  8,  7,  8, "Dioses de la mitología maya"},
    {93, 5,  9,  6,  6, "Dioses de la mitología inca"},
    {94, 5, 10, 10,  9, "Dioses de la mitología sumeria"},
}};
// clang-format on

constexpr bool ordenado()
{
    // Checks at build time that row i holds k = i + 1; cuestionario(k) depends on this to index
    // the table at k - 1 without searching.
    for (int i = 0; i < catalogo::total; ++i)
        if (kCuestionarios[i].k != i + 1)
            return false;
    return true;
}
// A quiz row put out of order stops the build instead of making cuestionario return the wrong
// quiz.
static_assert(ordenado(), "the quizzes are listed in k order");

// Gives the 0-based table index of a category's first quiz. It relies on the quizzes being grouped
// by category, in category order, with each group as long as that category's count; the
// static_assert above checks only k order, not this grouping.
int primero(int categoria)
{
    int k = 0;
    // Sums the quiz counts of the earlier categories. Example: for categoria 2 (Historia) the sum
    // is 4 + 22 = 26, and kCuestionarios[26] is k 27, "Personajes de la historia I".
    for (int c = 0; c < categoria; ++c)
        k += kTodasLasCategorias[c].cuestionarios;
    return k;
}

} // namespace

// categoria is a 0-based index into the category table; the Astronomía quizzes carry 0.
const Categoria &Cuestionario::cat() const { return kTodasLasCategorias[categoria]; }

namespace catalogo {

// Both spans view the static tables directly, so they stay valid for the whole run.
std::span<const Categoria> categorias() { return kTodasLasCategorias; }
std::span<const Cuestionario> todos() { return kCuestionarios; }

// k is the 1-based quiz number across all categories; the range is a precondition, and the assert
// checks it only in builds without NDEBUG.
const Cuestionario &cuestionario(int k)
{
    assert(k >= 1 && k <= total);
    return kCuestionarios[k - 1];
}

// categoria is 0-based and numero is 1-based within it. Example: categoria 3 (Matemática) with
// numero 12 gives 4 + 22 + 14 = 40, then 40 + 12 - 1 = 51, which is k 52, "Potencias I".
const Cuestionario &cuestionario(int categoria, int numero)
{
    // Reading the count for categoria requires categoria to be a valid category index already;
    // only numero is checked against it.
    assert(numero >= 1 && numero <= kTodasLasCategorias[categoria].cuestionarios);
    return kCuestionarios[primero(categoria) + numero - 1];
}

std::span<const Cuestionario> deCategoria(int categoria)
{
    // The category's quizzes in k order, as one contiguous slice that starts at primero and is as
    // long as the category's quiz count.
    return std::span(kCuestionarios).subspan(primero(categoria), kTodasLasCategorias[categoria].cuestionarios);
}

// Returns the same quizzes sorted by menu position. The pointers point into the static table and
// so stay valid.
std::vector<const Cuestionario *> enOrdenDeMenu(int categoria)
{
    std::vector<const Cuestionario *> lista;
    for (const Cuestionario &c : deCategoria(categoria))
        lista.push_back(&c);
    // std::sort is not stable, but within each category the table gives every menu position only
    // once, so the order is fixed. Example: Astronomía comes out as k 2, 3, 4, 1, and in
    // Matemática "Potencias I" and "II" come before the multiplication tables.
    std::sort(lista.begin(), lista.end(), [](auto *a, auto *b) { return a->posicionMenu < b->posicionMenu; });
    return lista;
}

} // namespace catalogo
} // namespace tavirindo
