// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fonts of a worksheet: one standard face in a few sizes, and the fonts a quiz asks
// for by name on its rows.

#include "core/worksheet/Hoja.h"

#include <QFont>

namespace tavirindo::estilo {

inline constexpr double kPuntosTexto = 12; // terms and definitions, the name and date lines
inline constexpr double kPuntosTitulo = 16; // a sheet's caption, "Respuestas"
inline constexpr double kPuntosRespuestas = 11; // the answer key
inline constexpr double kPuntosNota = 10.5; // the instruction under the name

QFont estandar(double puntos, bool negrita = false, bool cursiva = false);

// A row's own font where it has one, never smaller than the text around it (the quiz
// windows' sizes are for a screen); else the standard one.
QFont deFila(const FuenteDeHoja &f);

} // namespace tavirindo::estilo
