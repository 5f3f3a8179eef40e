// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed list of the 94 quizzes in six categories. A quiz is known by its
// global index k (1..94) or by category and number; everything here is constant.

#include <QString>
#include <span>
#include <vector>

namespace tavirindo {

struct Categoria
{
    int posicion; // 1..6, the order of the menu and of the category picker
    const char *palabra; // "Historia": spelled as in the window names
    const char *plural; // "Miscelánias" where the item names and the picker use the plural
    const char *tituloSubmenu; // "&Historia", with its access key
    int cuestionarios;
};

struct Cuestionario
{
    int k;
    int categoria; // index into categorias(), 0..5
    int numero;
    int posicionMenu;
    int pares;
    const char *titulo;

    const Categoria &cat() const;
    QString textoTitulo() const { return QString::fromUtf8(titulo); }
};

namespace catalogo {

inline constexpr int total = 94;
inline constexpr int kCategorias = 6;

std::span<const Categoria> categorias();
std::span<const Cuestionario> todos(); // k order
const Cuestionario &cuestionario(int k); // 1..94
const Cuestionario &cuestionario(int categoria, int numero);
std::span<const Cuestionario> deCategoria(int categoria); // number order
std::vector<const Cuestionario *> enOrdenDeMenu(int categoria);

} // namespace catalogo
} // namespace tavirindo
