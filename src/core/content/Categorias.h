// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The content tables of the six categories, one file each, in number order.

#include "core/content/Contenido.h"

namespace tavirindo::tablas {

extern const ContenidoCuestionario astronomia[4];
extern const ContenidoCuestionario geografia[22];
extern const ContenidoCuestionario historia[14];
extern const ContenidoCuestionario matematica[13];
extern const ContenidoCuestionario miscelanias[31];
extern const ContenidoCuestionario mitologia[10];

} // namespace tavirindo::tablas
