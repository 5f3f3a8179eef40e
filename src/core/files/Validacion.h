// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The limits every list must keep, whatever format it came in.

#include "core/files/Par.h"

#include <optional>

namespace tavirindo {

// Refuses a list with more pairs than the maximum, a term or definition longer than
// the maximum, a term written twice (case and spacing aside), or fewer than two pairs.
std::optional<ErrorDeLectura> validarLista(const ListaDePares &lista, const QString &nombre);

} // namespace tavirindo
