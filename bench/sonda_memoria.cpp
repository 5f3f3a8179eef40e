// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the program, plays it the way that needs the most memory once its frame
// is up: every one of the 94 quizzes opened in turn (each window shown and painted, all
// left open), a question answered with its feedback window, the results window, then
// the counter reset (its message confirmed) and all 94 opened once more. It prints the
// peak resident set size ("VmHWM") and ends. The program's own main() runs unchanged.

#include "core/content/Catalogo.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using namespace tavirindo;

namespace {

void procesar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QByteArray estado(const char *clave)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(clave))
            return l.mid(qsizetype(qstrlen(clave))).simplified();
    return {};
}

void abrirTodos(MarcoPrincipal &marco)
{
    for (int k = 1; k <= catalogo::total; ++k) {
        marco.itemCuestionario(k)->trigger();
        procesar();
    }
}

void jugar(MarcoPrincipal &marco)
{
    abrirTodos(marco);
    Escritorio &esc = marco.escritorio();
    VentanaCuestionario *v = esc.ventanaCuestionario(catalogo::total);
    v->terminos()[0]->click();
    v->definiciones()[0]->click();
    procesar();
    marco.findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    procesar();
    std::printf("abiertos VmRSS %s\n", estado("VmRSS:").constData());

    // The counter reset's message is modal: confirm it as soon as it is up.
    QTimer confirmar;
    QObject::connect(&confirmar, &QTimer::timeout, [] {
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });
    confirmar.start(10);
    marco.findChild<QAction *>(QStringLiteral("mnuCuestionariosResetear_Contador"))->trigger();
    confirmar.stop();
    procesar();
    std::printf("tras el reseteo VmRSS %s\n", estado("VmRSS:").constData());
    abrirTodos(marco);
    std::printf("abiertos otra vez VmRSS %s\n", estado("VmRSS:").constData());
    std::printf("VmHWM %s\n", estado("VmHWM:").constData());
    std::fflush(stdout);
    _exit(0);
}

void instalar()
{
    auto *espera = new QTimer(QCoreApplication::instance());
    QObject::connect(espera, &QTimer::timeout, [espera] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *marco = dynamic_cast<MarcoPrincipal *>(w); marco && marco->isVisible()) {
                espera->stop();
                jugar(*marco);
            }
    });
    espera->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(instalar)
