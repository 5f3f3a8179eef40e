// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame as the window tests play it: maximized and active, with recorders in place of
// the message boxes, the choosers and the sound player. A test class derives from it.

#include "support/DialogosGrabador.h"
#include "support/MensajeroGrabador.h"
#include "support/ReproductorGrabador.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/quiz/VentanaCuestionario.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <memory>

namespace tavirindo::prueba {

class MarcoDePrueba
{
protected:
    // A new frame over the pictures of raiz, with empty recorders; false when it never
    // became the active window.
    [[nodiscard]] bool abrirMarco(const QDir &raiz = QDir(QStringLiteral(TAVIRINDO_IMAGENES)))
    {
        marco_.reset();
        mensajero_.textos.clear();
        mensajero_.listas.clear();
        mensajero_.noPlanos.clear();
        mensajero_.preguntas.clear();
        mensajero_.respuestas.clear();
        mensajero_.alMostrar = nullptr;
        dialogos_ = {};
        sonidos_ = {};
        marco_ = std::make_unique<MarcoPrincipal>(mensajero_, raiz, nullptr, &dialogos_, &sonidos_);
        marco_->showMaximized();
        marco_->activateWindow();
        return QTest::qWaitForWindowActive(marco_.get());
    }

    Escritorio &esc() const { return marco_->escritorio(); }
    // Quiz k opened from the frame's menu, as the player opens it; null where it did not open.
    VentanaCuestionario *abrir(int k)
    {
        marco_->itemCuestionario(k)->trigger();
        return esc().ventanaCuestionario(k);
    }

    MensajeroGrabador mensajero_;
    DialogosGrabador dialogos_;
    ReproductorGrabador sonidos_;
    std::unique_ptr<MarcoPrincipal> marco_; // last: it goes first, before what it uses
};

} // namespace tavirindo::prueba
