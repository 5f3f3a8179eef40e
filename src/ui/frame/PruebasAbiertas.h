// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Abiertos" lists, after the files opened by name, the lists tried in an editor: each
// board of a try can be opened again from there, as a file's can.

class QMenu;

namespace tavirindo {

class Editores;
class Juego;

void agregarPruebas(QMenu *menu, const Editores &editores, Juego &juego);

} // namespace tavirindo
