// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game without a mouse: the access keys of the menus and of the feedback and
// results buttons, menu navigation with the arrows and Return, the window list and
// Ctrl+Tab through the child windows, Tab through a quiz's boxes in row order, Space
// to tick, one whole question played by keys alone, and the focus indicator of the
// wrapping check box.

#include "core/board/Casilla.h"
#include "core/board/Tablero.h"
#include "core/content/Catalogo.h"
#include "support/Cuestionarios.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaFondo.h"
#include "ui/pickers/Selectores.h"
#include "ui/pickers/VentanaMenu.h"
#include "ui/pickers/VentanaSelector.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

class TstTeclado : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void teclasDeAccesoDeLaBarraDeMenus_data();
    void teclasDeAccesoDeLaBarraDeMenus();
    void verYVentanaCompartenLaV();
    void cuestionarioDesdeElMenuConTeclas();
    void tabulaFilaPorFila();
    void tabulaSaltaCasillasBloqueadas();
    void espacioMarcaYDesmarca();
    void preguntaEnteraConTeclas();
    void altSPulsaSiguiente();
    void altCEnResultadoCierra();
    void ctrlTabRecorreLasVentanas();
    void listaDeVentanasConTeclas();
    void selectorDeCategoriasConTeclas();
    void indicadorDeFocoVisible();
    void introPulsaElBoton_data();
    void introPulsaElBoton();
    void cuestionarioEnteroConTecladoSobreUnFondo();
    void definicionSinTerminoDevuelveElFoco();
    void tabNuncaSaleDeLaVentana();
    void flechasPorElOrdenDeTabulacion_data();
    void flechasPorElOrdenDeTabulacion();

private:
    // A key goes where a real one would: to an open menu, else to the focus.
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::focusWidget();
        if (!w)
            w = QApplication::activeWindow();
        QVERIFY2(w, "no widget takes the keyboard");
        QTest::keyClick(w, k, m);
    }
    static QMenu *menuAbierto() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }
    static void cerrarMenus()
    {
        while (QWidget *p = QApplication::activePopupWidget())
            p->close();
    }
    void darFoco(QWidget *w)
    {
        w->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w);
    }

    // Tab until the focus reaches destino, as a player looking at the focus frame would.
    static bool tabularHasta(QWidget *destino)
    {
        for (int i = 0; i < 40 && QApplication::focusWidget() != destino; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == destino;
    }
    bool fondoAbajo() const
    {
        return marco_->area()->subWindowList(QMdiArea::StackingOrder).constFirst() == marco_->ventanaFondo();
    }
};

void TstTeclado::initTestCase() { instalarSustitutosDeFuentes(); }

void TstTeclado::init() { QVERIFY(abrirMarco()); }

void TstTeclado::cleanup()
{
    cerrarMenus();
    marco_.reset();
}

void TstTeclado::teclasDeAccesoDeLaBarraDeMenus_data()
{
    QTest::addColumn<int>("letra");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+C") << int(Qt::Key_C) << "mnuCuestionarios";
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "mnuFormato";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "mnuAyuda";
}

// Alt with the underlined letter opens the top menu, with its first item selected.
void TstTeclado::teclasDeAccesoDeLaBarraDeMenus()
{
    QFETCH(int, letra);
    QFETCH(QString, menu);
    tecla(Qt::Key(letra), Qt::AltModifier);
    QTRY_VERIFY(menuAbierto());
    QCOMPARE(menuAbierto()->objectName(), menu);
    QVERIFY(menuAbierto()->activeAction());
    QCOMPARE(menuAbierto()->activeAction(), menuAbierto()->actions().first());
    tecla(Qt::Key_Escape);
    QTRY_VERIFY(!menuAbierto());
}

// "&Ver" and "&Ventana" share their letter: Alt+V opens the first; Escape twice
// leaves the menu bar, and Alt+V again opens the other.
void TstTeclado::verYVentanaCompartenLaV()
{
    tecla(Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(menuAbierto());
    QCOMPARE(menuAbierto()->objectName(), QStringLiteral("mnuVer"));
    tecla(Qt::Key_Escape);
    QTRY_VERIFY(!menuAbierto());
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(menuAbierto());
    QCOMPARE(menuAbierto(), marco_->menuVentana());
}

// Alt+C, H opens "&Historia"; the arrows and Return choose a quiz, which opens as
// if clicked.
void TstTeclado::cuestionarioDesdeElMenuConTeclas()
{
    tecla(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(menuAbierto());
    tecla(Qt::Key_H);
    QTRY_COMPARE(menuAbierto()->objectName(), QStringLiteral("mnuCuestionariosHistoria"));
    const std::vector<const Cuestionario *> orden = catalogo::enOrdenDeMenu(2);
    QTRY_COMPARE(menuAbierto()->activeAction(), marco_->itemCuestionario(orden[0]->k));
    tecla(Qt::Key_Down);
    QTRY_COMPARE(menuAbierto()->activeAction(), marco_->itemCuestionario(orden[1]->k));
    tecla(Qt::Key_Return);
    QTRY_VERIFY(!menuAbierto());
    VentanaCuestionario *v = esc().ventanaCuestionario(orden[1]->k);
    QVERIFY(v && v->isVisible());
    QCOMPARE(marco_->area()->activeSubWindow(), v);
    QVERIFY(!marco_->itemCuestionario(orden[1]->k)->isEnabled());
}

// Tab goes term of row 1, definition of row 1, term of row 2, ...; Shift+Tab back.
void TstTeclado::tabulaFilaPorFila()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    darFoco(v->terminos()[0]);
    const size_t n = v->terminos().size();
    for (size_t i = 0; i < n; ++i) {
        QCOMPARE(QApplication::focusWidget(), v->terminos()[i]);
        tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), v->definiciones()[i]);
        if (i + 1 < n)
            tecla(Qt::Key_Tab);
    }
    for (size_t i = n; i-- > 0;) {
        QCOMPARE(QApplication::focusWidget(), v->definiciones()[i]);
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), v->terminos()[i]);
        if (i > 0)
            tecla(Qt::Key_Tab, Qt::ShiftModifier);
    }
}

// A picked term is locked; the keyboard passes over it as the mouse can't click it.
void TstTeclado::tabulaSaltaCasillasBloqueadas()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    darFoco(v->terminos()[1]);
    tecla(Qt::Key_Space);
    QVERIFY(v->terminos()[1]->isChecked());
    QVERIFY(!v->terminos()[1]->isEnabled());
    // The locked box gives the focus up to the box after it.
    QCOMPARE(QApplication::focusWidget(), v->definiciones()[1]);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), v->definiciones()[0]);
    tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v->definiciones()[1]);
    tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v->terminos()[2]);
}

// Space ticks the focused box and the board judges it as a click; a definition
// ticked with no term unticks at once.
void TstTeclado::espacioMarcaYDesmarca()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    darFoco(v->definiciones()[3]);
    tecla(Qt::Key_Space);
    QVERIFY(!v->definiciones()[3]->isChecked());
    QVERIFY(v->definiciones()[3]->isEnabled());
    QVERIFY(!esc().ventanaPuntaje());
    QCOMPARE(esc().juego().puntaje().respondidas, 0);
    darFoco(v->terminos()[4]);
    tecla(Qt::Key_Space);
    QVERIFY(v->terminos()[4]->casilla()->marcada());
}

// From the menu to the score, by keys alone: Alt+C, H, the arrows and Return open
// Historia 1; Tab walks to Aníbal, Space ticks it; Shift+Tab walks back to the
// first definition, Space judges; Space on the focused "&Siguiente" goes on.
void TstTeclado::preguntaEnteraConTeclas()
{
    const std::vector<const Cuestionario *> orden = catalogo::enOrdenDeMenu(2);
    const int primero
            = int(std::find_if(orden.begin(), orden.end(), [](auto *q) { return q->k == kHistoria1; }) - orden.begin());
    tecla(Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(menuAbierto());
    tecla(Qt::Key_H);
    QTRY_COMPARE(menuAbierto()->objectName(), QStringLiteral("mnuCuestionariosHistoria"));
    for (int i = 0; i < primero; ++i)
        tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    QTRY_VERIFY(esc().ventanaCuestionario(kHistoria1));
    VentanaCuestionario *v = esc().ventanaCuestionario(kHistoria1);

    // The new window takes the keyboard at its first box.
    QTRY_COMPARE(QApplication::focusWidget(), v->terminos()[0]);
    for (int i = 0; i < 10; ++i) // to the term of row 6
        tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v->terminos()[5]);
    QCOMPARE(v->terminos()[5]->text(), QStringLiteral("Aníbal"));
    tecla(Qt::Key_Space);
    QVERIFY(v->terminos()[5]->casilla()->marcada());
    // The picked term is locked and passed over: nine steps back to definition 1.
    QCOMPARE(QApplication::focusWidget(), v->definiciones()[5]);
    for (int i = 0; i < 9; ++i)
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), v->definiciones()[0]);
    tecla(Qt::Key_Space);

    VentanaMarcador *p = esc().ventanaPuntaje();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));
    QCOMPARE(marco_->area()->activeSubWindow(), p);
    QTRY_COMPARE(QApplication::focusWidget(), p->boton());
    tecla(Qt::Key_Space);
    QTRY_VERIFY(!esc().ventanaPuntaje());
    QCOMPARE(esc().juego().puntaje().correctas, 1);
    QCOMPARE(esc().juego().puntaje().respondidas, 1);
    for (auto *col : {&v->terminos(), &v->definiciones()})
        for (CasillaVista *c : *col)
            QVERIFY(c->isEnabled() && !c->isChecked());
}

// Alt+S presses "&Siguiente" of the feedback window, which is the active window
// right after an answer.
void TstTeclado::altSPulsaSiguiente()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    v->terminos()[0]->toggle();
    v->definiciones()[1]->toggle(); // wrong
    QPointer<VentanaMarcador> p = esc().ventanaPuntaje();
    QVERIFY(p);
    QCOMPARE(p->boton()->text(), QStringLiteral("&Siguiente"));
    QCOMPARE(marco_->area()->activeSubWindow(), p);
    QTRY_COMPARE(QApplication::focusWidget(), p->boton());
    tecla(Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!esc().ventanaPuntaje());
    QTRY_VERIFY(!p);
    QCOMPARE(esc().juego().puntaje().respondidas, 1);
    QVERIFY(v->definiciones()[1]->isEnabled() && !v->definiciones()[1]->isChecked());
}

// In the results window, Alt+C presses its "&Cerrar", as Alt+S presses "&Siguiente".
void TstTeclado::altCEnResultadoCierra()
{
    marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    QPointer<VentanaMarcador> r = esc().ventanaResultado();
    QVERIFY(r);
    QCOMPARE(r->boton()->text(), QStringLiteral("&Cerrar"));
    QTRY_COMPARE(QApplication::focusWidget(), r->boton());
    tecla(Qt::Key_C, Qt::AltModifier);
    // The frame's "&Cuestionarios" holds Alt+C too: the focused button must win.
    QVERIFY(!menuAbierto());
    QTRY_VERIFY(!r);
}

// Ctrl+Tab walks through the child windows. Released at once, it brings back the
// window used before, as Alt+Tab does on the desktop; with Ctrl held down a moment,
// Tab after Tab goes round every child window, the background included, and the
// keyboard goes along into the window.
void TstTeclado::ctrlTabRecorreLasVentanas()
{
    QMdiArea *area = marco_->area();
    VentanaCuestionario *a = abrir(kHistoria1);
    VentanaCuestionario *b = abrir(kHistoria2);
    VentanaCuestionario *c = abrir(kMatematica1);
    QCOMPARE(area->activeSubWindow(), c);
    // "A moment" is the application's keyboard input interval; it is set here so that
    // the test never depends on how fast it runs.
    const int intervalo = QApplication::keyboardInputInterval();
    auto restaurar = qScopeGuard([intervalo] { QApplication::setKeyboardInputInterval(intervalo); });
    // Ctrl goes down, Tab is pressed so many times, Ctrl comes up (QTest::keyClick
    // would press and release Ctrl around every Tab).
    auto ctrlTab = [](int veces) {
        QWidget *foco = QApplication::focusWidget();
        QVERIFY(foco);
        QTest::keyPress(foco, Qt::Key_Control);
        QTest::qWait(20);
        for (int i = 0; i < veces; ++i) {
            QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
            QKeyEvent arriba(QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier);
            QApplication::sendEvent(foco, &abajo);
            QApplication::sendEvent(foco, &arriba);
        }
        QTest::keyRelease(foco, Qt::Key_Control);
    };

    QApplication::setKeyboardInputInterval(60000); // Ctrl is always released at once
    ctrlTab(1);
    QTRY_COMPARE(area->activeSubWindow(), b);
    ctrlTab(1);
    QTRY_COMPARE(area->activeSubWindow(), c);

    QApplication::setKeyboardInputInterval(1); // Ctrl is always held down a moment
    QSet<QMdiSubWindow *> vistas;
    for (int k = 0; k < 4; ++k) {
        QMdiSubWindow *antes = area->activeSubWindow();
        ctrlTab(1);
        QTRY_VERIFY(area->activeSubWindow() != antes);
        QMdiSubWindow *ahora = area->activeSubWindow();
        vistas << ahora;
        if (ahora != marco_->ventanaFondo())
            QVERIFY(ahora->isAncestorOf(QApplication::focusWidget()));
    }
    QCOMPARE(vistas, (QSet<QMdiSubWindow *> {a, b, c, marco_->ventanaFondo()}));
}

// "&Ventana" by keys: Alt+A, then the left arrow; the arrows and Return bring a
// window to the front, with the keyboard in it.
void TstTeclado::listaDeVentanasConTeclas()
{
    VentanaCuestionario *a = abrir(kHistoria1);
    abrir(kHistoria2);
    QVERIFY(marco_->area()->activeSubWindow() != a);
    tecla(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(menuAbierto());
    tecla(Qt::Key_Left);
    QTRY_COMPARE(menuAbierto(), marco_->menuVentana());
    QStringList titulos;
    for (QAction *x : marco_->menuVentana()->actions())
        titulos << x->text();
    QCOMPARE(titulos, (QStringList {"Fondo", "Personajes de la historia I", "Personajes de la historia II"}));
    QTRY_COMPARE(menuAbierto()->activeAction(), marco_->menuVentana()->actions()[0]);
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    QTRY_VERIFY(!menuAbierto());
    QTRY_COMPARE(marco_->area()->activeSubWindow(), a);
    QTRY_VERIFY(a->isAncestorOf(QApplication::focusWidget()));
}

// "&Ver" > "&Menú" by keys opens the category picker with the keyboard on its first
// button; Tab walks the buttons and Space opens the chosen category's quiz picker.
void TstTeclado::selectorDeCategoriasConTeclas()
{
    tecla(Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(menuAbierto()->objectName(), QStringLiteral("mnuVer"));
    tecla(Qt::Key_M);
    QTRY_VERIFY(!menuAbierto());
    VentanaMenu *m = marco_->selectores().ventanaMenu();
    QVERIFY(m && m->isVisible());
    QCOMPARE(marco_->area()->activeSubWindow(), m);
    QTRY_COMPARE(QApplication::focusWidget(), m->boton(0));
    tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m->boton(1)); // Geografía
    tecla(Qt::Key_Space);
    QTRY_VERIFY(marco_->selectores().selector(1));
    QVERIFY(marco_->selectores().selector(1)->isVisible());
    QCOMPARE(marco_->area()->activeSubWindow(), marco_->selectores().selector(1));
}

// A box that the keyboard has reached draws a frame around its caption; the same box
// without the focus draws none.
void TstTeclado::indicadorDeFocoVisible()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    CasillaVista *c = v->definiciones()[4];
    darFoco(v->terminos()[4]);
    const QImage sinFoco = c->grab().toImage();
    tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c);
    const QImage conFoco = c->grab().toImage();
    QCOMPARE(conFoco.size(), sinFoco.size());
    QRect donde;
    for (int y = 0; y < conFoco.height(); ++y)
        for (int x = 0; x < conFoco.width(); ++x)
            if (conFoco.pixel(x, y) != sinFoco.pixel(x, y))
                donde |= QRect(x, y, 1, 1);
    QVERIFY2(!donde.isEmpty(), "the focused box looks the same as the unfocused one");
    // The frame goes round the caption: at least as wide as its widest line and as
    // high as its lines, not just a mark beside the indicator.
    const CasillaVista::Renglones rs = c->renglones();
    QVERIFY2(donde.width() >= rs.ancho && donde.height() >= rs.alto(),
             qPrintable(QStringLiteral("changed area %1x%2, caption %3x%4")
                                .arg(donde.width())
                                .arg(donde.height())
                                .arg(rs.ancho)
                                .arg(rs.alto())));
    QVERIFY(donde.left() <= c->rectTexto().left());
}

// On the desktop the program was made for, Enter presses the focused command button.
void TstTeclado::introPulsaElBoton_data()
{
    QTest::addColumn<bool>("puntaje");
    QTest::addColumn<int>("tecla");
    QTest::newRow("Siguiente, Return") << true << int(Qt::Key_Return);
    QTest::newRow("Siguiente, keypad Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("Cerrar, Return") << false << int(Qt::Key_Return);
    QTest::newRow("Cerrar, keypad Enter") << false << int(Qt::Key_Enter);
}

void TstTeclado::introPulsaElBoton()
{
    QFETCH(bool, puntaje);
    QFETCH(int, tecla);
    QPointer<VentanaMarcador> w;
    if (puntaje) {
        VentanaCuestionario *v = abrir(kHistoria1);
        v->terminos()[0]->toggle();
        v->definiciones()[1]->toggle();
        w = esc().ventanaPuntaje();
    } else {
        marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
        w = esc().ventanaResultado();
    }
    QVERIFY(w);
    QTRY_COMPARE(QApplication::focusWidget(), w->boton());
    QTest::keyClick(w->boton(), Qt::Key(tecla), tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_VERIFY(!w);
    if (puntaje)
        QVERIFY(esc().ventanaCuestionario(kHistoria1)->definiciones()[1]->isEnabled());
}

// A whole quiz by keys alone, over a background picture: after every "Siguiente" the
// keyboard is back on the box that answered, Tab goes on from there, and the background
// never comes forward.
void TstTeclado::cuestionarioEnteroConTecladoSobreUnFondo()
{
    marco_->findChild<QAction *>(QStringLiteral("mnuFormatoFondoFondosTapiz_1"))->trigger();
    VentanaCuestionario *v = abrir(kHistoria1);
    QTRY_COMPARE(QApplication::focusWidget(), v->terminos()[0]);
    const Tablero *t = esc().juego().tablero(kHistoria1);
    const int filas = int(v->terminos().size());
    for (int r = 1; r <= filas; ++r) {
        int correcta = 0;
        for (int d = 1; d <= filas && !correcta; ++d)
            if (t->acepta(d - 1, r))
                correcta = d;
        QVERIFY(correcta);
        QVERIFY2(tabularHasta(v->terminos()[size_t(r - 1)]), qPrintable(QStringLiteral("term %1").arg(r)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        CasillaVista *definicion = v->definiciones()[size_t(correcta - 1)];
        QVERIFY2(tabularHasta(definicion), qPrintable(QStringLiteral("definition %1").arg(correcta)));
        QTest::keyClick(definicion, Qt::Key_Space);
        VentanaMarcador *p = esc().ventanaPuntaje();
        QVERIFY(p);
        QCOMPARE(p->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));
        QTRY_COMPARE(QApplication::focusWidget(), p->boton());
        QTest::keyClick(p->boton(), Qt::Key_Return);
        QTRY_VERIFY(!esc().ventanaPuntaje());
        QTRY_COMPARE(QApplication::focusWidget(), definicion);
        QCOMPARE(marco_->area()->activeSubWindow(), v);
        QVERIFY(fondoAbajo());
    }
    QCOMPARE(esc().juego().puntaje().correctas, filas);
    QCOMPARE(esc().juego().puntaje().respondidas, filas);
    // Every term is used now: Space on one says so and the keyboard stays in the quiz.
    QVERIFY(tabularHasta(v->terminos()[0]));
    QTest::keyClick(v->terminos()[0], Qt::Key_Space);
    QCOMPARE(mensajero_.textos.constLast(), QStringLiteral("Esta pregunta no se puede volver a realizar"));
    QVERIFY(v->isAncestorOf(QApplication::focusWidget()));
}

// A definition ticked with no term resets the board at once; the keyboard stays on it.
void TstTeclado::definicionSinTerminoDevuelveElFoco()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    QTRY_COMPARE(QApplication::focusWidget(), v->terminos()[0]);
    QVERIFY(tabularHasta(v->definiciones()[4]));
    QTest::keyClick(v->definiciones()[4], Qt::Key_Space);
    QVERIFY(!esc().ventanaPuntaje());
    QVERIFY(v->definiciones()[4]->isEnabled() && !v->definiciones()[4]->isChecked());
    QTRY_COMPARE(QApplication::focusWidget(), v->definiciones()[4]);
    QTest::keyClick(v->definiciones()[4], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v->terminos()[5]);
}

// Tab and Shift+Tab go round the quiz's own boxes: past the last box comes the first,
// never the background or another window.
void TstTeclado::tabNuncaSaleDeLaVentana()
{
    VentanaCuestionario *otra = abrir(kHistoria2);
    VentanaCuestionario *v = abrir(kHistoria1);
    QVERIFY(otra && v);
    QTRY_COMPARE(QApplication::focusWidget(), v->terminos()[0]);
    for (int i = 0; i < 45; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, i % 3 ? Qt::NoModifier : Qt::ShiftModifier);
        QVERIFY(v->isAncestorOf(QApplication::focusWidget()));
    }
    darFoco(v->definiciones().back());
    tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v->terminos()[0]);
    tecla(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), v->definiciones().back());
    QCOMPARE(marco_->area()->activeSubWindow(), v);
    QVERIFY(fondoAbajo());
}

void TstTeclado::flechasPorElOrdenDeTabulacion_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("adelante");
    QTest::newRow("down") << int(Qt::Key_Down) << true;
    QTest::newRow("right") << int(Qt::Key_Right) << true;
    QTest::newRow("up") << int(Qt::Key_Up) << false;
    QTest::newRow("left") << int(Qt::Key_Left) << false;
}

// The arrow keys go along a quiz window's tab order, as on a lone check box: from a term,
// on to the definition beside it (down, right) or back to the definition above (up, left).
void TstTeclado::flechasPorElOrdenDeTabulacion()
{
    QFETCH(int, tecla);
    QFETCH(bool, adelante);
    VentanaCuestionario *v = abrir(kHistoria1);
    QTRY_COMPARE(QApplication::focusWidget(), v->terminos()[0]);
    darFoco(v->terminos()[3]);
    this->tecla(Qt::Key(tecla));
    QCOMPARE(QApplication::focusWidget(), adelante ? v->definiciones()[3] : v->definiciones()[2]);
    QVERIFY(!v->terminos()[3]->isChecked() && !v->definiciones()[3]->isChecked());
}

QTEST_MAIN(TstTeclado)
#include "tst_teclado.moc"
