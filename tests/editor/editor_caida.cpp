// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program that writes a list in the editor, keeps its recovery copy, and then stops
// dead (SIGKILL: no destructor, no clean-up), as a crash or a power cut would leave it.

#include "support/DialogosGrabador.h"
#include "support/MensajeroGrabador.h"
#include "support/ReproductorGrabador.h"
#include "ui/editor/Editores.h"
#include "ui/editor/VentanaEditor.h"
#include "ui/frame/MarcoPrincipal.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tavirindo::prueba::MensajeroGrabador mensajero;
    tavirindo::prueba::DialogosGrabador dialogos;
    tavirindo::prueba::ReproductorGrabador sonidos;
    tavirindo::MarcoPrincipal marco(mensajero, QDir(QStringLiteral(TAVIRINDO_IMAGENES)), nullptr, &dialogos, &sonidos);
    tavirindo::VentanaEditor *v = marco.editores().nuevo();
    v->modelo().cambiarTitulo(QStringLiteral("Sin guardar"));
    v->modelo().reemplazarFilas(
            QStringLiteral("Pegar"), 0, 1,
            {{QStringLiteral("uno"), QStringLiteral("1"), 0}, {QStringLiteral("dos"), QString(), 0}});
    v->escribirCopia();
    std::puts("copia escrita");
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 0;
}
