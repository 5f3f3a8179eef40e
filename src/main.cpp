// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tavirindo: a splash for two seconds, then the frame where every quiz is played, and
// the word lists named on the command line opened there.

#include "ui/base/EstiloDeVentanas.h"
#include "ui/base/Mensajero.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/LineaDeOrdenes.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/Terminacion.h"
#include "ui/frame/VentanaInicio.h"
#include "ui/results/Registro.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

namespace {

// Runs hecho once, after window's first expose: by then the window manager has given a
// maximized frame its real size, which the boards opened from files are fitted to.
void alExponerse(QWindow *window, std::function<void()> hecho)
{
    struct Vigia : QObject
    {
        std::function<void()> hecho;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Expose && static_cast<QWindow *>(o)->isExposed()) {
                o->removeEventFilter(this);
                // Out of the expose handler: opening a file may show a message box.
                QTimer::singleShot(0, o, std::move(hecho));
                deleteLater();
            }
            return false;
        }
    };
    if (window->isExposed()) {
        QTimer::singleShot(0, window, std::move(hecho));
        return;
    }
    auto *vigia = new Vigia;
    vigia->setParent(window);
    vigia->hecho = std::move(hecho);
    window->installEventFilter(vigia);
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer without a display: no window system yet.
    if (const std::optional<int> salida = tavirindo::responderSinPantalla(argc, argv))
        return *salida;
    // The program's style, unless Qt's own -style option (or QT_STYLE_OVERRIDE) chooses
    // another, as in every Qt program. Set after the application exists, which owns it: a
    // style set before would be dropped, never deleted, when the option replaces it.
    const bool estiloPedido = tavirindo::pideEstilo(argc, argv);
    QApplication app(argc, argv); // takes Qt's own options (-reverse, -style...)
    if (!estiloPedido)
        tavirindo::instalarEstilo();
    // The toolkit's own texts (the buttons of the choosers and message boxes) in Spanish.
    QTranslator qt;
    tavirindo::traducirQt(qt);
    QStringList archivos;
    if (const std::optional<int> salida = tavirindo::leerLineaDeOrdenes(&archivos))
        return *salida;
    QApplication::setApplicationName(QStringLiteral("Tavirindo"));
    // No display name: Qt would append it to every window's title, the choosers' too.
    tavirindo::ajustesDeQtEnMemoria();
    tavirindo::salirConSenales();
    QGuiApplication::setDesktopFileName(QStringLiteral("ar.tavirindo.Tavirindo")); // its menu entry
    tavirindo::instalarSustitutosDeFuentes();

    tavirindo::MensajeroModal mensajero;
    std::unique_ptr<tavirindo::MarcoPrincipal> marco;
    QPointer<tavirindo::VentanaInicio> inicio;
    inicio = new tavirindo::VentanaInicio([&] {
        marco = std::make_unique<tavirindo::MarcoPrincipal>(mensajero, tavirindo::raizInstalacion(), inicio);
        marco->showMaximized();
        // Class results: who plays, asked over the frame once it is up.
        alExponerse(marco->windowHandle(), [&] { marco->registro().empezar(); });
        if (!archivos.isEmpty())
            alExponerse(marco->windowHandle(), [&] { marco->archivos().abrirVarios(archivos); });
    });
    inicio->show();
    return app.exec();
}
