// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/LecturaDeClase.h"

namespace tavirindo {

VistaDeClase LecturaDeClase::leer(const QString &carpeta, const FiltroDeClase &filtro)
{
    Clase clase = lector_.leer(carpeta);
    QStringList lista = listaDeClase(carpeta);
    // The reader numbers its readings from 1: the empty view made here has none.
    const bool igual = clase.version == ultima_.clase.version;
    if (!igual)
        ultima_.cuestionarios = cuestionariosDe(clase);
    if (!igual || !(filtro == ultima_.filtro) || lista != ultima_.lista) {
        ultima_.resumen = resumir(clase, filtro, lista);
        ultima_.lista = std::move(lista);
        ultima_.filtro = filtro;
    }
    ultima_.clase = std::move(clase);
    return ultima_;
}

} // namespace tavirindo
