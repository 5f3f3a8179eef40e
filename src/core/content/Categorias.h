#pragma once
// The content tables of the six categories, one file each, in number order.

#include "core/content/Contenido.h"

namespace tavirindo::tablas {

extern const Contenido_Cuestionario astronomia[4];
extern const Contenido_Cuestionario geografia[22];
extern const Contenido_Cuestionario historia[14];
extern const Contenido_Cuestionario matematica[13];
extern const Contenido_Cuestionario miscelanias[31];
extern const Contenido_Cuestionario mitologia[10];

} // namespace tavirindo::tablas
