// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sound player that counts the requests instead of playing them.

#include "ui/score/Sonidos.h"

namespace tavirindo::prueba {

class ReproductorGrabador final : public Reproductor
{
public:
    void sonar(Sonido s) override { ++pedidos[int(s)]; }
    int pedidosDe(Sonido s) const { return pedidos[int(s)]; }
    int pedidos[2] = {0, 0};
};

} // namespace tavirindo::prueba
