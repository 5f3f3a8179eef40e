// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the CSV/TSV/TXT reader, then the whole reading path on the same bytes.

#include "Comprobar.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const QByteArray bytes(reinterpret_cast<const char *>(datos), qsizetype(tamano));
    tavirindo::fuzz::comprobarDelimitado(bytes);
    tavirindo::fuzz::comprobarLectura(bytes);
    return 0;
}
