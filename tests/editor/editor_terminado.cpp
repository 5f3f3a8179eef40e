// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program with a list being written, a cell of it still open, that is asked to end by
// a signal (the session ending, a hang-up): argv[1] names it, TERM or HUP. It prints the
// questions it was asked (none may be: nobody is there to answer) and ends.

#include "support/DialogosGrabador.h"
#include "support/MensajeroGrabador.h"
#include "support/ReproductorGrabador.h"
#include "ui/editor/Editores.h"
#include "ui/editor/VentanaEditor.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/Terminacion.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tavirindo::salirConSenales();
    const int senal = argc > 1 && qstrcmp(argv[1], "HUP") == 0 ? SIGHUP : SIGTERM;
    tavirindo::prueba::MensajeroGrabador mensajero;
    tavirindo::prueba::DialogosGrabador dialogos;
    tavirindo::prueba::ReproductorGrabador sonidos;
    tavirindo::MarcoPrincipal marco(mensajero, QDir(QStringLiteral(TAVIRINDO_IMAGENES)), nullptr, &dialogos, &sonidos);
    marco.show();
    marco.activateWindow();
    if (!QTest::qWaitForWindowActive(&marco))
        return 3;
    tavirindo::VentanaEditor *v = marco.editores().nuevo();
    v->modelo().cambiarTitulo(QStringLiteral("A medias"));
    v->modelo().reemplazarFilas(QStringLiteral("Pegar"), 0, 1, {{QStringLiteral("uno"), QStringLiteral("1"), 0}});
    QTableView *t = v->tabla();
    t->setFocus();
    t->setCurrentIndex(v->modelo().index(0, 1));
    t->edit(t->currentIndex());
    auto *celda = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!celda) {
        std::puts("sin celda abierta");
        return 2;
    }
    celda->selectAll();
    QTest::keyClicks(celda, QStringLiteral("escrito a medias"));
    // Once the event loop runs, as the signal would come to a running program.
    QTimer::singleShot(0, &app, [senal] { std::raise(senal); });
    const int salida = app.exec();
    std::printf("preguntas: %d\n", int(mensajero.preguntas.size()));
    std::fflush(stdout);
    return salida;
}
