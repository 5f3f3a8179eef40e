// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The object names of the widgets that stand for a category or a quiz, and the picker's
// title. Tests, accessibility tools and scripts find the windows by these names.

#include <QString>

namespace tavirindo {

struct Categoria;
struct Cuestionario;

namespace nombres {

QString submenu(const Categoria &cat); // mnuCuestionariosHistoria
QString selector(const Categoria &cat); // frmMenú_Historia
QString tituloSelector(const Categoria &cat); // "Menú Historia"

QString ventana(const Cuestionario &q); // frmHistoria1
QString item(const Cuestionario &q); // mnuCuestionariosHistoriaHistoria1
QString etiqueta(const Cuestionario &q); // lblHistoria1

} // namespace nombres
} // namespace tavirindo
