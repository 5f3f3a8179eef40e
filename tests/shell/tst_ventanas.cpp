// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game through its real windows: a quiz window built from its record and played
// with the mouse, the keyboard and a screen reader's toggle; the feedback window and
// its "&Siguiente"; the results window; hover colours; the counter reset.

#include "core/board/Tablero.h"
#include "core/content/Tablas.h"
#include "core/content/Unidades.h"
#include "support/Cuestionarios.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Apariencia.h"
#include "ui/base/EstiloDeVentanas.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaFondo.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/Sonidos.h"
#include "ui/score/VentanaMarcador.h"

#include <QMdiArea>
#include <QPainter>
#include <QStaticText>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

class TstVentanas : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    // First: it looks at what the whole process has loaded.
    void soloElLectorDeIconos();
    void ventanaDeCuestionario();
    void casillasSegunSuTabla_data();
    void casillasSegunSuTabla();
    void ningunTextoCortado_data();
    void ningunTextoCortado();
    void cajasSegunLaDireccion_data();
    void cajasSegunLaDireccion();
    void fuentesDeLosEmoticones();
    void ordenDeTabulacion();
    void ventanaQueVuelveSeVeIgual();
    void clicEnLaSegundaLineaMarca();
    void jugarUnaPreguntaConElRaton();
    void jugarHistoria1Entera();
    void terminoUsadoMuestraMensaje();
    void lectorDePantallaJuega();
    void tecladoJuega();
    void puntajeSeReubicaYSeReusa();
    void colorDelBotonAlPasar();
    void resultado_data();
    void resultado();
    void resultadoEsUnaFoto();
    void reseteoDeContadorCierraCuestionarios();
    void ventanaActivaCerradaVuelve();
    void iconosQueFaltan();
    void iconosLeidosEnCadaUso();
    void sonidosEnSuFormato_data();
    void sonidosEnSuFormato();

private:
    void clic(QWidget *w, QPoint donde = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, donde.isNull() ? QPoint(4, w->height() / 2) : donde);
    }
};

void TstVentanas::initTestCase()
{
    instalarEstilo(); // the program's own, as main() installs it
    instalarSustitutosDeFuentes();
}

void TstVentanas::init() { QVERIFY(abrirMarco()); }

void TstVentanas::cleanup() { marco_.reset(); }

// A game's pictures are PNGs of the program and of Qt, which Qt reads itself, and the
// faces and lamps, icon files: no image-format plugin but the icon one is loaded for
// them (a plugin asked whether it knows a PNG is loaded with all its libraries).
void TstVentanas::soloElLectorDeIconos()
{
    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (!mapas.open(QIODevice::ReadOnly))
        QSKIP("no /proc/self/maps on this system");
    mapas.close();
    VentanaCuestionario *v = abrir(41); // Matemática 1: "0" (row 8) takes every term
    clic(v->terminos()[0]);
    clic(v->definiciones()[7]); // right: the smiling face and the lamp lit
    clic(esc().ventanaPuntaje()->boton(), QPoint(10, 10));
    clic(v->terminos()[1]);
    clic(v->definiciones()[0]); // wrong: the sad face and the lamp off
    clic(esc().ventanaPuntaje()->boton(), QPoint(10, 10));
    marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    QVERIFY(esc().ventanaResultado());
    QTest::qWait(50); // everything painted

    QVERIFY(mapas.open(QIODevice::ReadOnly));
    QSet<QString> cargados;
    for (const QByteArray &linea : mapas.readAll().split('\n'))
        if (const qsizetype i = linea.indexOf("/imageformats/"); i >= 0)
            cargados << QFileInfo(QString::fromLocal8Bit(linea.mid(i))).fileName();
    QCOMPARE(cargados, QSet<QString> {QStringLiteral("libqico.so")});
}

void TstVentanas::ventanaDeCuestionario()
{
    // The title the window has at its first paint and every paint after.
    struct : QObject
    {
        QStringList titulos;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && qobject_cast<QMdiSubWindow *>(o) && o->objectName() == u"frmHistoria1")
                titulos << static_cast<QWidget *>(o)->windowTitle();
            return false;
        }
    } pinturas;
    qApp->installEventFilter(&pinturas);
    VentanaCuestionario *v = abrir(kHistoria1);
    QTRY_VERIFY(!pinturas.titulos.isEmpty());
    qApp->removeEventFilter(&pinturas);
    QCOMPARE(pinturas.titulos.first(), QStringLiteral("Personajes de la historia I"));
    QVERIFY(v);
    QCOMPARE(v->objectName(), QStringLiteral("frmHistoria1"));
    QCOMPARE(v->windowTitle(), QStringLiteral("Personajes de la historia I"));
    QCOMPARE(v->geometry(), QRect(px(2200), 0, px(7425), px(9000)));
    QVERIFY(v->isVisible());
    QCOMPARE(marco_->area()->activeSubWindow(), v);
    QVERIFY(!(v->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(v->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(v->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!v->windowIcon().isNull());
    QCOMPARE(v->widget()->palette().color(QPalette::Window), QColor(224, 65, 220));
    QCOMPARE(v->terminos().size(), size_t(10));
    QVERIFY(!marco_->itemCuestionario(kHistoria1)->isEnabled()); // the menu follows the game
    QCOMPARE(marco_->escritorio().juego().item(kHistoria1).marca, Marca::Usado);
    QCOMPARE(marco_->escritorio().juego().item(kHistoria2).marca, Marca::Nuevo);
}

void TstVentanas::casillasSegunSuTabla_data()
{
    QTest::addColumn<int>("k");
    for (int k : {1, 10, 27, 30, 32, 41, 81, 82, 90, 91, 94})
        QTest::addRow("k=%d", k) << k;
}

// Each box at its rectangle, with its caption, name, colour and enabled; no caption
// needs more lines than its box holds.
void TstVentanas::casillasSegunSuTabla()
{
    QFETCH(int, k);
    VentanaCuestionario *v = abrir(k);
    const Disposicion d = disponer(contenido(k));
    const QColor color = colorDe(catalogo::cuestionario(k).cat());
    for (size_t i = 0; i < d.terminos.size(); ++i) {
        for (auto [vista, rect] :
             {std::pair {v->terminos()[i], d.terminos[i]}, std::pair {v->definiciones()[i], d.definiciones[i]}}) {
            QCOMPARE(vista->geometry(), QRect(px(rect.left), px(rect.top), px(rect.width), px(rect.height)));
            QCOMPARE(vista->text(), vista->casilla()->titulo());
            QCOMPARE(vista->objectName(), CasillaVista::nombrePara(vista->casilla()->titulo()));
            QCOMPARE(vista->palette().color(QPalette::Window), color);
            QVERIFY(vista->isEnabled() && !vista->isChecked());
        }
    }
}

void TstVentanas::ningunTextoCortado_data()
{
    QTest::addColumn<int>("k");
    for (const Cuestionario &q : catalogo::todos())
        QTest::addRow("%s %d", q.cat().palabra, q.numero) << q.k;
}

// Every caption, wrapped in its own font, fits the rectangle beside its indicator.
void TstVentanas::ningunTextoCortado()
{
    QFETCH(int, k);
    struct : Tablero::Oyente
    {
        void respuestaCorrecta() override { }
        void respuestaIncorrecta() override { }
        void respuestaSinTermino() override { }
        void mostrarMensaje(const QString &) override { }
    } oyente;
    Tablero tablero(k, datosDe(k), oyente);
    VentanaCuestionario v(tablero);
    for (auto *col : {&v.terminos(), &v.definiciones()})
        for (CasillaVista *c : *col) {
            const QRect r = c->rectTexto();
            const CasillaVista::Renglones rs = c->renglones();
            QVERIFY(rs.paso >= c->fontMetrics().lineSpacing() - 2); // lines never pressed tighter
            QVERIFY2(rs.alto() <= r.height() && rs.ancho <= r.width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
                                        .arg(c->text())
                                        .arg(rs.ancho)
                                        .arg(rs.alto())
                                        .arg(r.width())
                                        .arg(r.height())));
        }
}

void TstVentanas::cajasSegunLaDireccion_data()
{
    QTest::addColumn<int>("k");
    for (int k : {1, 27, 41, 56, 90})
        QTest::addRow("k=%d", k) << k;
}

// Every box shows its indicator on the side the layout direction puts first and its
// caption beside it, on the other side: each caption draws inside its own rectangle,
// and nothing of the box draws anywhere else. (Also run right to left, at 1.5 times.)
void TstVentanas::cajasSegunLaDireccion()
{
    QFETCH(int, k);
    VentanaCuestionario *v = abrir(k);
    QVERIFY(QTest::qWaitForWindowExposed(v));
    const bool rtl = QGuiApplication::isRightToLeft();
    for (auto *col : {&v->terminos(), &v->definiciones()})
        for (CasillaVista *c : *col) {
            QCOMPARE(c->layoutDirection(), QGuiApplication::layoutDirection());
            QStyleOptionButton opt;
            opt.initFrom(c);
            QRect indicador = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, c);
            indicador.moveTop((c->height() - indicador.height()) / 2); // at the middle of the box
            const QRect texto = c->rectTexto();
            QVERIFY2(texto.width() > 0 && texto.height() > 0, qPrintable(c->text()));
            QVERIFY2(rtl ? texto.right() < indicador.left() : texto.left() > indicador.right(), qPrintable(c->text()));
            const QImage imagen = c->grab().toImage();
            const qreal dpr = imagen.devicePixelRatio();
            const QRgb fondo = c->palette().color(QPalette::Button).rgb();
            // A device pixel at a logical rectangle's edge may be shared with its neighbour.
            const QRect enTexto = texto.adjusted(-2, -1, 1, 1), enIndicador = indicador.adjusted(-1, -1, 1, 1);
            bool tinta = false;
            for (int y = 0; y < imagen.height(); ++y)
                for (int x = 0; x < imagen.width(); ++x) {
                    if (imagen.pixel(x, y) == fondo)
                        continue;
                    const QPoint p(int(x / dpr), int(y / dpr));
                    tinta |= enTexto.contains(p);
                    QVERIFY2(enTexto.contains(p) || enIndicador.contains(p),
                             qPrintable(QStringLiteral("\"%1\": a pixel at %2, %3").arg(c->text()).arg(x).arg(y)));
                }
            QVERIFY2(tinta, qPrintable(QStringLiteral("\"%1\": no caption drawn").arg(c->text())));
        }
}

void TstVentanas::fuentesDeLosEmoticones()
{
    VentanaCuestionario *v = abrir(kMiscelania28);
    QCOMPARE(v->widget()->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(v->terminos()[0]->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(v->terminos()[0]->font().pointSizeF(), 15.75);
    QVERIFY(v->terminos()[0]->font().bold());
    QCOMPARE(v->definiciones()[0]->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(v->definiciones()[0]->font().pointSizeF(), 8.25);
    QVERIFY(!v->definiciones()[0]->font().bold());
}

void TstVentanas::ordenDeTabulacion()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    QWidget *w = v->terminos()[0];
    for (size_t i = 0; i < v->terminos().size(); ++i) {
        QCOMPARE(w, static_cast<QWidget *>(v->terminos()[i]));
        w = w->nextInFocusChain();
        QCOMPARE(w, static_cast<QWidget *>(v->definiciones()[i]));
        w = w->nextInFocusChain();
    }
}

// A quiz window that stops being the active one lets go of its boxes' shaped lines; when
// it comes back, it looks exactly as it did.
void TstVentanas::ventanaQueVuelveSeVeIgual()
{
    VentanaCuestionario *v = abrir(kMiscelania28);
    QVERIFY(QTest::qWaitForWindowExposed(v));
    const QImage antes = v->grab().toImage();
    abrir(kHistoria1);
    QVERIFY(!(v->windowState() & Qt::WindowActive));
    marco_->area()->setActiveSubWindow(v);
    QVERIFY(v->windowState() & Qt::WindowActive);
    QCOMPARE(v->grab().toImage(), antes);
}

// The caption wraps; a click on its second line still ticks the box.
void TstVentanas::clicEnLaSegundaLineaMarca()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    CasillaVista *t = v->terminos()[9]; // "Cayo Julio César Octavio Augusto"
    clic(t, QPoint(t->width() - 6, t->height() - 4));
    QVERIFY(t->isChecked());
    QVERIFY(t->casilla()->marcada());
    QVERIFY(!t->isEnabled());
}

void TstVentanas::jugarUnaPreguntaConElRaton()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    clic(v->terminos()[5]); // Aníbal
    clic(v->definiciones()[0]); // the Carthaginian general
    QPointer<VentanaMarcador> p = esc().ventanaPuntaje();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->windowTitle(), QStringLiteral("Puntaje"));
    QVERIFY(!(p->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint))); // no close box
    QCOMPARE(p->geometry(), QRect(px(3500), px(2000), px(4770), px(3555)));
    QCOMPARE(p->etiquetaPuntos()->text(), QStringLiteral("1"));
    QCOMPARE(p->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));
    QVERIFY(!p->imagenCara()->pixmap().isNull());
    QVERIFY(!p->imagenLamparita()->pixmap().isNull());
    QCOMPARE(sonidos_.pedidosDe(Sonido::Risita), 1);
    for (CasillaVista *c : v->terminos())
        QVERIFY(!c->isEnabled());
    QVERIFY(v->definiciones()[0]->isChecked());

    clic(p->boton(), QPoint(10, 10));
    QVERIFY(!esc().ventanaPuntaje());
    // The quiz window is active again; the background stays behind it.
    QTRY_COMPARE(marco_->area()->activeSubWindow(), v);
    QCOMPARE(marco_->area()->subWindowList(QMdiArea::StackingOrder).first(), marco_->ventanaFondo());
    QTRY_VERIFY(!p); // the window closed by its own button's chain is deleted afterwards
    for (auto *col : {&v->terminos(), &v->definiciones()})
        for (CasillaVista *c : *col)
            QVERIFY(c->isEnabled() && !c->isChecked());
    QCOMPARE(esc().juego().puntaje().correctas, 1);
    QCOMPARE(esc().juego().puntaje().respondidas, 1);
}

// Every question of a History quiz, by clicks, then the result.
void TstVentanas::jugarHistoria1Entera()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    const ContenidoCuestionario &c = contenido(kHistoria1);
    for (int d = 0; d < c.filas.size(); ++d) {
        const int t = std::countr_zero(unsigned(c.filas[d].acepta.filas));
        clic(v->terminos()[t]);
        clic(v->definiciones()[d]);
        QCOMPARE(esc().ventanaPuntaje()->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));
        QCOMPARE(esc().ventanaPuntaje()->etiquetaPuntos()->text(), QString::number(d + 1));
        clic(esc().ventanaPuntaje()->boton(), QPoint(10, 10));
    }
    for (CasillaVista *t : v->terminos())
        QCOMPARE(t->casilla()->marca(), Marca::Usado);
    marco_->findChild<QAction *>(QStringLiteral("tlbStandarBoton3"))->trigger();
    QCOMPARE(esc().ventanaResultado()->etiquetaMensaje()->text(), QStringLiteral("Usted tiene 10/10 punto/s"));
}

void TstVentanas::terminoUsadoMuestraMensaje()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    clic(v->terminos()[0]);
    clic(v->definiciones()[1]); // wrong
    QCOMPARE(esc().ventanaPuntaje()->etiquetaMensaje()->text(), QStringLiteral("¡Incorrecto!"));
    QCOMPARE(sonidos_.pedidosDe(Sonido::Nono), 1);
    clic(esc().ventanaPuntaje()->boton(), QPoint(10, 10));
    clic(v->terminos()[0]);
    QCOMPARE(mensajero_.textos, QStringList {QStringLiteral("Esta pregunta no se puede volver a realizar")});
    QVERIFY(!v->terminos()[0]->isChecked());
    QVERIFY(v->terminos()[0]->isEnabled());
}

// A screen reader's toggle action emits toggled() only: it must play like a click.
void TstVentanas::lectorDePantallaJuega()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    v->terminos()[5]->toggle();
    QVERIFY(v->terminos()[5]->casilla()->marcada());
    QVERIFY(!v->terminos()[5]->isEnabled());
    v->definiciones()[0]->toggle();
    QVERIFY(esc().ventanaPuntaje());
    QCOMPARE(esc().ventanaPuntaje()->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));
    // A definition ticked with no term: the tick vanishes at once.
    esc().juego().siguiente();
    v->definiciones()[3]->toggle();
    QVERIFY(!v->definiciones()[3]->isChecked());
    QVERIFY(v->definiciones()[3]->isEnabled());
}

void TstVentanas::tecladoJuega()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    v->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(marco_.get()));
    v->terminos()[5]->setFocus();
    QTest::keyClick(v->terminos()[5], Qt::Key_Space);
    QVERIFY(v->terminos()[5]->casilla()->marcada());
}

void TstVentanas::puntajeSeReubicaYSeReusa()
{
    abrir(kHistoria1);
    VentanaCuestionario *b = abrir(kHistoria2);
    clic(esc().ventanaCuestionario(kHistoria1)->terminos()[5]);
    clic(esc().ventanaCuestionario(kHistoria1)->definiciones()[0]);
    VentanaMarcador *p = esc().ventanaPuntaje();
    p->move(10, 10); // dragged away
    clic(b->terminos()[0]);
    clic(b->definiciones()[1]);
    QCOMPARE(esc().ventanaPuntaje(), p); // the open window is reused
    QCOMPARE(p->pos(), QPoint(px(3500), px(2000)));
    QCOMPARE(p->etiquetaPuntos()->text(), QStringLiteral("1"));
    QCOMPARE(marco_->area()->activeSubWindow(), p);
}

// Cyan over the button; it stays cyan over the labels, the pictures and the strip,
// and goes back only over the bare surface.
void TstVentanas::colorDelBotonAlPasar()
{
    esc().mostrarResultado();
    VentanaMarcador *r = esc().ventanaResultado();
    QVERIFY(QTest::qWaitForWindowExposed(r));
    const QColor cara = r->boton()->colorFondo();
    QVERIFY(cara != QColor(0, 255, 255));
    QTest::mouseMove(r->boton(), QPoint(5, 5));
    QCOMPARE(r->boton()->colorFondo(), QColor(0, 255, 255));
    QTest::mouseMove(r->etiquetaPuntos(), QPoint(5, 5));
    QTest::mouseMove(r->barraDeEstado(), QPoint(5, 5));
    QTest::mouseMove(r->imagenCara(), QPoint(5, 5));
    QCOMPARE(r->boton()->colorFondo(), QColor(0, 255, 255));
    QTest::mouseMove(r->widget(), QPoint(px(4500), px(300)));
    QCOMPARE(r->boton()->colorFondo(), cara);
}

void TstVentanas::resultado_data()
{
    QTest::addColumn<int>("correctas");
    QTest::addColumn<int>("incorrectas");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("before any answer") << 0 << 0 << "Usted tiene 0/0 punto/s";
    QTest::newRow("three wrong") << 0 << 3 << "Usted tiene 0/3 punto/s";
    QTest::newRow("one right of four") << 1 << 3 << "Usted tiene 1/4 punto/s";
}

void TstVentanas::resultado()
{
    QFETCH(int, correctas);
    QFETCH(int, incorrectas);
    VentanaCuestionario *v = abrir(41); // Matemática 1: "0" (row 8) takes every term
    for (int i = 0; i < correctas + incorrectas; ++i) {
        clic(v->terminos()[i]);
        clic(v->definiciones()[i < correctas ? 7 : 0]);
        clic(esc().ventanaPuntaje()->boton(), QPoint(10, 10));
    }
    marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    VentanaMarcador *r = esc().ventanaResultado();
    QCOMPARE(r->windowTitle(), QStringLiteral("Resultado"));
    QCOMPARE(r->etiquetaPuntos()->text(), QString::number(correctas));
    QTEST(r->etiquetaMensaje()->text(), "mensaje");
    QCOMPARE(r->geometry(), QRect(px(3500), px(2000), px(4770), px(3555)));
    QVERIFY(r->imagenLamparita()->pixmap().isNull());
    const QImage cara = r->imagenCara()->pixmap().toImage();
    const QImage sonriente = cargarImagen(QStringLiteral(TAVIRINDO_IMAGENES "/Iconos/Cara sonriente.ico")).toImage();
    const QImage triste = cargarImagen(QStringLiteral(TAVIRINDO_IMAGENES "/Iconos/Cara triste.ico")).toImage();
    QCOMPARE(cara, correctas < 1 ? triste : sonriente);
    QCOMPARE(sonidos_.pedidosDe(Sonido::Risita), correctas);
}

void TstVentanas::resultadoEsUnaFoto()
{
    esc().mostrarResultado();
    VentanaMarcador *r = esc().ventanaResultado();
    r->move(0, 0);
    VentanaCuestionario *v = abrir(kHistoria1);
    clic(v->terminos()[5]);
    clic(v->definiciones()[0]);
    QCOMPARE(r->etiquetaMensaje()->text(), QStringLiteral("Usted tiene 0/0 punto/s"));
    esc().mostrarResultado();
    QCOMPARE(esc().ventanaResultado(), r);
    QCOMPARE(r->etiquetaMensaje()->text(), QStringLiteral("Usted tiene 1/1 punto/s"));
    QCOMPARE(r->pos(), QPoint(px(3500), px(2000)));
    clic(r->boton(), QPoint(10, 10));
    QTRY_VERIFY(!esc().ventanaResultado());
}

void TstVentanas::reseteoDeContadorCierraCuestionarios()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    QPointer<VentanaCuestionario> a = v;
    clic(v->terminos()[5]);
    clic(v->definiciones()[0]);
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosResetear_Contador"))->trigger();
    QCOMPARE(mensajero_.textos, QStringList {QStringLiteral("El contador se ha reniciado")});
    QTRY_VERIFY(!a);
    QVERIFY(esc().ventanaPuntaje() && esc().ventanaPuntaje()->isVisible());
    for (int k = 1; k <= 94; ++k)
        QVERIFY(marco_->itemCuestionario(k)->isEnabled());
    clic(esc().ventanaPuntaje()->boton(), QPoint(10, 10));
    QTRY_VERIFY(!esc().ventanaPuntaje());
    QVERIFY(!esc().ventanaCuestionario(kHistoria1));
    QVERIFY(abrir(kHistoria1)); // opens again, fresh
    QVERIFY(esc().ventanaCuestionario(kHistoria1)->terminos()[5]->isEnabled());
}

void TstVentanas::ventanaActivaCerradaVuelve()
{
    VentanaCuestionario *v = abrir(kHistoria1);
    clic(v->terminos()[5]);
    clic(v->definiciones()[0]);
    v->close();
    QVERIFY(!esc().ventanaCuestionario(kHistoria1));
    QVERIFY(!esc().juego().tablero(kHistoria1));
    clic(esc().ventanaPuntaje()->boton(), QPoint(10, 10));
    VentanaCuestionario *nueva = esc().ventanaCuestionario(kHistoria1);
    QVERIFY(nueva && nueva != v);
    QVERIFY(nueva->isVisible());
    QVERIFY(nueva->terminos()[5]->isEnabled() && !nueva->terminos()[5]->isChecked());
    QCOMPARE(nueva->terminos()[5]->casilla()->marca(), Marca::Nuevo);
    QVERIFY(!marco_->itemCuestionario(kHistoria1)->isEnabled());
}

// Without the install root the feedback has no pictures, and the game goes on.
void TstVentanas::iconosQueFaltan()
{
    QTemporaryDir vacia;
    QVERIFY(abrirMarco(QDir(vacia.filePath(QStringLiteral("no-existe")))));
    VentanaCuestionario *v = abrir(kHistoria1);
    clic(v->terminos()[5]);
    clic(v->definiciones()[0]);
    QVERIFY(esc().ventanaPuntaje()->imagenCara()->pixmap().isNull());
    QVERIFY(esc().ventanaPuntaje()->imagenLamparita()->pixmap().isNull());
    QCOMPARE(esc().ventanaPuntaje()->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));
}

// The face and the lamp come from their files at every answer: a file replaced, removed
// or put back between two answers shows at the next one.
void TstVentanas::iconosLeidosEnCadaUso()
{
    QTemporaryDir raiz;
    QVERIFY(QDir().mkpath(raiz.filePath(QStringLiteral("Iconos"))));
    const QString origen = QStringLiteral(TAVIRINDO_IMAGENES "/Iconos/");
    const QString sonriente = raiz.filePath(QStringLiteral("Iconos/Cara sonriente.ico"));
    QVERIFY(QFile::copy(origen + u"Cara sonriente.ico", sonriente));
    QVERIFY(abrirMarco(QDir(raiz.path())));
    const QImage caraSonriente = cargarImagen(origen + u"Cara sonriente.ico").toImage();
    const QImage caraTriste = cargarImagen(origen + u"Cara triste.ico").toImage();
    QVERIFY(caraSonriente != caraTriste);

    VentanaCuestionario *v = abrir(41); // Matemática 1: "0" (row 8) takes every term
    auto responderBien = [&](int termino) {
        clic(v->terminos()[size_t(termino)]);
        clic(v->definiciones()[7]);
        const QImage cara = esc().ventanaPuntaje()->imagenCara()->pixmap().toImage();
        clic(esc().ventanaPuntaje()->boton(), QPoint(10, 10));
        return cara;
    };
    QCOMPARE(responderBien(0), caraSonriente);
    QCOMPARE(responderBien(1), caraSonriente); // the same file again
    QVERIFY(QFile::remove(sonriente));
    QVERIFY(QFile::copy(origen + u"Cara triste.ico", sonriente));
    QCOMPARE(responderBien(2), caraTriste); // replaced: the new picture
    QVERIFY(QFile::remove(sonriente));
    QVERIFY(responderBien(3).isNull()); // gone: no picture
    QVERIFY(QFile::copy(origen + u"Cara sonriente.ico", sonriente));
    QCOMPARE(responderBien(4), caraSonriente); // back
}

void TstVentanas::sonidosEnSuFormato_data()
{
    QTest::addColumn<QString>("recurso");
    QTest::addColumn<qint64>("cuadros");
    QTest::newRow("risita") << ":/sonidos/risita.wav" << qint64(28604);
    QTest::newRow("nono") << ":/sonidos/nono.wav" << qint64(56418);
}

// The compiled-in files: RIFF/WAVE with an 18-byte fmt chunk and a fact chunk.
void TstVentanas::sonidosEnSuFormato()
{
    QFETCH(QString, recurso);
    QFETCH(qint64, cuadros);
    QFile f(recurso);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray a = f.readAll();
    QCOMPARE(a.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(qFromLittleEndian<quint32>(a.constData() + 16), 18u);
    QCOMPARE(qFromLittleEndian<quint16>(a.constData() + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(a.constData() + 22), quint16(2)); // stereo
    QCOMPARE(qFromLittleEndian<quint32>(a.constData() + 24), 44100u);
    QCOMPARE(qFromLittleEndian<quint32>(a.constData() + 28), 176400u);
    QCOMPARE(qFromLittleEndian<quint16>(a.constData() + 32), quint16(4));
    QCOMPARE(qFromLittleEndian<quint16>(a.constData() + 34), quint16(16));
    QCOMPARE(qFromLittleEndian<quint16>(a.constData() + 36), quint16(0));
    QCOMPARE(a.mid(38, 4), QByteArray("fact"));
    QCOMPARE(qFromLittleEndian<quint32>(a.constData() + 46), quint32(cuadros));
    const Onda o = Onda::leer(a);
    QCOMPARE(o.cuadros, cuadros);
    QCOMPARE(o.muestras.size(), cuadros * 4);
    QCOMPARE(o.formato.channelCount(), 2);
}

QTEST_MAIN(TstVentanas)
#include "tst_ventanas.moc"
