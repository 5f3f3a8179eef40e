// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The limits every list must keep, whatever format it came in.

#include "core/files/Par.h"

#include <optional>

namespace tavirindo {

// Refuses a list with more pairs than the maximum, a term or definition longer than
// the maximum, or fewer than two pairs. A term written twice is allowed.
std::optional<ErrorDeLectura> validarLista(const ListaDePares &lista, const QString &nombre);

} // namespace tavirindo
