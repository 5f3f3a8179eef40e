// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pupil's progress in the frame's menus: "Repaso del día" with the pairs due today,
// "Mi progreso", and "Borrar mi progreso...".

class QAction;
class QMenu;
class QWidget;

namespace tavirindo {

class Mensajero;
class Registro;
class Repasos;

// The pupil whose progress it is: the name given in "¿Quién juega?" while the class's
// results are recorded, else the account's.
void seguirAlAlumno(Repasos &repasos, Registro &registro);

// "Repaso del día (12)" (disabled while nothing is due, or while the boxes are being read)
// before "Resetear Contador"; "Mi progreso" at the end of "Ver"; "Borrar mi progreso..." at
// the end of "Formato". The frame's menus are found by their names.
void agregarMenusDeProgreso(QWidget *marco, Repasos &repasos, Mensajero &mensajero);

} // namespace tavirindo
