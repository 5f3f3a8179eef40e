// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Modal messages: no icon, one OK button, the program's title. Tests put a recorder
// in place of the real message box, which would block a headless run forever.

#include "core/content/Version.h"

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace tavirindo {

class Mensajero
{
public:
    virtual ~Mensajero() = default;
    virtual void mostrar(QWidget *padre, const QString &texto) = 0;
};

// The icon, close box and margins of a title bar, beside its caption.
inline constexpr int kBordesDelTitulo = 120;

// The message box as shown: no icon, one "Aceptar" without a picture, at least as wide as
// its whole caption.
std::unique_ptr<QMessageBox> crearCajaDeMensaje(QWidget *padre, const QString &texto);

class MensajeroModal final : public Mensajero
{
public:
    void mostrar(QWidget *padre, const QString &texto) override;
};

} // namespace tavirindo
