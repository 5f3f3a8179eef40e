// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of every window the player sees, in each of its states, into a folder:
//   renders [-reverse] OUT_DIR [oscura]
// (-reverse: right to left, Qt's own option; oscura: under a dark desktop palette.)
// Each quiz window opened, with a term ticked, answered right, answered wrong, and back
// after "Siguiente" with its term used; the feedback window both ways (and its button
// hovered), the results window, the splash, the about window, the category picker (and each
// button hovered), each category's quiz picker and a board from a word list; "Mi progreso" and
// a board of the review of the day. Run it before and after a change that must not alter a pixel, at
// QT_SCALE_FACTOR=1 and 2, and compare the folders byte for byte; look at the others.

#include "core/board/DatosDeTablero.h"
#include "core/content/Catalogo.h"
#include "core/game/Juego.h"
#include "ui/base/BotonGrafico.h"
#include "ui/base/EstiloDeVentanas.h"
#include "ui/base/Mensajero.h"
#include "ui/base/Nombres.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaAcerca.h"
#include "ui/frame/VentanaInicio.h"
#include "ui/learning/Repasos.h"
#include "ui/learning/VentanaProgreso.h"
#include "ui/pickers/Selectores.h"
#include "ui/pickers/VentanaMenu.h"
#include "ui/pickers/VentanaSelector.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace tavirindo;

namespace {

class SinMensajes final : public Mensajero
{
public:
    void mostrar(QWidget *, const QString &) override { }
    void mostrarLista(QWidget *, const QString &, const QStringList &) override { }
    int preguntar(QWidget *, const Pregunta &p) override { return int(p.botones.size()) - 1; }
};

void guardar(QWidget *w, const QDir &salida, const QString &nombre)
{
    QCoreApplication::processEvents();
    w->grab().save(salida.filePath(nombre + u".png"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    instalarEstilo();
    instalarSustitutosDeFuentes();
    const QStringList args = QApplication::arguments();
    if (args.size() != 2 && !(args.size() == 3 && args[2] == u"oscura")) {
        std::fprintf(stderr, "usage: renders [-reverse] OUT_DIR [oscura]\n");
        return 2;
    }
    if (args.size() == 3) {
        // A dark desktop theme: light text on dark windows, buttons and fields.
        QPalette p;
        const QColor oscuro(0x35, 0x35, 0x35), claro(0xF0, 0xF0, 0xF0);
        for (auto rol : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
            p.setColor(rol, oscuro);
        for (auto rol : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
            p.setColor(rol, claro);
        p.setColor(QPalette::Light, oscuro.lighter(150));
        p.setColor(QPalette::Dark, oscuro.darker(150));
        p.setColor(QPalette::Mid, oscuro.darker(120));
        QApplication::setPalette(p);
    }
    QDir salida(args[1]);
    salida.mkpath(QStringLiteral("."));

    auto *inicio = new VentanaInicio([] {}); // deletes itself on closing
    inicio->temporizador()->stop();
    inicio->show();
    guardar(inicio, salida, QStringLiteral("splash"));
    inicio->close();

    // The answers given here are kept in a progress folder of their own, not the account's.
    QTemporaryDir datos;
    qputenv("XDG_DATA_HOME", QFile::encodeName(datos.path()));
    SinMensajes mensajero;
    MarcoPrincipal marco(mensajero, raizInstalacion());
    marco.showMaximized();
    Escritorio &esc = marco.escritorio();
    if (!QTest::qWaitFor([&marco] { return marco.repasos().conocido(); }))
        std::fprintf(stderr, "renders: the progress folder was not read in time\n");

    QPointer<VentanaAcerca> acerca;
    guardar(VentanaAcerca::mostrar(marco.area(), acerca), salida, QStringLiteral("acerca"));
    acerca->close();

    Selectores &selectores = marco.selectores();
    selectores.mostrarMenu();
    VentanaMenu *menu = selectores.ventanaMenu();
    guardar(menu, salida, QStringLiteral("menu"));
    for (int c = 0; c < catalogo::kCategorias; ++c) {
        QTest::mouseMove(menu->boton(c), QPoint(5, 5));
        guardar(menu, salida, QStringLiteral("menu-encima-%1").arg(c));
    }
    for (int c = 0; c < catalogo::kCategorias; ++c) {
        selectores.mostrarSelector(c);
        guardar(selectores.selector(c), salida, QStringLiteral("selector-%1").arg(c));
        selectores.selector(c)->close();
    }
    menu->close();

    for (const Cuestionario &q : catalogo::todos()) {
        const QString base = QStringLiteral("%1-%2").arg(q.k, 2, 10, QLatin1Char('0')).arg(nombres::ventana(q));
        esc.juego().cargarCuestionario(q.k);
        VentanaCuestionario *v = esc.ventanaCuestionario(q.k);
        guardar(v, salida, base + u"-1-abierto");
        v->terminos()[0]->click();
        guardar(v, salida, base + u"-2-termino");
        // The first definition that accepts term 1, and one that does not.
        int bien = -1;
        int mal = -1;
        for (size_t d = 0; d < v->definiciones().size(); ++d) {
            const bool acepta = esc.juego().tablero(q.k)->acepta(int(d), 1);
            if (acepta && bien < 0)
                bien = int(d);
            if (!acepta && mal < 0)
                mal = int(d);
        }
        v->definiciones()[size_t(bien < 0 ? 0 : bien)]->click();
        guardar(v, salida, base + u"-3-respondido");
        if (q.k == 1)
            guardar(esc.ventanaPuntaje(), salida, QStringLiteral("puntaje-correcto"));
        if (q.k == 1) {
            QTest::mouseMove(esc.ventanaPuntaje()->boton(), QPoint(5, 5));
            guardar(esc.ventanaPuntaje(), salida, QStringLiteral("puntaje-encima"));
            QTest::mouseMove(esc.ventanaPuntaje()->widget(), QPoint(1, 1));
        }
        esc.juego().siguiente();
        guardar(v, salida, base + u"-4-siguiente");
        v->terminos()[1]->click();
        v->definiciones()[size_t(mal < 0 ? 0 : mal)]->click();
        guardar(v, salida, base + u"-5-mal");
        if (q.k == 1)
            guardar(esc.ventanaPuntaje(), salida, QStringLiteral("puntaje-incorrecto"));
        esc.juego().siguiente();
    }

    // A word list's board: short and long texts, a decoy, a shared definition.
    DatosDeTablero lista;
    lista.titulo = QStringLiteral("Lista de prueba");
    lista.terminos = {QStringLiteral("perro"), QStringLiteral("gato"), QStringLiteral("caballo"),
                      QStringLiteral("un término bastante largo que ocupa dos renglones en su columna")};
    lista.definiciones
            = {QStringLiteral("animal que relincha"), QStringLiteral("animal doméstico (acepta dos)"),
               QStringLiteral("señuelo que no corresponde a ningún término"),
               QStringLiteral("una definición larga, larga, que necesita varios renglones para decir todo lo "
                              "que tiene que decir sobre el término que le corresponde")};
    lista.acepta = {{2}, {0, 1}, {}, {3}}; // 0-based term rows
    const int kLista = esc.juego().agregarTablero(lista);
    esc.juego().cargarCuestionario(kLista);
    guardar(esc.ventanaCuestionario(kLista), salida, QStringLiteral("lista"));

    esc.mostrarResultado();
    guardar(esc.ventanaResultado(), salida, QStringLiteral("resultado"));

    // The boxes the answers above left: "Mi progreso", and tomorrow's review of the misses.
    marco.findChild<QAction *>(QStringLiteral("mnuVerMi_progreso"))->trigger();
    guardar(marco.findChild<VentanaProgreso *>(QStringLiteral("frmProgreso")), salida, QStringLiteral("progreso"));
    marco.repasos().abrirRepaso(QDate::currentDate().addDays(1));
    guardar(esc.ventanaCuestionario(marco.repasos().tablerosDeRepaso().constFirst()), salida,
            QStringLiteral("repaso"));
    return 0;
}
