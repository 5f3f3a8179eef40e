// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash and the frame: the menu bar as built, the toolbar, the window list, the
// background window's place, the hand-over from the splash, and the end.

#include "core/content/Catalogo.h"
#include "core/content/Unidades.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Mensajero.h"
#include "ui/base/Nombres.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaAcerca.h"
#include "ui/frame/VentanaFondo.h"
#include "ui/frame/VentanaInicio.h"
#include "ui/pickers/Selectores.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "support/OrdenDeMenu.h"
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <QtTest>

using namespace tavirindo;

namespace {

// Lists a menu's captions in order, writing each separator as "-", so a whole menu can be compared
// with one literal list; the menu must not be null.
QStringList titulos(const QMenu *menu)
{
    QStringList t;
    for (const QAction *a : menu->actions())
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// Searches all of padre's descendants, since findChild is recursive by default, for a menu with
// that object name; it returns null when none matches, which callers check with QVERIFY or catch
// in the comparison.
QMenu *submenu(QWidget *padre, const QString &nombre) { return padre->findChild<QMenu *>(nombre); }

} // namespace

// Each slot works on a fresh main frame: init opens it through the fixture and cleanup destroys
// it, so no test sees windows left open by another. Only the data folder behind the review count
// carries over between tests.
class TstMarco : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void barraDeMenus();
    void menuCuestionarios();
    void submenusDeCategoria_data();
    void submenusDeCategoria();
    void menusVerFormatoAyuda();
    void barraDeHerramientas();
    void listaDeVentanasMuestraFondo();
    void fondoEnSuLugar();
    void ventanaInicio();
    void imagenDeInicioComoSuPng_data();
    void imagenDeInicioComoSuPng();
    void inicioDaPasoAlMarcoUnaSolaVez();
    void salirTerminaConVentanasAbiertas_data();
    void salirTerminaConVentanasAbiertas();
    void sinMenuContextualEnLasBarras();
    void menuDelIcono_data();
    void menuDelIcono();
    void cajaDeMensaje_data();
    void cajaDeMensaje();
    void preguntaReal_data();
    void preguntaReal();
    void ajustesDeQtSoloParaLaSesion();

private:
};

// If opening the frame fails, init fails, and QtTest then skips the test function and moves on to
// the next.
void TstMarco::init() { QVERIFY(abrirMarco()); }

// Destroying the frame here means the next init builds a new one, and
// inicioDaPasoAlMarcoUnaSolaVez can replace it with its own.
void TstMarco::cleanup() { marco_.reset(); }

void TstMarco::barraDeMenus()
{
    // The title matches the text --version prints, so the frame and the command line name the same
    // version.
    QCOMPARE(marco_->windowTitle(), QStringLiteral("Tavirindo Versión 1.0e"));
    QVERIFY(!marco_->windowIcon().isNull());
    QVERIFY(marco_->isMaximized());
    QStringList arriba;
    for (const QAction *a : marco_->menuBar()->actions())
        arriba << a->text();
    // Captions are compared with their '&' markers, so the check also fixes each menu's access
    // key.
    QCOMPARE(arriba, (QStringList {"&Cuestionarios", "&Ver", "&Formato", "&Ventana", "&Ayuda"}));
}

void TstMarco::menuCuestionarios()
{
    QMenu *m = submenu(marco_.get(), QStringLiteral("mnuCuestionarios"));
    QVERIFY(m);
    // The six categories, the teachers' files as a group of their own, the reset and the
    // change of player, the end.
    // The review of the day says how many pairs are due: as many as earlier tests left
    // in the build's data folder, none at first.
    QStringList vistos = titulos(m);
    // Strips the trailing count from the daily review's caption and keeps group 1, so "Repaso de&l
    // día (3)" compares as "Repaso de&l día" whatever number of due pairs earlier runs left.
    vistos.replaceInStrings(QRegularExpression(QStringLiteral("^(Repaso de&l día) \\(\\d+\\)$")),
                            QStringLiteral("\\1"));
    QCOMPARE(vistos,
             (QStringList {"&Astronomía",
                           "&Geografía",
                           "&Historia",
                           "&Matemática",
                           "Mis&celánias",
                           "M&itología",
                           "-",
                           "Abrir archi&vo...",
                           "Mis cuestio&narios",
                           "Abier&tos",
                           "E&xportar cuestionario...",
                           "Exportar página &web...",
                           "Exportar para Mood&le...",
                           "Im&primir hoja...",
                           "Exportar hoja a P&DF...",
                           "Imprimir cat&egoría...",
                           "N&uevo cuestionario...",
                           "Editar cuestionari&o...",
                           "-",
                           "Repasar &lo fallado",
                           "Repaso de&l día",
                           "-",
                           "&Resetear Contador",
                           "Cambiar de &jugador...",
                           "-",
                           "&Salir"}));
    // An entry that opens a sub-menu is named by the sub-menu's object name, not by its action's.
    // Separators carry names too, so all 26 entries are pinned here.
    QStringList nombres;
    for (const QAction *a : m->actions())
        nombres << (a->menu() ? a->menu()->objectName() : a->objectName());
    QCOMPARE(nombres,
             (QStringList {"mnuCuestionariosAstronomía",
                           "mnuCuestionariosGeografía",
                           "mnuCuestionariosHistoria",
                           "mnuCuestionariosMatemática",
                           "mnuCuestionariosMiscelánia",
                           "mnuCuestionariosMitología",
                           "mnuCuestionariosSeparadorArchivos",
                           "mnuCuestionariosAbrir_archivo",
                           "mnuCuestionariosMis_cuestionarios",
                           "mnuCuestionariosAbiertos",
                           "mnuCuestionariosExportar_cuestionario",
                           "mnuCuestionariosExportar_pagina_web",
                           "mnuCuestionariosExportar_para_Moodle",
                           "mnuCuestionariosImprimir_hoja",
                           "mnuCuestionariosExportar_hoja_a_PDF",
                           "mnuCuestionariosImprimir_categoria",
                           "mnuCuestionariosNuevo_cuestionario",
                           "mnuCuestionariosEditar_cuestionario",
                           "mnuCuestionariosSeparadorRepaso",
                           "mnuCuestionariosRepasar_lo_fallado",
                           "mnuCuestionariosRepaso_del_día",
                           "mnuCuestionariosSeparador1",
                           "mnuCuestionariosResetear_Contador",
                           "mnuCuestionariosCambiar_de_jugador",
                           "mnuCuestionariosSeparador2",
                           "mnuCuestionariosSalir"}));
    // The commands on a quiz wait for one, the review of the misses for a miss; everything
    // else is there from the start (editing, with no quiz in front, asks for a list file).
    const QStringList deUnCuestionario {"mnuCuestionariosExportar_cuestionario", "mnuCuestionariosImprimir_hoja",
                                        "mnuCuestionariosExportar_hoja_a_PDF",
                                        "mnuCuestionariosExportar_pagina_web", "mnuCuestionariosExportar_para_Moodle",
                                        "mnuCuestionariosRepasar_lo_fallado"};
    // The review of the day waits for pairs due.
    for (const QAction *a : m->actions()) {
        // Every entry must be visible. With no quiz open, each entry in deUnCuestionario must be
        // disabled and every other one enabled; the daily review is left out because its state
        // follows the number of due pairs.
        QVERIFY(a->isVisible());
        if (a->objectName() != u"mnuCuestionariosRepaso_del_día")
            QCOMPARE(a->isEnabled(), !deUnCuestionario.contains(a->objectName()));
    }
}

// Rows come from the shared menu-order helper: each gives a category index c and that category's
// quiz numbers in menu order.
void TstMarco::submenusDeCategoria_data() { prueba::filasDeOrdenDeMenu(); }

// Every quiz item in its category's sub-menu, in menu order, with its caption and
// name and no access key.
void TstMarco::submenusDeCategoria()
{
    QFETCH(int, c);
    QFETCH(QList<int>, numeros);
    // c indexes catalogo::categorias(), and each number in numeros, paired with c, picks a quiz
    // from catalogo::cuestionario. The sub-menu must hold exactly that many actions, in that
    // order.
    const Categoria &cat = catalogo::categorias()[c];
    QMenu *m = submenu(marco_.get(), nombres::submenu(cat));
    QVERIFY(m);
    QCOMPARE(m->actions().size(), numeros.size());
    for (int i = 0; i < numeros.size(); ++i) {
        const Cuestionario &q = catalogo::cuestionario(c, numeros[i]);
        const QAction *a = m->actions()[i];
        QCOMPARE(a->text(), q.textoTitulo());
        // Checked on its own so that an ampersand in a title, which would turn into an access key,
        // fails here by name.
        QVERIFY(!a->text().contains(u'&'));
        QCOMPARE(a->objectName(), nombres::item(q));
        // The frame's lookup by quiz key must return the very action placed in the sub-menu.
        QCOMPARE(marco_->itemCuestionario(q.k), a);
    }
}

// Ver, Formato and Ayuda are compared whole, down to the nested Fondo, Fondos and Color sub-menus.
void TstMarco::menusVerFormatoAyuda()
{
    QCOMPARE(titulos(submenu(marco_.get(), QStringLiteral("mnuVer"))),
             (QStringList {"&Menú", "&Resultado", "Resultados de la &clase...", "Mi &progreso"}));
    QCOMPARE(titulos(submenu(marco_.get(), QStringLiteral("mnuFormato"))),
             (QStringList {"&Fondo", "-", "Registrar &resultados...", "-", "Mostrar la respuesta &correcta",
                           "Borrar mi pro&greso..."}));
    QCOMPARE(titulos(submenu(marco_.get(), QStringLiteral("mnuFormatoFondo"))),
             (QStringList {"&Fondos", "&Color", "-", "Ninguno"}));
    QCOMPARE(titulos(submenu(marco_.get(), QStringLiteral("mnuFormatoFondoFondos"))),
             (QStringList {"Arquitecto", "Cavernicola", "Entes", "Hombrecito de la lámpara", "Hombrecito en la playa",
                           "Lamparitas", "Marinero en la carabela", "Químico", "Seres", "Tapiz 1", "Tapiz 2", "-",
                           "Otros fondos..."}));
    QCOMPARE(titulos(submenu(marco_.get(), QStringLiteral("mnuFormatoFondoColor"))), QStringList {"Color de fondo..."});
    QCOMPARE(titulos(submenu(marco_.get(), QStringLiteral("mnuAyuda"))), QStringList {"Acerca de &Tavirindo"});
    // Action names come from the menu path plus the caption with spaces turned into underscores
    // and accents kept, as "Hombrecito de la lámpara" becomes
    // "mnuFormatoFondoFondosHombrecito_de_la_lámpara".
    QVERIFY(marco_->findChild<QAction *>(QStringLiteral("mnuFormatoFondoFondosHombrecito_de_la_lámpara")));
    QVERIFY(marco_->findChild<QAction *>(QStringLiteral("mnuFormatoFondoColorColor_de_fondo")));
    QVERIFY(marco_->findChild<QAction *>(QStringLiteral("mnuAyudaAcerca_de_Tavirindo")));
}

void TstMarco::barraDeHerramientas()
{
    // Three actions, in this order: the Menú button, a separator, and the Resultado button. Their
    // tooltips are checked because the buttons show icons.
    QToolBar *b = marco_->barraDeBotones();
    QCOMPARE(b->actions().size(), 3);
    QCOMPARE(b->actions()[0]->toolTip(), QStringLiteral("Menú"));
    QVERIFY(!b->actions()[0]->icon().isNull());
    QVERIFY(b->actions()[1]->isSeparator());
    QCOMPARE(b->actions()[2]->toolTip(), QStringLiteral("Resultado"));
    QVERIFY(!b->actions()[2]->icon().isNull());
    QCOMPARE(marco_->toolBarArea(b), Qt::TopToolBarArea);

    // Button 3 and "&Resultado" both show the results window.
    auto *boton3 = qobject_cast<QToolButton *>(b->widgetForAction(b->actions()[2]));
    QVERIFY(boton3);
    // Clicking the real tool button, rather than triggering its action, checks that the button
    // widget itself is wired to the results window.
    QTest::mouseClick(boton3, Qt::LeftButton);
    QVERIFY(marco_->escritorio().ventanaResultado());
    QVERIFY(marco_->escritorio().ventanaResultado()->isVisible());
    marco_->escritorio().ventanaResultado()->close();
    // After close, the results pointer clears only once events are processed, hence QTRY_VERIFY.
    // The menu entry must then create the window again from nothing.
    QTRY_VERIFY(!marco_->escritorio().ventanaResultado());
    marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    QVERIFY(marco_->escritorio().ventanaResultado());
}

void TstMarco::listaDeVentanasMuestraFondo()
{
    // The Ventana menu is rebuilt on request, so each check refreshes it first. At the start it
    // lists only the background window, and opening quiz 27 adds that quiz's title after it.
    marco_->actualizarListaDeVentanas();
    QCOMPARE(titulos(marco_->menuVentana()), QStringList {"Fondo"});
    marco_->itemCuestionario(27)->trigger();
    marco_->actualizarListaDeVentanas();
    QCOMPARE(titulos(marco_->menuVentana()), (QStringList {"Fondo", "Personajes de la historia I"}));
}

void TstMarco::fondoEnSuLugar()
{
    VentanaFondo *f = marco_->ventanaFondo();
    QCOMPARE(f->objectName(), QStringLiteral("frmFondo"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Fondo"));
    // The background is frameless and sits at the origin, with its size given through px as 11940
    // by 7850. It starts with no picture and is the area's only sub-window.
    QCOMPARE(f->geometry(), QRect(0, 0, px(11940), px(7850)));
    QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(f->imagenFondo()->pixmap().isNull());
    QCOMPARE(marco_->area()->subWindowList(), QList<QMdiSubWindow *> {f});
    // All 94 quiz entries, keys 1 to 94, start enabled.
    for (int k = 1; k <= 94; ++k)
        QVERIFY(marco_->itemCuestionario(k)->isEnabled()); // no quiz is active at start
}

void TstMarco::ventanaInicio()
{
    // The splash gets an empty hand-over, so if its timer fires nothing is built; it is deleted
    // before the test ends.
    auto *v = new VentanaInicio([] {});
    QCOMPARE(v->geometry(), QRect(px(2445), px(1455), px(7440), px(5745)));
    QVERIFY(v->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(v->etiquetaVersion()->text(), QStringLiteral("Versión 1.0e"));
    QCOMPARE(v->etiquetaVersion()->geometry(), QRect(px(3240), px(1440), px(1335), px(255)));
    QVERIFY(v->etiquetaVersion()->font().bold());
    // Compared exactly: 9.75 is a value a double holds without rounding.
    QCOMPARE(v->etiquetaVersion()->font().pointSizeF(), 9.75);
    // Its single-shot 2000 ms timer is already running when the constructor returns.
    QCOMPARE(v->temporizador()->interval(), 2000);
    QVERIFY(v->temporizador()->isActive());
    QVERIFY(v->temporizador()->isSingleShot());
    delete v;
}

// The splash pictures, kept raw for a fast start, show the very pixels of their PNGs.
void TstMarco::imagenDeInicioComoSuPng_data()
{
    // doble picks the double-density picture, compared with the "@2x" file.
    QTest::addColumn<bool>("doble");
    QTest::addColumn<QString>("png");
    QTest::newRow("normal") << false << "splash.png";
    QTest::newRow("twice the pixels") << true << "splash@2x.png";
}

void TstMarco::imagenDeInicioComoSuPng()
{
    QFETCH(bool, doble);
    QFETCH(QString, png);
    // TAVIRINDO_RECURSOS is a string literal, so the folder and "/" join at compile time.
    QImage esperada(QStringLiteral(TAVIRINDO_RECURSOS "/") + png);
    QVERIFY(!esperada.isNull());
    esperada.setDevicePixelRatio(1.0); // read from "@2x", it says 2: the window sets that itself
    QImage mostrada = VentanaInicio::imagen(doble).toImage();
    mostrada.setDevicePixelRatio(1.0); // the same: read from "@2x" too
    QCOMPARE(mostrada.size(), esperada.size());
    // Converting both images to RGB32 compares pixels without regard to the format each was stored
    // in.
    QCOMPARE(mostrada.convertToFormat(QImage::Format_RGB32), esperada.convertToFormat(QImage::Format_RGB32));
}

// The splash hands over once: the frame comes after two seconds, and never again.
void TstMarco::inicioDaPasoAlMarcoUnaSolaVez()
{
    // The fixture's frame is dropped first, so the only frame at the end is the one the hand-over
    // builds.
    marco_.reset();
    int marcos = 0;
    QPointer<VentanaInicio> inicio;
    inicio = new VentanaInicio([&] {
        ++marcos;
        // The callback counts its calls and builds the frame with the splash as its last argument;
        // inicio is captured by reference because it is assigned only after the lambda is made.
        marco_ = std::make_unique<MarcoPrincipal>(mensajero_, QDir(), inicio);
        marco_->showMaximized();
    });
    inicio->show();
    QTest::qWait(1500);
    // At 1.5 s the 2 s timer has not fired yet; waiting up to 2 s more, so up to 3.5 s in all,
    // must see exactly one hand-over.
    QCOMPARE(marcos, 0);
    QTRY_COMPARE_WITH_TIMEOUT(marcos, 1, 2000);
    // The QPointer turns null once the splash is deleted, which proves it was released and not
    // just hidden.
    QTRY_VERIFY(!inicio); // closed and released
    QTest::qWait(2500);
    // 2.5 s more with the count still 1 shows the timer does not fire again.
    QCOMPARE(marcos, 1);
}

void TstMarco::salirTerminaConVentanasAbiertas_data()
{
    // como is passed as the only argument to the TAVIRINDO_SALIR helper program, which ends the
    // run either by "&Salir" or by the close box.
    QTest::addColumn<QString>("como");
    QTest::newRow("&Salir") << "salir";
    QTest::newRow("the frame's close box") << "cerrar";
}

// In a process of its own: quiz, feedback and results windows open and a sound
// played (so the hidden sound window exists); the program must end at once.
void TstMarco::salirTerminaConVentanasAbiertas()
{
    QFETCH(QString, como);
    QProcess p;
    // Merged channels let readAll collect the helper's output and errors together, so a failure
    // message shows both.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TAVIRINDO_SALIR), {como});
    QVERIFY(p.waitForFinished(20000));
    const QString salida = QString::fromUtf8(p.readAll());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 0, qPrintable(salida));
    // The helper must report five open windows and then "terminado", and exit with status 0.
    QVERIFY2(salida.contains(QStringLiteral("ventanas abiertas: 5")), qPrintable(salida));
    QVERIFY2(salida.contains(QStringLiteral("terminado")), qPrintable(salida));
}

// The frame has no command that hides its toolbar: a right click on a bar opens nothing.
void TstMarco::sinMenuContextualEnLasBarras()
{
    // A null createPopupMenu means the main window offers no menu for hiding its bars. A synthetic
    // right click on each bar must then open no popup and leave the toolbar shown.
    QVERIFY(!marco_->createPopupMenu());
    for (QWidget *barra :
         {static_cast<QWidget *>(marco_->barraDeBotones()), static_cast<QWidget *>(marco_->menuBar())}) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), barra->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(barra, &e);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(marco_->barraDeBotones()->isVisibleTo(marco_.get()));
    }
}

// The icon in a title bar offers only what the window's own controls do: no moving,
// resizing or staying on top, which would break the windows' order.
void TstMarco::menuDelIcono_data()
{
    // items lists the expected captions of a window's icon menu; the feedback window has none, so
    // its list is empty.
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QStringList>("items");
    const QStringList cerrar {QStringLiteral("&Cerrar")};
    QTest::newRow("quiz") << "cuestionario" << cerrar;
    QTest::newRow("category picker") << "menu" << cerrar;
    QTest::newRow("quiz picker") << "selector" << cerrar;
    QTest::newRow("about") << "acerca" << cerrar;
    QTest::newRow("results") << "resultado" << cerrar;
    QTest::newRow("feedback") << "puntaje" << QStringList();
}

void TstMarco::menuDelIcono()
{
    QFETCH(QString, ventana);
    QFETCH(QStringList, items);
    Escritorio &esc = marco_->escritorio();
    QMdiSubWindow *w = nullptr;
    if (ventana == u"cuestionario" || ventana == u"puntaje") {
        // The feedback window is reached by opening quiz 27 and toggling its first term and first
        // definition, after which the desktop holds the window.
        marco_->itemCuestionario(27)->trigger();
        w = esc.ventanaCuestionario(27);
        if (ventana == u"puntaje") {
            esc.ventanaCuestionario(27)->terminos()[0]->toggle();
            esc.ventanaCuestionario(27)->definiciones()[0]->toggle();
            w = esc.ventanaPuntaje();
        }
    } else if (ventana == u"menu") {
        marco_->findChild<QAction *>(QStringLiteral("mnuVerMenú"))->trigger();
        w = marco_->findChild<QMdiSubWindow *>(QStringLiteral("frmMenú"));
    } else if (ventana == u"selector") {
        // Picker 2 is the one whose sub-window is named "frmMenú_Historia".
        marco_->selectores().mostrarSelector(2);
        w = marco_->findChild<QMdiSubWindow *>(QStringLiteral("frmMenú_Historia"));
    } else if (ventana == u"acerca") {
        marco_->findChild<QAction *>(QStringLiteral("mnuAyudaAcerca_de_Tavirindo"))->trigger();
        w = marco_->ventanaAcerca();
    } else {
        marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
        w = esc.ventanaResultado();
    }
    QVERIFY(w);
    QStringList reales;
    // A window without an icon menu yields an empty list, which is what the feedback row expects.
    if (QMenu *m = w->systemMenu())
        reales = titulos(m);
    QCOMPARE(reales, items);
    if (!items.isEmpty()) {
        QPointer<QMdiSubWindow> vigilada = w;
        // Triggering the first entry, "&Cerrar", must close the window or delete it; the QPointer
        // covers both.
        w->systemMenu()->actions().constFirst()->trigger();
        QTRY_VERIFY(!vigilada || !vigilada->isVisible());
    }
}

// One plain "Aceptar", no icon, and never narrower than the whole caption: the window
// manager would cut it ("Tavirin… n 1.0e").
void TstMarco::cajaDeMensaje_data()
{
    // texto ranges from one letter to a long sentence, so the minimum width must hold even when
    // the text is far narrower than the title.
    QTest::addColumn<QString>("texto");
    QTest::newRow("short") << "El contador se ha reniciado";
    QTest::newRow("shortest") << "x";
    QTest::newRow("long") << "Este cuestionario no se puede volver a cargar";
}

void TstMarco::cajaDeMensaje()
{
    QFETCH(QString, texto);
    // crearCajaDeMensaje hands the box back owned by the unique_ptr, which deletes it at the end.
    std::unique_ptr<QMessageBox> caja = crearCajaDeMensaje(marco_.get(), texto);
    QCOMPARE(caja->windowTitle(), QStringLiteral("Tavirindo Versión 1.0e"));
    QCOMPARE(caja->icon(), QMessageBox::NoIcon);
    QCOMPARE(caja->buttons().size(), 1);
    QVERIFY(caja->button(QMessageBox::Ok)->icon().isNull());
    caja->show();
    QVERIFY(QTest::qWaitForWindowExposed(caja.get()));
    QFont negrita = QApplication::font();
    negrita.setBold(true);
    // The box must be at least the bold title's width plus 100 pixels: a title measuring 180 px
    // needs a box of 280 px or more.
    const int titulo = QFontMetrics(negrita).horizontalAdvance(caja->windowTitle());
    QVERIFY2(caja->width() >= titulo + 100, qPrintable(QStringLiteral("%1 < %2").arg(caja->width()).arg(titulo + 100)));
}

// A real yes-or-no question: its own title, no icon, the text as written; Enter and Esc
// answer "No", which loses nothing; only "Sí" says yes.
void TstMarco::preguntaReal_data()
{
    // A tecla of 0 means the "Sí" button is clicked instead of a key pressed.
    QTest::addColumn<int>("tecla"); // 0: a click on "Sí"
    QTest::addColumn<bool>("si");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Sí") << 0 << true;
}

void TstMarco::preguntaReal()
{
    QFETCH(int, tecla);
    QFETCH(bool, si);
    // The markup and the ampersand make sure the text is shown as plain text, exactly as written.
    const QString texto = QStringLiteral("¿Desea borrar el progreso de <b>Ana</b> & <img src=x>?");
    QString titulo;
    QString visto;
    QStringList botones;
    bool comoSeEscribio = false;
    // The zero-delay timer fires inside the modal loop that confirmar starts, once the box is the
    // active modal widget; if no box is found, nothing is recorded and the checks below fail.
    QTimer::singleShot(0, this, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caja)
            return;
        comoSeEscribio = caja->icon() == QMessageBox::NoIcon && caja->textFormat() == Qt::PlainText;
        titulo = caja->windowTitle();
        visto = caja->text();
        for (QAbstractButton *b : caja->buttons())
            botones << b->text();
        if (tecla)
            QTest::keyClick(caja, Qt::Key(tecla));
        else
            caja->buttons().value(botones.indexOf(QStringLiteral("&Sí")))->click();
    });
    MensajeroModal modal;
    // confirmar must return true only for the "Sí" row.
    QCOMPARE(modal.confirmar(marco_.get(), QStringLiteral("Borrar mi progreso"), texto), si);
    QCOMPARE(titulo, QStringLiteral("Borrar mi progreso"));
    QVERIFY(comoSeEscribio);
    QCOMPARE(visto, texto);
    // Sorted so the comparison does not depend on the order the platform style lays out the
    // buttons.
    botones.sort();
    QCOMPARE(botones, (QStringList {QStringLiteral("&No"), QStringLiteral("&Sí")}));
}

// Qt's own settings (the choosers' history and custom colours) go to a folder of this
// run, never to the user's configuration.
void TstMarco::ajustesDeQtSoloParaLaSesion()
{
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    // After the redirect, QSettings for "QtProject" in user scope, the store Qt's own dialogs use,
    // must resolve to a file inside this run's temporary folder.
    guardarAjustesDeQtEn(carpeta.path());
    QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    QVERIFY2(qt.fileName().startsWith(carpeta.path()), qPrintable(qt.fileName()));
}

// QTEST_MAIN builds a full QApplication, which the widgets, popups and modal boxes above all need.
QTEST_MAIN(TstMarco)
#include "tst_marco.moc"
