// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The category picker frmMenú and the six quiz pickers through their real widgets:
// where they go, what they hold, their hover colours, one window of each, and a quiz
// line that opens its quiz through the same guard as the menu.

#include "core/content/Catalogo.h"
#include "core/content/Unidades.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Apariencia.h"
#include "ui/base/BotonGrafico.h"
#include "ui/base/Nombres.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/pickers/Selectores.h"
#include "ui/pickers/VentanaMenu.h"
#include "ui/pickers/VentanaSelector.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"

#include <QMdiArea>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace tavirindo;

namespace {

// Index of Historia in the catalogue's category list.
constexpr int kHistoria = 2;
// Text colour of a picker line under the pointer.
const QColor kAzul(0, 0, 255);
// The text the messenger records when an already open quiz is asked for again.
const QString kRechazo = QStringLiteral("Este cuestionario no se puede volver a cargar");

// Expected rectangles are written in twips and converted through px, the same way the windows are
// placed.
QRect twips(int l, int t, int w, int h) { return {px(l), px(t), px(w), px(h)}; }

// A column of a quiz picker: left, width, then the quiz numbers top to bottom.
using Columnas = QList<QList<int>>;

// Inclusive range: numeros(1, 3) gives {1, 2, 3}; when desde is above hasta, the result is empty.
QList<int> numeros(int desde, int hasta)
{
    QList<int> n;
    for (int i = desde; i <= hasta; ++i)
        n << i;
    return n;
}

// columna(240, 3495, {2, 3, 4, 1}) gives {240, 3495, 2, 3, 4, 1}, so the quiz numbers start at
// index 2.
QList<int> columna(int left, int width, const QList<int> &nums) { return QList<int> {left, width} + nums; }

} // namespace

// Each test gets a fresh frame from MarcoDePrueba through init, and cleanup destroys it, so no
// window or hover state carries over from one test to the next.
class TstSelectores : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void menuDesde_data();
    void menuDesde();
    void botonesDelMenu_data();
    void botonesDelMenu();
    void ordenDeTabulacion();
    void coloresDeLosBotones();
    void selectorDeCategoria_data();
    void selectorDeCategoria();
    void selectorSeReusaYSeReubica();
    void coloresDeLasEtiquetas();
    void cerradoVuelveConSusColoresDeCreacion();
    void etiquetaAbreElCuestionarioUnaVez();
    void etiquetaYMenuPasanPorLaMismaGuardia();
    void dobleClicEsUnaSolaGuardia();
    void botonesPlanosDeSuColor_data();
    void botonesPlanosDeSuColor();

private:
    Selectores &sel() { return marco_->selectores(); }
    VentanaMenu *abrirMenu()
    {
        // Uses the same menu action a player would choose; the result is null if no menu was
        // registered or it never got exposed.
        marco_->findChild<QAction *>(QStringLiteral("mnuVerMenú"))->trigger();
        VentanaMenu *m = sel().ventanaMenu();
        if (m && !QTest::qWaitForWindowExposed(m))
            return nullptr;
        return m;
    }
    // Through frmMenú's button, as the player does.
    VentanaSelector *abrirSelector(int categoria)
    {
        // Reuses an open menu rather than triggering the action again, which would put the menu
        // back at its place and in front.
        VentanaMenu *m = sel().ventanaMenu() ? sel().ventanaMenu() : abrirMenu();
        QTest::mouseClick(m->boton(categoria), Qt::LeftButton);
        // May be null if the click created no picker for that category.
        return sel().selector(categoria);
    }
    // Open child windows of that name (the window classes have no meta-object of their own).
    int cuantas(const QString &prefijo) const
    {
        // Counts by name prefix, so "frmMenú" also matches the pickers named "frmMenú_…".
        int n = 0;
        for (const QMdiSubWindow *v : marco_->area()->subWindowList())
            n += v->objectName().startsWith(prefijo);
        return n;
    }
    static EtiquetaSensible *etiqueta(VentanaSelector *s, const QString &nombre)
    {
        return s->findChild<EtiquetaSensible *>(nombre);
    }
};

// Runs once, before any test, so the font checks and caption widths in selectorDeCategoria see the
// same fonts each run.
void TstSelectores::initTestCase() { instalarSustitutosDeFuentes(); }

void TstSelectores::init() { QVERIFY(abrirMarco()); }

void TstSelectores::cleanup() { marco_.reset(); }

void TstSelectores::menuDesde_data()
{
    QTest::addColumn<bool>("barra");
    QTest::newRow("toolbar button 1") << true;
    QTest::newRow("&Ver > &Menú") << false;
}

// Both doors open the one frmMenú, put back at its place and in front every time.
void TstSelectores::menuDesde()
{
    QFETCH(bool, barra);
    auto mostrar = [&] {
        if (barra) {
            QToolBar *b = marco_->barraDeBotones();
            // The first action of the toolbar is the menu button.
            QTest::mouseClick(b->widgetForAction(b->actions()[0]), Qt::LeftButton);
        } else {
            marco_->findChild<QAction *>(QStringLiteral("mnuVerMenú"))->trigger();
        }
    };
    // The menu is created only when first asked for.
    QVERIFY(!sel().ventanaMenu());
    mostrar();
    VentanaMenu *m = sel().ventanaMenu();
    QVERIFY(m);
    QCOMPARE(m->objectName(), QStringLiteral("frmMenú"));
    QCOMPARE(m->windowTitle(), QStringLiteral("Menú"));
    QVERIFY(!m->windowIcon().isNull());
    QVERIFY(m->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(m->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Same rectangle as the Astronomía picker; both are checked in twips.
    QCOMPARE(m->geometry(), twips(3500, 2000, 4770, 3555));
    QCOMPARE(m->widget()->palette().color(QPalette::Window), QColor(0, 255, 255));

    // Quiz 27 (Historia 1) opens on top, so the second show must bring the menu back to the front.
    marco_->itemCuestionario(27)->trigger(); // a quiz window over it
    // Moved away so the second show must restore its position, not just raise it.
    m->move(0, 0);
    mostrar();
    QCOMPARE(sel().ventanaMenu(), m);
    // Only the menu and a quiz window are open here, so the prefix counts menu windows alone.
    QCOMPARE(cuantas(QStringLiteral("frmMenú")), 1);
    QCOMPARE(m->geometry(), twips(3500, 2000, 4770, 3555));
    QCOMPARE(marco_->area()->activeSubWindow(), m);
    // Being active is not enough: the menu must also be last in stacking order, which is topmost.
    QCOMPARE(marco_->area()->subWindowList(QMdiArea::StackingOrder).constLast(), m);
}

void TstSelectores::botonesDelMenu_data()
{
    // Two rows of three buttons: lefts 240, 1680 and 3120 (steps of 1440 twips), tops 720 and
    // 1920.
    QTest::addColumn<int>("categoria");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QRect>("lugar");
    QTest::addColumn<QColor>("hover");
    QTest::newRow("Astronomía") << 0 << "cmdAstronomía"
                                << "Astronomía" << twips(240, 720, 1215, 495) << QColor(0xEF, 0xB1, 0x21);
    QTest::newRow("Geografía") << 1 << "cmdGeografía"
                               << "Geografía" << twips(1680, 720, 1215, 495) << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("Historia") << 2 << "cmdHistoria"
                              << "Historia" << twips(3120, 720, 1215, 495) << QColor(0xE0, 0x41, 0xDC);
    QTest::newRow("Matemática") << 3 << "cmdMatemática"
                                << "Matemática" << twips(240, 1920, 1215, 495) << QColor(0x56, 0xA7, 0xE9);
    QTest::newRow("Miscelánias") << 4 << "cmdMiscelánias"
                                 << "Miscelánias" << twips(1680, 1920, 1215, 495) << QColor(0xC0, 0xE8, 0x24);
    QTest::newRow("Mitología") << 5 << "cmdMitología"
                               << "Mitología" << twips(3120, 1920, 1215, 495) << QColor(0xEF, 0x0C, 0x45);
}

void TstSelectores::botonesDelMenu()
{
    QFETCH(int, categoria);
    VentanaMenu *m = abrirMenu();
    QVERIFY(m);
    BotonGrafico *b = m->boton(categoria);
    QTEST(b->objectName(), "nombre");
    QTEST(b->text(), "texto");
    QTEST(b->geometry(), "lugar");
    // Hovering must switch the button to its category's colour.
    QTest::mouseMove(b, QPoint(8, 8));
    QTEST(b->colorFondo(), "hover");
}

void TstSelectores::ordenDeTabulacion()
{
    VentanaMenu *m = abrirMenu();
    QVERIFY(m);
    QWidget *w = m->boton(0);
    // The focus chain from Astronomía runs Geografía, Matemática, Mitología, Miscelánias,
    // Historia, which is not the on-screen order.
    for (const char *nombre : {"cmdGeografía", "cmdMatemática", "cmdMitología", "cmdMiscelánias", "cmdHistoria"}) {
        w = w->nextInFocusChain();
        QCOMPARE(w->objectName(), QString::fromUtf8(nombre));
    }
}

// Creation colours (cmdHistoria in 3D light); a fast move from one button to another
// leaves both coloured; only the bare surface turns them all back to button face.
void TstSelectores::coloresDeLosBotones()
{
    VentanaMenu *m = abrirMenu();
    QVERIFY(m);
    const QColor cara = m->caraDeBoton();
    const QColor luz = m->palette().color(QPalette::Light);
    // If the Light colour equalled the button face, the Historia checks below could not tell the
    // two apart.
    QVERIFY(luz != cara);
    for (int c = 0; c < 6; ++c)
        QCOMPARE(m->boton(c)->colorFondo(), c == kHistoria ? luz : cara);

    QTest::mouseMove(m->boton(0), QPoint(5, 5));
    // A jump straight to another button leaves the first one still hovered, so both show their
    // category colour.
    QTest::mouseMove(m->boton(5), QPoint(5, 5)); // no movement reported in between
    QCOMPARE(m->boton(0)->colorFondo(), colorDe(catalogo::categorias()[0]));
    QCOMPARE(m->boton(5)->colorFondo(), colorDe(catalogo::categorias()[5]));
    // Buttons the pointer never touched keep their creation colour: light for Historia and face
    // for the rest.
    QCOMPARE(m->boton(kHistoria)->colorFondo(), luz);
    QCOMPARE(m->boton(1)->colorFondo(), cara);

    // Only a move over the bare surface resets every button, Historia included, to the button
    // face.
    QTest::mouseMove(m->superficie(), QPoint(4, 4));
    for (int c = 0; c < 6; ++c)
        QCOMPARE(m->boton(c)->colorFondo(), cara);
}

void TstSelectores::selectorDeCategoria_data()
{
    QTest::addColumn<int>("categoria");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QRect>("lugar");
    QTest::addColumn<Columnas>("columnas");
    // Line tops are primeraFila + fila * paso; for Geografía the eleventh line is at 240 + 10 *
    // 480 = 5040 twips.
    QTest::addColumn<int>("primeraFila");
    QTest::addColumn<int>("paso");
    QTest::newRow("Astronomía") << 0 << "frmMenú_Astronomía"
                                << "Menú Astronomía" << twips(3500, 2000, 4770, 3555)
                                << Columnas {columna(240, 3495, {2, 3, 4, 1})} << 360 << 720;
    QTest::newRow("Geografía") << 1 << "frmMenú_Geografía"
                               << "Menú Geografía" << twips(2700, 780, 6435, 6000)
                               << Columnas {columna(120, 2775, numeros(1, 11)), columna(3240, 2895, numeros(12, 22))}
                               << 240 << 480;
    QTest::newRow("Historia") << 2 << "frmMenú_Historia"
                              << "Menú Historia" << twips(3410, 1710, 4965, 4005)
                              << Columnas {columna(120, 2055, numeros(1, 7)), columna(2520, 2175, numeros(8, 14))}
                              << 240 << 480;
    QTest::newRow("Matemática") << 3 << "frmMenú_Matemática"
                                << "Menú Matemática" << twips(3360, 1700, 5070, 4050)
                                << Columnas {columna(120, 2175, QList<int> {12, 13} + numeros(1, 5)),
                                             columna(2640, 2175, numeros(6, 11))}
                                << 240 << 480;
    QTest::newRow("Miscelánias") << 4 << "frmMenú_Miscelánias"
                                 << "Menú Miscelánias" << twips(600, 800, 10740, 5970)
                                 << Columnas {columna(120, 3135, numeros(28, 31) + numeros(1, 7)),
                                              columna(3600, 3255, numeros(8, 18)), columna(7200, 3255, numeros(19, 27))}
                                 << 240 << 480;
    QTest::newRow("Mitología") << 5 << "frmMenú_Mitología"
                               << "Menú Mitología" << twips(2650, 2000, 6495, 3555)
                               << Columnas {columna(120, 3495, {5, 6, 7, 3, 4}), columna(3960, 2295, {9, 8, 1, 2, 10})}
                               << 240 << 600;
}

// A picker at its rectangle, in its category's colour and icon, with one line per
// quiz at its place; read top to bottom, left column first, the lines follow the
// quiz items of the frame's menu.
void TstSelectores::selectorDeCategoria()
{
    QFETCH(int, categoria);
    QFETCH(Columnas, columnas);
    QFETCH(int, primeraFila);
    QFETCH(int, paso);
    VentanaSelector *s = abrirSelector(categoria);
    QVERIFY(s);
    QVERIFY(s->isVisible());
    // Opening a picker must not close the menu it came from.
    QVERIFY(sel().ventanaMenu()->isVisible()); // frmMenú stays open
    QTEST(s->objectName(), "nombre");
    QTEST(s->windowTitle(), "titulo");
    QTEST(s->geometry(), "lugar");
    QCOMPARE(marco_->area()->activeSubWindow(), s);
    QVERIFY(!s->windowIcon().isNull());
    QVERIFY(s->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(s->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const Categoria &cat = catalogo::categorias()[categoria];
    const QColor color = colorDe(cat);
    QCOMPARE(s->widget()->palette().color(QPalette::Window), color);

    // The category's quizzes in the order of the frame's menu items, matched against leidas below.
    const auto menu = catalogo::enOrdenDeMenu(categoria);
    const auto etiquetas = s->findChildren<QLabel *>();
    // One label per quiz, with no extra labels.
    QCOMPARE(etiquetas.size(), qsizetype(cat.cuestionarios));
    size_t leidas = 0;
    for (const QList<int> &col : columnas) {
        // The first two entries are left and width, so a column has size - 2 lines.
        for (int fila = 0; fila < col.size() - 2; ++fila) {
            // Looks up by the number within the category, unlike the catalogue-wide k.
            const Cuestionario &q = catalogo::cuestionario(categoria, col[fila + 2]);
            EtiquetaSensible *l = etiqueta(s, u"lbl" + QString::fromUtf8(cat.palabra) + QString::number(q.numero));
            QVERIFY2(l, qPrintable(nombres::etiqueta(q)));
            // Only Astronomía's first line is 315 twips tall; all others are 255. For example,
            // quiz 2 there sits at twips(240, 360, 3495, 315).
            const int alto = categoria == 0 && leidas == 0 ? 315 : 255;
            QCOMPARE(l->geometry(), twips(col[0], primeraFila + fila * paso, col[1], alto));
            QCOMPARE(l->text(), q.textoTitulo());
            // Compares the caption's width in the label's own font with the label's width.
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(),
                     qPrintable(l->text())); // the whole caption shows
            QCOMPARE(l->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(l->font().pointSizeF(), 8.25);
            QCOMPARE(l->colorTexto(), s->palette().color(QPalette::ButtonText));
            QVERIFY(!l->wordWrap());
            QCOMPARE(l->frameShape(), QFrame::NoFrame);
            // The picker's reading order must match the menu's order entry by entry.
            QCOMPARE(menu[leidas]->k, q.k);
            // The picker's own list keeps the same order as the reading order.
            QCOMPARE(s->etiquetas()[leidas], l);
            ++leidas;
        }
    }
    // Catches columns that list fewer quizzes than the category has.
    QCOMPARE(leidas, size_t(cat.cuestionarios));
}

// Clicking a category button twice: one picker, put back at its place and in front.
void TstSelectores::selectorSeReusaYSeReubica()
{
    VentanaSelector *s = abrirSelector(kHistoria);
    QVERIFY(s);
    // Moved so that reopening must put it back at its rectangle.
    s->move(5, 5);
    // Quiz 1 takes the front, so reopening the picker must also raise it.
    marco_->itemCuestionario(1)->trigger();
    QCOMPARE(marco_->area()->activeSubWindow(), esc().ventanaCuestionario(1));
    QCOMPARE(abrirSelector(kHistoria), s);
    // The "frmMenú_" prefix counts pickers only, leaving out the menu itself.
    QCOMPARE(cuantas(QStringLiteral("frmMenú_")), 1);
    QCOMPARE(s->geometry(), twips(3410, 1710, 4965, 4005));
    QCOMPARE(marco_->area()->activeSubWindow(), s);
    QCOMPARE(marco_->area()->subWindowList(QMdiArea::StackingOrder).constLast(), s);
    // Another category gets a window of its own.
    VentanaSelector *g = abrirSelector(1);
    QVERIFY(g && g != s);
    QCOMPARE(cuantas(QStringLiteral("frmMenú_")), 2);
}

// Blue under the pointer, kept by every line it crossed until the bare surface.
void TstSelectores::coloresDeLasEtiquetas()
{
    VentanaSelector *s = abrirSelector(kHistoria);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    const QColor texto = s->palette().color(QPalette::ButtonText);
    // If ButtonText were already blue, the hover checks would prove nothing.
    QVERIFY(texto != kAzul);
    EtiquetaSensible *a = etiqueta(s, QStringLiteral("lblHistoria1"));
    EtiquetaSensible *b = etiqueta(s, QStringLiteral("lblHistoria14"));
    QTest::mouseMove(a, QPoint(5, 5));
    // A direct jump leaves the first line blue as well, since it sees no leave in between.
    QTest::mouseMove(b, QPoint(5, 5));
    QCOMPARE(a->colorTexto(), kAzul);
    QCOMPARE(b->colorTexto(), kAzul);
    QCOMPARE(etiqueta(s, QStringLiteral("lblHistoria2"))->colorTexto(), texto);
    // Hovered lines change colour only: the cursor stays an arrow and the text gets no underline.
    QCOMPARE(a->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!a->font().underline());

    // The far corner of the surface is away from every line, and going there resets all of them.
    QTest::mouseMove(s->superficie(), QPoint(s->superficie()->width() - 4, s->superficie()->height() - 4));
    for (EtiquetaSensible *l : s->etiquetas())
        QCOMPARE(l->colorTexto(), texto);
}

// A closed picker is gone; shown again it is a new window in its creation colours.
void TstSelectores::cerradoVuelveConSusColoresDeCreacion()
{
    VentanaMenu *m = abrirMenu();
    VentanaSelector *s = abrirSelector(kHistoria);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    // Brings cmdHistoria to button face first, so the light colour seen after reopening proves a
    // new window.
    QTest::mouseMove(m->superficie(), QPoint(4, 4)); // cmdHistoria to button face
    QTest::mouseMove(s->etiquetas()[0], QPoint(5, 5));
    QCOMPARE(s->etiquetas()[0]->colorTexto(), kAzul);

    // QPointer goes null once its object is deleted, which reveals the deferred deletion.
    QPointer<VentanaSelector> viejo = s;
    QPointer<VentanaMenu> menuViejo = m;
    s->close();
    // The picker is unregistered when it closes, even though its deletion comes later.
    QVERIFY(!sel().selector(kHistoria)); // from the closing on, even before the deletion
    m->close();
    QVERIFY(!sel().ventanaMenu());
    // Waits for the deferred deletes to run.
    QTRY_VERIFY(!viejo && !menuViejo);

    m = abrirMenu();
    QVERIFY(m);
    QCOMPARE(m->boton(kHistoria)->colorFondo(), m->palette().color(QPalette::Light));
    s = abrirSelector(kHistoria);
    QVERIFY(s && s->isVisible());
    QCOMPARE(s->geometry(), twips(3410, 1710, 4965, 4005));
    QCOMPARE(s->etiquetas()[0]->colorTexto(), s->palette().color(QPalette::ButtonText));
}

void TstSelectores::etiquetaAbreElCuestionarioUnaVez()
{
    VentanaSelector *s = abrirSelector(kHistoria);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    EtiquetaSensible *l = etiqueta(s, QStringLiteral("lblHistoria1"));
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(10, 5));
    // k 27 is Historia 1.
    VentanaCuestionario *v = esc().ventanaCuestionario(27);
    QVERIFY(v && v->isVisible());
    QCOMPARE(v->objectName(), QStringLiteral("frmHistoria1"));
    // While the quiz is open, its menu item is disabled.
    QVERIFY(!marco_->itemCuestionario(27)->isEnabled());
    QVERIFY(mensajero_.textos.isEmpty());
    QVERIFY(s->isVisible());

    // The second click is refused with a message and opens nothing.
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(10, 5));
    QCOMPARE(mensajero_.textos, QStringList {kRechazo});
    QCOMPARE(esc().ventanaCuestionario(27), v);
    QCOMPARE(cuantas(QStringLiteral("frmHistoria")), 1);
    QVERIFY(s->isVisible());

    // A press that leaves the line before the release is no click.
    QTest::mousePress(etiqueta(s, QStringLiteral("lblHistoria2")), Qt::LeftButton, {}, QPoint(10, 5));
    // Released 30 pixels left of the line, so this is not a click and quiz 28 (Historia 2) stays
    // closed.
    QTest::mouseRelease(etiqueta(s, QStringLiteral("lblHistoria2")), Qt::LeftButton, {}, QPoint(-30, 5));
    QVERIFY(!esc().ventanaCuestionario(28));
}

// The picker and the menu are two doors to one guard: a quiz opened from its line is
// refused by its menu item, and the other way round.
void TstSelectores::etiquetaYMenuPasanPorLaMismaGuardia()
{
    VentanaSelector *s = abrirSelector(4); // Miscelánias
    QVERIFY(QTest::qWaitForWindowExposed(s));
    // Converts the number within the category (Miscelánia 28) to its catalogue-wide k.
    const int k = catalogo::cuestionario(4, 28).k;
    QTest::mouseClick(etiqueta(s, QStringLiteral("lblMiscelánia28")), Qt::LeftButton, {}, QPoint(10, 5));
    QVERIFY(esc().ventanaCuestionario(k));
    // Opening quiz 27 re-enables every item, so the refusal below comes from the shared guard and
    // not from a disabled item.
    marco_->itemCuestionario(27)->trigger(); // another quiz: every item enabled again
    QVERIFY(marco_->itemCuestionario(k)->isEnabled());
    marco_->itemCuestionario(k)->trigger();
    QCOMPARE(mensajero_.textos, QStringList {kRechazo});

    s = abrirSelector(kHistoria);
    QTest::mouseClick(etiqueta(s, QStringLiteral("lblHistoria1")), Qt::LeftButton, {}, QPoint(10, 5));
    // Historia 1 was opened through its item, so its line is refused too.
    QCOMPARE(mensajero_.textos, (QStringList {kRechazo, kRechazo}));
    // Only quiz 27 and quiz k are open.
    QCOMPARE(cuantas(QStringLiteral("frmHistoria")) + cuantas(QStringLiteral("frmMiscelánia")), 2);
}

// The second click of a double click is no second click: the quiz opens once and no
// refusal follows.
void TstSelectores::dobleClicEsUnaSolaGuardia()
{
    VentanaSelector *s = abrirSelector(kHistoria);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    EtiquetaSensible *l = etiqueta(s, QStringLiteral("lblHistoria1"));
    // As the window system delivers it: press, release, press, double click, release.
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mousePress(l, Qt::LeftButton, {}, QPoint(10, 5));
    // The later press, double click and release must not count as a second request, which would be
    // refused.
    QTest::mouseDClick(l, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(10, 5));
    QVERIFY(esc().ventanaCuestionario(27));
    QVERIFY(mensajero_.textos.isEmpty());
}

// A graphical button shows its colour flat over its face, exactly: hovered Geografía is
// #00FF00 edge to edge, not a gradient of it.
void TstSelectores::botonesPlanosDeSuColor_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QColor>("color");
    // Button names are "cmd" plus the category plural, as in botonesDelMenu.
    for (const Categoria &c : catalogo::categorias())
        QTest::addRow("%s", c.plural) << u"cmd" + QString::fromUtf8(c.plural) << colorDe(c);
    // Siguiente and Cerrar are cyan when hovered.
    QTest::newRow("Siguiente") << "cmdSiguiente" << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("Cerrar") << "cmdCerrar" << QColor(0x00, 0xFF, 0xFF);
}

void TstSelectores::botonesPlanosDeSuColor()
{
    QFETCH(QString, boton);
    QFETCH(QColor, color);
    // Choosing a term and a definition through toggle is what brings up cmdSiguiente in quiz 27.
    if (boton == u"cmdSiguiente") {
        marco_->itemCuestionario(27)->trigger();
        esc().ventanaCuestionario(27)->terminos()[0]->toggle();
        esc().ventanaCuestionario(27)->definiciones()[0]->toggle();
    } else if (boton == u"cmdCerrar") {
        // cmdCerrar lives in the results window.
        marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    } else {
        QVERIFY(abrirMenu());
    }
    // findChild searches the whole frame; the cast relies on the button with that name being a
    // graphical button.
    auto *b = static_cast<BotonGrafico *>(marco_->findChild<QPushButton *>(boton));
    QVERIFY(b);
    QVERIFY(QTest::qWaitForWindowExposed(b));
    // The move event is sent straight to the button, so the hover colour is set before the grab.
    QMouseEvent sobre(QEvent::MouseMove, QPointF(3, 3), b->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(b, &sobre);
    QCOMPARE(b->colorFondo(), color);
    const QImage cara = b->grab().toImage();
    // The grab is in device pixels, so each point is scaled; at ratio 2, point (3, 3) reads pixel
    // (6, 6).
    const qreal dpr = b->devicePixelRatioF();
    // Corners inside the border and the middle of the left and right edges.
    for (const QPoint p : {QPoint(3, 3), QPoint(b->width() - 4, 3), QPoint(3, b->height() - 4),
                           QPoint(b->width() - 4, b->height() - 4), QPoint(3, b->height() / 2)})
        QCOMPARE(cara.pixelColor(p * dpr), color);
}

// The test needs a full widget application, since it shows real windows.
QTEST_MAIN(TstSelectores)
#include "tst_selectores.moc"
