// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the board shows the right pair after a miss: on unless turned off, for a test.
// Kept in the same files as the results' settings, and in the same way: what the school's
// file sets, the user's cannot change.

#include <QStringList>
#include <optional>

namespace tavirindo {

struct AjusteDeRespuesta
{
    bool mostrar = true;
    bool deLaEscuela = false; // set in the school's file
};

namespace ajustes {

inline constexpr char kMostrarRespuesta[] = "aprendizaje/mostrarRespuesta";

AjusteDeRespuesta leerMostrarRespuesta(const QString &usuario, const QStringList &sistema);
AjusteDeRespuesta leerMostrarRespuesta();
// Into the user's file. The Spanish reason when it could not be written.
std::optional<QString> guardarMostrarRespuesta(const QString &usuario, bool mostrar);

} // namespace ajustes
} // namespace tavirindo
