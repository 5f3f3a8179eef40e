// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The about window through "Acerca de &Tavirindo": its frame, place and contents, one
// window at most, put back at its place and in front on every showing.

#include "core/content/Unidades.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaAcerca.h"

#include <QMdiArea>
#include <QMenu>
#include <QtTest>

using namespace tavirindo;

namespace {
QRect twips(int l, int t, int w, int h) { return {px(l), px(t), px(w), px(h)}; }
} // namespace

class TstAcerca : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ventana();
    void etiquetas_data();
    void etiquetas();
    void bandera();
    void reusadaYReubicada();
    void cerradaSeCreaDeNuevo();

private:
    VentanaAcerca *acerca()
    {
        marco_->findChild<QAction *>(QStringLiteral("mnuAyudaAcerca_de_Tavirindo"))->trigger();
        return marco_->ventanaAcerca();
    }
};

void TstAcerca::initTestCase() { instalarSustitutosDeFuentes(); }

void TstAcerca::init() { QVERIFY(abrirMarco()); }

void TstAcerca::cleanup() { marco_.reset(); }

void TstAcerca::ventana()
{
    QVERIFY(!marco_->ventanaAcerca());
    VentanaAcerca *v = acerca();
    QVERIFY(v && v->isVisible());
    QCOMPARE(v->objectName(), QStringLiteral("frmAcerca_de_Tavirindo"));
    QCOMPARE(v->windowTitle(), QStringLiteral("Acerca de Tavirindo"));
    QVERIFY(!v->windowIcon().isNull());
    QVERIFY(v->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(v->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(v->minimumSize(), v->maximumSize()); // fixed border
    QCOMPARE(v->geometry(), twips(2145, 1065, 7485, 5655));
    QCOMPARE(marco_->area()->activeSubWindow(), v);
    QCOMPARE(v->widget()->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
    QVERIFY(v->widget()->autoFillBackground());

    marco_->actualizarListaDeVentanas();
    QStringList lista;
    for (const QAction *a : marco_->menuVentana()->actions())
        lista << a->text();
    QCOMPARE(lista, (QStringList {"Fondo", "Acerca de Tavirindo"}));
}

void TstAcerca::etiquetas_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QPoint>("lugar");
    QTest::addColumn<double>("puntos");
    QTest::newRow("lblTítulo") << "lblTítulo"
                               << "Tavirindo" << QPoint(px(720), px(480)) << 24.0;
    QTest::newRow("lblVersión") << "lblVersión"
                                << "Versión 1.0 en español" << QPoint(px(585), px(1200)) << 9.75;
    QTest::newRow("lblOrigen") << "lblOrigen"
                               << "Hecho en  Argentina" << QPoint(px(4680), px(2040)) << 9.75;
}

// Bold "MS Sans Serif", centred, in button-text colour over the window's colour; each
// box fits its whole text on one line (the two blanks of lblOrigen included).
void TstAcerca::etiquetas()
{
    QFETCH(QString, nombre);
    QFETCH(QString, texto);
    QFETCH(double, puntos);
    VentanaAcerca *v = acerca();
    auto *l = v->findChild<QLabel *>(nombre);
    QVERIFY(l);
    QCOMPARE(l->text(), texto);
    QTEST(l->pos(), "lugar");
    QCOMPARE(l->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(l->font().pointSizeF(), puntos);
    QVERIFY(l->font().bold());
    QCOMPARE(l->alignment(), Qt::AlignCenter);
    QCOMPARE(l->palette().color(QPalette::WindowText), v->palette().color(QPalette::ButtonText));
    QVERIFY(!l->autoFillBackground());
    const QFontMetrics fm(l->font());
    QVERIFY(l->width() >= fm.horizontalAdvance(texto));
    QVERIFY(l->height() >= fm.height());
    QVERIFY(l->height() < 2 * fm.height());
    QVERIFY(v->widget()->rect().contains(l->geometry()));
}

void TstAcerca::bandera()
{
    VentanaAcerca *v = acerca();
    QLabel *b = v->findChild<QLabel *>(QStringLiteral("imgBandera_Argentina"));
    QVERIFY(b);
    QCOMPARE(b->geometry(), twips(4560, 480, 2415, 1215));
    QVERIFY(b->hasScaledContents());
    QVERIFY(!b->pixmap().isNull());
    QCOMPARE(b->pixmap().toImage(), QImage(QStringLiteral(":/bandera_argentina.png")));
    // It fills its box: the corners show the flag, not the window's colour.
    const QImage vista = b->grab().toImage();
    const QColor fondo = v->widget()->palette().color(QPalette::Window);
    for (QPoint p : {QPoint(2, 2), QPoint(vista.width() - 3, vista.height() - 3)})
        QVERIFY(vista.pixelColor(p) != fondo);
}

// Shown again while open: the same window, back at its place and in front.
void TstAcerca::reusadaYReubicada()
{
    VentanaAcerca *v = acerca();
    v->move(0, 0);
    marco_->itemCuestionario(27)->trigger();
    QVERIFY(marco_->area()->activeSubWindow() != v);
    QCOMPARE(acerca(), v);
    QCOMPARE(v->geometry(), twips(2145, 1065, 7485, 5655));
    QCOMPARE(marco_->area()->activeSubWindow(), v);
    QCOMPARE(marco_->area()->subWindowList(QMdiArea::StackingOrder).constLast(), v);
    int acercas = 0;
    for (const QMdiSubWindow *w : marco_->area()->subWindowList())
        acercas += w->objectName() == QStringLiteral("frmAcerca_de_Tavirindo");
    QCOMPARE(acercas, 1);
}

// Closed with its close box, it is gone; the next command makes a new one.
void TstAcerca::cerradaSeCreaDeNuevo()
{
    QPointer<VentanaAcerca> vieja = acerca();
    vieja->close();
    QVERIFY(!marco_->ventanaAcerca());
    QTRY_VERIFY(!vieja);
    VentanaAcerca *nueva = acerca();
    QVERIFY(nueva && nueva->isVisible());
    QCOMPARE(nueva->geometry(), twips(2145, 1065, 7485, 5655));
    QCOMPARE(marco_->area()->subWindowList().size(), 2); // frmFondo and this one
}

QTEST_MAIN(TstAcerca)
#include "tst_acerca.moc"
