// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame's notice that the results folder does not answer: a line in the frame's status
// bar, shown while it lasts, never a box that stops the game.

class QMainWindow;

namespace tavirindo {

class Registro;

void mostrarAvisosDeResultados(Registro &registro, QMainWindow *marco);

} // namespace tavirindo
