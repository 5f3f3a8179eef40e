// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets from Qt's accessibility interfaces: every control's role,
// name, state and actions; a question played through those actions alone (the menu
// item's Press, the boxes' Toggle, the button's Press); the feedback and results as
// readable text. (That changes are announced as they happen is checked through AT-SPI
// in tests/a11y: the offscreen platform has no bridge to announce to.)
// And what a low-vision player gets from a larger scale (this test also runs with
// QT_SCALE_FACTOR=2): every window keeps its twips geometry, and every icon has
// pixels enough for the scale.

#include "core/content/Catalogo.h"
#include "core/content/Unidades.h"
#include "support/Cuestionarios.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Nombres.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/pickers/Selectores.h"
#include "ui/pickers/VentanaMenu.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include <QAccessible>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

QAccessibleInterface *ia(QObject *o)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    if (!i)
        qWarning() << "no accessible interface for" << o;
    return i;
}

QString nombre(QAccessibleInterface *i) { return i->text(QAccessible::Name); }

// The accessible child of a menu or menu bar with that name.
QAccessibleInterface *hijoLlamado(QAccessibleInterface *padre, const QString &n)
{
    for (int j = 0; j < padre->childCount(); ++j)
        if (QAccessibleInterface *h = padre->child(j); h && nombre(h) == n)
            return h;
    return nullptr;
}

bool tieneAccion(QAccessibleInterface *i, const QString &accion)
{
    return i->actionInterface() && i->actionInterface()->actionNames().contains(accion);
}

double escalaPedida()
{
    bool ok = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? f : 1.0;
}

// The largest image an icon holds, in device pixels.
int ladoMayor(const QIcon &icono)
{
    int lado = 0;
    for (const QSize &s : icono.availableSizes())
        lado = std::max({lado, s.width(), s.height()});
    return lado;
}

} // namespace

class TstAccesibilidad : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void casillasConRolNombreEstadoYAccion();
    void ordenDeLectura();
    void preguntaJugadaPorSusAcciones();
    void resultadoLegible();
    void itemDelCuestionarioActivo();
    void teclasDeAccesoExpuestas();
    void barraDeHerramientas();
    void botonesDelMenuDeCategorias();
    void geometriaEnTwipsACualquierEscala();
    void iconosConPixelesSuficientes();

private:
    VentanaCuestionario *abrirPorSuItem(int k)
    {
        const Cuestionario &q = catalogo::cuestionario(k);
        auto *sub = marco_->findChild<QMenu *>(nombres::submenu(q.cat()));
        QAccessibleInterface *menu = ia(sub);
        if (!menu)
            return nullptr;
        QAccessibleInterface *item = hijoLlamado(menu, q.textoTitulo());
        if (!item || item->role() != QAccessible::MenuItem
            || !tieneAccion(item, QAccessibleActionInterface::pressAction()))
            return nullptr;
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return esc().ventanaCuestionario(k);
    }
    void pulsar(QWidget *boton)
    {
        QAccessibleInterface *i = ia(boton);
        QVERIFY(i);
        QVERIFY(tieneAccion(i, QAccessibleActionInterface::pressAction()));
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

void TstAccesibilidad::initTestCase() { instalarSustitutosDeFuentes(); }

void TstAccesibilidad::init() { QVERIFY(abrirMarco()); }

void TstAccesibilidad::cleanup() { marco_.reset(); }

// Each box is a check box named by its caption, focusable, unticked and enabled, with
// a Toggle action.
void TstAccesibilidad::casillasConRolNombreEstadoYAccion()
{
    VentanaCuestionario *v = abrirPorSuItem(kHistoria1);
    QVERIFY(v);
    for (auto *col : {&v->terminos(), &v->definiciones()})
        for (CasillaVista *c : *col) {
            QAccessibleInterface *i = ia(c);
            QVERIFY(i && i->isValid());
            QCOMPARE(i->role(), QAccessible::CheckBox);
            QCOMPARE(nombre(i), c->text());
            const QAccessible::State s = i->state();
            QVERIFY(s.checkable);
            QVERIFY(!s.checked);
            QVERIFY(s.focusable);
            QVERIFY(!s.disabled);
            QVERIFY(tieneAccion(i, QAccessibleActionInterface::toggleAction()));
        }
}

// A screen reader reads a quiz window's boxes in the order of its interface's
// children: the same row-by-row order as Tab.
void TstAccesibilidad::ordenDeLectura()
{
    VentanaCuestionario *v = abrirPorSuItem(kHistoria1);
    QVERIFY(v);
    QAccessibleInterface *cliente = ia(v->widget());
    QVERIFY(cliente);
    QList<QObject *> leidas;
    for (int j = 0; j < cliente->childCount(); ++j)
        if (QAccessibleInterface *h = cliente->child(j); h && h->role() == QAccessible::CheckBox)
            leidas << h->object();
    QList<QObject *> filas;
    for (size_t r = 0; r < v->terminos().size(); ++r)
        filas << v->terminos()[r] << v->definiciones()[r];
    QCOMPARE(leidas, filas);
}

// The whole road of one answer through accessible actions only.
void TstAccesibilidad::preguntaJugadaPorSusAcciones()
{
    VentanaCuestionario *v = abrirPorSuItem(kHistoria1);
    QVERIFY(v);
    QAccessibleInterface *anibal = ia(v->terminos()[5]);
    QCOMPARE(nombre(anibal), QStringLiteral("Aníbal"));
    anibal->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(anibal->state().checked);
    QVERIFY(anibal->state().disabled); // the pick is final
    QAccessibleInterface *def = ia(v->definiciones()[0]);
    def->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

    VentanaMarcador *p = esc().ventanaPuntaje();
    QVERIFY(p);
    QAccessibleInterface *ventana = ia(p);
    QVERIFY(ventana);
    QCOMPARE(nombre(ventana), QStringLiteral("Puntaje"));
    QAccessibleInterface *mensaje = ia(p->etiquetaMensaje());
    QCOMPARE(mensaje->role(), QAccessible::StaticText);
    QCOMPARE(nombre(mensaje), QStringLiteral("¡Correcto!"));
    QAccessibleInterface *puntos = ia(p->etiquetaPuntos());
    QCOMPARE(puntos->role(), QAccessible::StaticText);
    QCOMPARE(nombre(puntos), QStringLiteral("1"));
    // The locked board: every box still there, none can be ticked.
    for (CasillaVista *c : v->terminos())
        QVERIFY(ia(c)->state().disabled);

    QAccessibleInterface *siguiente = ia(p->boton());
    QCOMPARE(siguiente->role(), QAccessible::Button);
    QCOMPARE(nombre(siguiente), QStringLiteral("Siguiente"));
    QVERIFY(siguiente->state().focusable && !siguiente->state().disabled);
    pulsar(p->boton());
    QTRY_VERIFY(!esc().ventanaPuntaje());
    for (auto *col : {&v->terminos(), &v->definiciones()})
        for (CasillaVista *c : *col) {
            const QAccessible::State s = ia(c)->state();
            QVERIFY(!s.checked && !s.disabled);
        }
    QCOMPARE(esc().juego().puntaje().correctas, 1);
}

// The results window says the score as a sentence and in large type; "Cerrar" closes it.
void TstAccesibilidad::resultadoLegible()
{
    QAccessibleInterface *barra = ia(marco_->menuBar());
    QAccessibleInterface *ver = hijoLlamado(barra, QStringLiteral("Ver"));
    QVERIFY(ver);
    QCOMPARE(ver->role(), QAccessible::MenuItem);
    QAccessibleInterface *menuVer = ia(marco_->findChild<QMenu *>(QStringLiteral("mnuVer")));
    QAccessibleInterface *resultado = hijoLlamado(menuVer, QStringLiteral("Resultado"));
    QVERIFY(resultado);
    resultado->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    VentanaMarcador *r = esc().ventanaResultado();
    QVERIFY(r);
    QCOMPARE(nombre(ia(r)), QStringLiteral("Resultado"));
    QCOMPARE(nombre(ia(r->etiquetaMensaje())), QStringLiteral("Usted tiene 0/0 punto/s"));
    QCOMPARE(nombre(ia(r->etiquetaPuntos())), QStringLiteral("0"));
    QCOMPARE(nombre(ia(r->boton())), QStringLiteral("Cerrar"));
    pulsar(r->boton());
    QTRY_VERIFY(!esc().ventanaResultado());
}

// The open quiz's menu item reads as disabled: that is how the menu marks the active
// quiz, for the eye and for the ear.
void TstAccesibilidad::itemDelCuestionarioActivo()
{
    QAccessibleInterface *historia = ia(marco_->findChild<QMenu *>(QStringLiteral("mnuCuestionariosHistoria")));
    QAccessibleInterface *item = hijoLlamado(historia, QStringLiteral("Personajes de la historia I"));
    QVERIFY(item);
    QVERIFY(!item->state().disabled);
    QVERIFY(abrirPorSuItem(kHistoria1));
    QVERIFY(item->state().disabled);
}

// The access keys are part of what a screen reader says about a menu or a button.
void TstAccesibilidad::teclasDeAccesoExpuestas()
{
    QAccessibleInterface *barra = ia(marco_->menuBar());
    QStringList nombres;
    for (int j = 0; j < barra->childCount(); ++j)
        nombres << nombre(barra->child(j));
    QCOMPARE(nombres, (QStringList {"Cuestionarios", "Ver", "Formato", "Ventana", "Ayuda"}));
    QCOMPARE(hijoLlamado(barra, QStringLiteral("Cuestionarios"))->text(QAccessible::Accelerator),
             QKeySequence(Qt::ALT | Qt::Key_C).toString(QKeySequence::NativeText));

    VentanaCuestionario *v = abrirPorSuItem(kHistoria1);
    v->terminos()[0]->toggle();
    v->definiciones()[1]->toggle();
    QAccessibleInterface *siguiente = ia(esc().ventanaPuntaje()->boton());
    QCOMPARE(siguiente->text(QAccessible::Accelerator),
             QKeySequence(Qt::ALT | Qt::Key_S).toString(QKeySequence::NativeText));
}

// The toolbar's two buttons are buttons with a press action, named by their hint
// texts, which also reach the screen reader as descriptions.
void TstAccesibilidad::barraDeHerramientas()
{
    QToolBar *b = marco_->barraDeBotones();
    const QList<QAction *> acciones = b->actions();
    for (auto [accion, pista] :
         {std::pair {acciones[0], QStringLiteral("Menú")}, std::pair {acciones[2], QStringLiteral("Resultado")}}) {
        QWidget *boton = b->widgetForAction(accion);
        QAccessibleInterface *i = ia(boton);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), pista);
        QCOMPARE(i->text(QAccessible::Description), pista);
        QVERIFY(tieneAccion(i, QAccessibleActionInterface::pressAction()));
    }
    pulsar(b->widgetForAction(acciones[2]));
    QTRY_VERIFY(esc().ventanaResultado());
}

// The category picker's buttons read as buttons named after their categories, and
// pressing one opens that category's quiz picker.
void TstAccesibilidad::botonesDelMenuDeCategorias()
{
    marco_->selectores().mostrarMenu();
    VentanaMenu *m = marco_->selectores().ventanaMenu();
    QVERIFY(m);
    for (int c = 0; c < 6; ++c) {
        QAccessibleInterface *i = ia(m->boton(c));
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(nombre(i), QString::fromUtf8(catalogo::categorias()[c].plural));
        QVERIFY(i->state().focusable);
    }
    pulsar(m->boton(2));
    QTRY_VERIFY(marco_->selectores().selector(2));
}

// At any scale a window keeps its rectangle in twips (logical pixels); the screen
// doubles it in device pixels at a scale of two.
void TstAccesibilidad::geometriaEnTwipsACualquierEscala()
{
    const double escala = escalaPedida();
    QCOMPARE(marco_->devicePixelRatio(), escala);
    VentanaCuestionario *v = abrirPorSuItem(kHistoria1);
    QCOMPARE(v->geometry(), QRect(px(2200), 0, px(7425), px(9000)));
    QCOMPARE(v->devicePixelRatio(), escala);
    // What the window draws has the device pixels of its size.
    const QPixmap imagen = v->grab();
    QCOMPARE(imagen.devicePixelRatio(), escala);
    QCOMPARE(imagen.size(), (QSizeF(px(7425), px(9000)) * escala).toSize());
    v->terminos()[5]->toggle();
    v->definiciones()[0]->toggle();
    QCOMPARE(esc().ventanaPuntaje()->geometry(), QRect(px(3500), px(2000), px(4770), px(3555)));
    QCOMPARE(marco_->barraDeBotones()->height(), px(390));
}

// Every icon holds an image at least as large, in device pixels, as the place it is
// drawn in: nothing is blown up from a smaller picture.
void TstAccesibilidad::iconosConPixelesSuficientes()
{
    const double escala = escalaPedida();
    QToolBar *b = marco_->barraDeBotones();
    for (QAction *a : b->actions()) {
        if (a->isSeparator())
            continue;
        QVERIFY2(ladoMayor(a->icon()) >= b->iconSize().width() * escala,
                 qPrintable(a->toolTip() + u": " + QString::number(ladoMayor(a->icon())) + u" px"));
    }
    const int pequeno = marco_->style()->pixelMetric(QStyle::PM_SmallIconSize);
    QVERIFY(ladoMayor(marco_->windowIcon()) >= 256);
    for (int k : {1, 5, 27, 41, 60, 90}) {
        marco_->itemCuestionario(k)->trigger();
        VentanaCuestionario *v = esc().ventanaCuestionario(k);
        QVERIFY2(ladoMayor(v->windowIcon()) >= pequeno * escala,
                 qPrintable(v->windowTitle() + u": " + QString::number(ladoMayor(v->windowIcon())) + u" px"));
    }
    esc().mostrarResultado();
    QVERIFY(ladoMayor(esc().ventanaResultado()->windowIcon()) >= pequeno * escala);
}

QTEST_MAIN(TstAccesibilidad)
#include "tst_accesibilidad.moc"
