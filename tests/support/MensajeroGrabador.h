// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Records the texts of the modal messages instead of blocking on a message box.

#include "ui/base/Mensajero.h"

#include <QStringList>
#include <functional>

namespace tavirindo::prueba {

class MensajeroGrabador : public Mensajero
{
public:
    QStringList textos;
    std::function<void(const QString &)> alMostrar;
    void mostrar(QWidget *, const QString &texto) override
    {
        textos << texto;
        if (alMostrar)
            alMostrar(texto);
    }
};

} // namespace tavirindo::prueba
