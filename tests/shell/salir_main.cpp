// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame with quiz, feedback and results windows open and a sound played, then
// "&Salir" (argument "salir") or the frame's close box ("cerrar"). The event loop
// must end by itself; the test that starts this program waits for it.

#include "core/board/Tablero.h"
#include "support/MensajeroGrabador.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cstdio>

using namespace tavirindo;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString como = app.arguments().value(1);
    prueba::MensajeroGrabador mensajero;
    MarcoPrincipal marco(mensajero, QDir(QStringLiteral(TAVIRINDO_IMAGENES)));
    marco.showMaximized();
    marco.itemCuestionario(27)->trigger();
    marco.itemCuestionario(28)->trigger();
    Tablero *t = marco.escritorio().juego().tablero(28);
    t->terminos()[0].clic();
    t->definiciones()[0].clic(); // feedback window and a sound
    marco.escritorio().mostrarResultado();

    int abiertas = 0;
    for (QMdiSubWindow *v : marco.area()->subWindowList())
        abiertas += v->isVisible();
    std::printf("ventanas abiertas: %d\n", abiertas);
    std::fflush(stdout);

    QTimer::singleShot(200, &marco, [&] {
        if (como == QLatin1String("cerrar"))
            marco.close();
        else
            marco.findChild<QAction *>(QStringLiteral("mnuCuestionariosSalir"))->trigger();
    });
    const int r = app.exec();
    std::printf("terminado\n");
    return r;
}
