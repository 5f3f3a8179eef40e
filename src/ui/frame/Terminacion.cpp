// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/Terminacion.h"

#include "ui/base/Plataforma.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tavirindo {

AvisoDeTerminacion &avisoDeTerminacion()
{
    static AvisoDeTerminacion aviso;
    return aviso;
}

#ifdef Q_OS_UNIX
namespace {

int tubo[2] = {-1, -1};

// Qt ignores quit() before the event loop runs (the splash may process events before it
// does): until then the request waits.
void salir()
{
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
    else
        QTimer::singleShot(0, QCoreApplication::instance(), &salir);
}

extern "C" void alRecibirSenal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(tubo[1], &c, 1);
}

} // namespace

void salirConSenales()
{
    if (tubo[0] >= 0 || ::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *aviso = new QSocketNotifier(tubo[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(aviso, &QSocketNotifier::activated, aviso, [] {
        char c[16];
        while (::read(tubo[0], c, sizeof c) > 0) { }
        Q_EMIT avisoDeTerminacion().terminando();
        salir();
    });
    struct sigaction accion = {};
    accion.sa_handler = alRecibirSenal;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    for (int senal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(senal, &accion, nullptr);
}

void ajustesDeQtEnMemoria() { guardarAjustesDeQtEn(QStringLiteral("/dev/null/tavirindo")); }
#else
void salirConSenales() { }

// Elsewhere Qt's native settings are not files; they go to a folder of the user's.
void ajustesDeQtEnMemoria() { }
#endif

} // namespace tavirindo
