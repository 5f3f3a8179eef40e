// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with its sounds, for tst_fallos: each line read on standard input answers
// one more question right (a laughter sound is asked for), lets the events run for a
// while so that the sound gets going, reports on standard output, and presses
// "&Siguiente". At the end of the input the frame goes and the program ends, as the real
// one does; "terminado" is printed last.

#include "support/Cuestionarios.h"
#include "support/MensajeroGrabador.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/Sonidos.h"
#include "ui/score/VentanaMarcador.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

void esperar(int ms)
{
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prueba::MensajeroGrabador mensajero;
    {
        // The program's own player, with the requests counted on their way to it.
        struct Contador final : Reproductor
        {
            ReproductorDeSonidos real;
            int risitas = 0;
            void sonar(Sonido s) override
            {
                risitas += s == Sonido::Risita;
                real.sonar(s);
            }
        } sonidos;
        MarcoPrincipal marco(mensajero, QDir(QStringLiteral(TAVIRINDO_IMAGENES)), nullptr, nullptr, &sonidos);
        marco.show();
        marco.itemCuestionario(kMatematica1)->trigger();
        Escritorio &esc = marco.escritorio();
        std::string linea;
        for (int i = 0; i < 11 && std::getline(std::cin, linea); ++i) {
            VentanaCuestionario *v = esc.ventanaCuestionario(kMatematica1);
            v->terminos()[size_t(i)]->click();
            v->definiciones()[7]->click();
            esperar(400);
            const SonidoOle *s = sonidos.real.risita();
            std::printf("respuesta %d: %s, sonidos pedidos %d, bytes entregados %lld\n", i + 1,
                        qPrintable(esc.ventanaPuntaje()->etiquetaMensaje()->text()), sonidos.risitas,
                        s ? static_cast<long long>(s->bytesEntregados()) : -1LL);
            std::fflush(stdout);
            esc.ventanaPuntaje()->boton()->click();
            esperar(50);
        }
    }
    std::printf("terminado\n");
    std::fflush(stdout);
    return 0;
}
