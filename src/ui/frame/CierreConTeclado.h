// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ctrl+F4 closes the child window in front, as its close box does, the way programs with
// many documents in one frame let the keyboard close a document. A child window with no
// close box (the background, the feedback window) is left as it is.

class QMdiArea;
class QWidget;

namespace tavirindo {

// Gives marco the command (marco owns it); it acts on the active child window of area.
void agregarCierreConTeclado(QWidget *marco, QMdiArea *area);

} // namespace tavirindo
