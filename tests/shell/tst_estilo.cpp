// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style: Fusion's own standard icons, made once and shared, one set per
// layout direction; and the icons of the program's own pictures, shared the same way.

#include "ui/base/BotonGrafico.h"
#include "ui/base/EstiloDeVentanas.h"
#include "ui/base/Plataforma.h"
#include "ui/base/SuperficieLisa.h"
#include "ui/base/TextoCentrado.h"
#include "ui/score/ImagenEstirada.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace tavirindo;
using namespace Qt::StringLiterals;

class TstEstilo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void iconosDeFusionCompartidos_data();
    void iconosDeFusionCompartidos();
    void iconosDeRecursos_data();
    void iconosDeRecursos();
    void marcoDeVentanaComoFusion_data();
    void marcoDeVentanaComoFusion();
    void textoCentradoComoDrawText_data();
    void textoCentradoComoDrawText();
    void barraDeTituloComoFusion_data();
    void barraDeTituloComoFusion();
    void superficieLisaPorRegion_data();
    void superficieLisaPorRegion();
    void imagenEstiradaComoQLabel_data();
    void imagenEstiradaComoQLabel();
    void botonGuardadoPorAspecto();
};

namespace {
constexpr int kDelPintor = 1;
constexpr int kDelSistema = 2;
} // namespace

void TstEstilo::iconosDeFusionCompartidos_data()
{
    QTest::addColumn<int>("icono");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("close box") << int(QStyle::SP_TitleBarCloseButton) << false;
    QTest::newRow("restore") << int(QStyle::SP_TitleBarNormalButton) << false;
    QTest::newRow("minimise") << int(QStyle::SP_TitleBarMinButton) << false;
    QTest::newRow("menu") << int(QStyle::SP_TitleBarMenuButton) << false;
    // Made here from Qt's own PNGs: they must be Qt's icons all the same.
    QTest::newRow("maximise") << int(QStyle::SP_TitleBarMaxButton) << false;
    QTest::newRow("shade") << int(QStyle::SP_TitleBarShadeButton) << false;
    QTest::newRow("unshade") << int(QStyle::SP_TitleBarUnshadeButton) << false;
    QTest::newRow("context help") << int(QStyle::SP_TitleBarContextHelpButton) << false;
    QTest::newRow("toolbar extension, left to right") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
    QTest::newRow("toolbar extension, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
    QTest::newRow("vertical toolbar extension") << int(QStyle::SP_ToolBarVerticalExtensionButton) << false;
    // An icon that turns with the direction: each direction keeps its own.
    QTest::newRow("back, left to right") << int(QStyle::SP_ArrowBack) << false;
    QTest::newRow("back, right to left") << int(QStyle::SP_ArrowBack) << true;
}

void TstEstilo::iconosDeFusionCompartidos()
{
    QFETCH(int, icono);
    QFETCH(bool, rtl);
    const auto sp = QStyle::StandardPixmap(icono);
    EstiloDeVentanas estilo;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption opcion;
    opcion.direction = rtl ? Qt::RightToLeft : Qt::LeftToRight;
    // Asked for the other direction first, so that a cache blind to it shows.
    QStyleOption otra;
    otra.direction = rtl ? Qt::LeftToRight : Qt::RightToLeft;
    estilo.standardIcon(sp, &otra);

    const QIcon primero = estilo.standardIcon(sp, &opcion);
    const QIcon segundo = estilo.standardIcon(sp, &opcion);
    QVERIFY(!primero.isNull());
    QCOMPARE(segundo.cacheKey(), primero.cacheKey());
    const QIcon esperado = fusion->standardIcon(sp, &opcion);
    QCOMPARE(primero.availableSizes(), esperado.availableSizes());
    for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        for (int lado : {8, 13, 16, 24, 32, 48, 64})
            QCOMPARE(primero.pixmap(lado, modo).toImage(), esperado.pixmap(lado, modo).toImage());
}

void TstEstilo::iconosDeRecursos_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QList<qreal>>("densidades");
    QTest::newRow("with its twin of twice the pixels") << ":/menu" << QList<qreal> {1.0, 2.0};
    QTest::newRow("a category's") << ":/categorias/historia" << QList<qreal> {1.0, 2.0};
    QTest::newRow("one picture only") << ":/tavirindo" << QList<qreal> {1.0};
}

// Each picture at its own density, as the file names say; the same icon each time. The
// picture of twice the pixels is read only where a screen shows them (this test runs at
// scale 1 and at scale 2).
void TstEstilo::iconosDeRecursos()
{
    QFETCH(QString, base);
    QFETCH(QList<qreal>, densidades);
    const QIcon icono = iconoDeRecurso(base);
    QVERIFY(!icono.isNull());
    QCOMPARE(iconoDeRecurso(base).cacheKey(), icono.cacheKey());
    const QImage uno(base + u".png");
    const QSize lado = uno.size();
    if (qApp->devicePixelRatio() == 1.0) {
        QCOMPARE(icono.availableSizes(), QList<QSize> {lado});
        densidades = {1.0};
    }
    for (qreal d : densidades) {
        const QPixmap p = icono.pixmap(lado, d);
        QCOMPARE(p.devicePixelRatio(), d);
        QImage esperada(base + (d == 1.0 ? u".png"_s : u"@2x.png"_s));
        esperada.setDevicePixelRatio(d);
        QCOMPARE(p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 esperada.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void TstEstilo::marcoDeVentanaComoFusion_data()
{
    QTest::addColumn<QSize>("lado");
    QTest::addColumn<bool>("activa");
    QTest::addColumn<QColor>("fondo"); // the window colour of the palette; invalid: the style's
    QTest::addColumn<int>("recorte"); // where the painter's region comes from, if anywhere
    QTest::addColumn<qreal>("densidad");
    QTest::addColumn<QPointF>("desplazado"); // as a child widget's painter is
    const QPointF nada;
    QTest::newRow("a quiz window, active") << QSize(318, 237) << true << QColor() << 0 << 1.0 << nada;
    QTest::newRow("a quiz window, inactive") << QSize(318, 237) << false << QColor() << 0 << 1.0 << nada;
    QTest::newRow("repainted through a region") << QSize(318, 237) << true << QColor() << kDelPintor << 1.0 << nada;
    QTest::newRow("through the region of a window's repaint")
            << QSize(318, 237) << true << QColor() << kDelSistema << 1.0 << nada;
    QTest::newRow("through both") << QSize(318, 237) << false << QColor() << kDelPintor + kDelSistema << 1.0 << nada;
    QTest::newRow("pale yellow palette") << QSize(318, 237) << true << QColor(0xFF, 0xFF, 0xC0) << kDelPintor << 1.0
                                         << nada;
    QTest::newRow("the smallest") << QSize(4, 4) << true << QColor() << 0 << 1.0 << nada;
    QTest::newRow("uneven") << QSize(9, 31) << false << QColor(0x20, 0x40, 0x80) << 0 << 1.0 << nada;
    QTest::newRow("moved by whole pixels") << QSize(40, 30) << true << QColor() << kDelPintor << 1.0 << QPointF(5, 7);
    QTest::newRow("moved by whole pixels, window's region")
            << QSize(40, 30) << true << QColor() << kDelSistema << 1.0 << QPointF(5, 7);
    QTest::newRow("moved by half a pixel") << QSize(40, 30) << true << QColor() << 0 << 1.0 << QPointF(2.5, 1.5);
    QTest::newRow("twice the pixels") << QSize(318, 237) << true << QColor() << kDelPintor << 2.0 << nada;
}

// A child window's frame comes out exactly as Fusion paints it, through a clip region
// too: the painter's own, or the one a window's repaint gives its painter (in the
// device's pixels), where the frame is filled one rectangle of the region at a time.
void TstEstilo::marcoDeVentanaComoFusion()
{
    QFETCH(QSize, lado);
    QFETCH(bool, activa);
    QFETCH(QColor, fondo);
    QFETCH(int, recorte);
    QFETCH(qreal, densidad);
    QFETCH(QPointF, desplazado);
    EstiloDeVentanas estilo;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionFrame opcion;
    opcion.rect = QRect(QPoint(3, 2), lado);
    opcion.palette = fusion->standardPalette();
    if (fondo.isValid())
        opcion.palette.setColor(QPalette::Window, fondo);
    opcion.state = QStyle::State_Enabled | (activa ? QStyle::State_Active : QStyle::State_None);
    // The title bar with its rounded corners and the border strips, as a window repaints
    // them; both kinds of clip leave out a band across the middle as well.
    const int medio = lado.height() / 2;
    const QRegion banda(0, medio, lado.width() + 16, 3);
    const QRegion bordes = QRegion(4, 0, lado.width() - 2, 1) + QRegion(2, 1, lado.width() + 2, 2)
            + QRegion(0, 3, lado.width() + 6, 17) + QRegion(0, 0, 6, lado.height() + 5)
            + QRegion(lado.width() - 2, 0, 8, lado.height() + 5) + QRegion(0, lado.height() - 3, lado.width() + 6, 8);
    const QColor azul(0x33, 0x66, 0x99);
    auto pintar = [&](const QStyle &s) {
        QImage imagen((lado + QSize(16, 15)) * densidad, QImage::Format_RGB32);
        imagen.setDevicePixelRatio(densidad);
        imagen.fill(azul);
        // In the device's pixels, set before painting begins, as a window's repaint sets it.
        if (recorte & kDelSistema)
            imagen.paintEngine()->setSystemClip((bordes - banda).translated(desplazado.toPoint()));
        QPainter p(&imagen);
        if (recorte & kDelPintor)
            p.setClipRegion((QRegion(QRect(QPoint(), lado + QSize(16, 15))) - banda).translated(desplazado.toPoint()));
        p.translate(desplazado);
        s.drawPrimitive(QStyle::PE_FrameWindow, &opcion, &p);
        p.end();
        imagen.paintEngine()->setSystemClip(QRegion());
        return imagen;
    };
    const QImage esperada = pintar(*fusion);
    QCOMPARE(pintar(estilo), esperada);
    QCOMPARE(pintar(estilo), esperada); // and once its colours are known
    if (recorte) { // the band was left out
        const QPoint izquierda = (QPointF(3, medio + 1) + desplazado).toPoint() * densidad;
        QCOMPARE(pintar(estilo).pixelColor(izquierda), azul);
    }
}

void TstEstilo::textoCentradoComoDrawText_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QFont>("fuente");
    QTest::addColumn<QRectF>("caja");
    const QFont titulo = fuente("MS Sans Serif", 9, true);
    QTest::newRow("a title") << QStringLiteral("Satélites de los planetas") << titulo << QRectF(24, 4, 440, 20);
    QTest::newRow("moved a pixel, as the shadow")
            << QStringLiteral("Satélites de los planetas") << titulo << QRectF(25, 5, 440, 20);
    QTest::newRow("half pixels") << QStringLiteral("Puntaje") << titulo << QRectF(10.5, 3.5, 121.5, 17.5);
    QTest::newRow("wider than its box: wrapped and cut")
            << QStringLiteral("Personajes de la historia de América del Sur") << titulo << QRectF(4, 4, 120, 20);
    QTest::newRow("a line break and a tab")
            << QStringLiteral("uno\ndos\ttres") << fuente("Tahoma", 11) << QRectF(0, 0, 200, 60);
    QTest::newRow("one letter") << QStringLiteral("¿") << fuente("Courier New", 14) << QRectF(3, 3, 30, 30);
}

// A caption drawn from a kept layout comes out exactly as drawText draws it.
void TstEstilo::textoCentradoComoDrawText()
{
    QFETCH(QString, texto);
    QFETCH(QFont, fuente);
    QFETCH(QRectF, caja);
    TextoCentrado centrado;
    QImage vacia(260, 80, QImage::Format_RGB32);
    vacia.fill(QColor(0x30, 0x8C, 0xC6));
    auto pintar = [&](bool propio) {
        QImage imagen = vacia.copy();
        QPainter p(&imagen);
        p.setFont(fuente);
        p.setPen(Qt::white);
        if (propio)
            centrado.dibujar(p, caja, texto);
        else
            p.drawText(caja, texto, QTextOption(Qt::AlignHCenter | Qt::AlignVCenter));
        return imagen;
    };
    const QImage esperada = pintar(false);
    QCOMPARE(pintar(true), esperada);
    QCOMPARE(pintar(true), esperada); // from the kept layout
    QVERIFY(esperada != vacia); // something was drawn
}

void TstEstilo::barraDeTituloComoFusion_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("activa");
    QTest::addColumn<bool>("conCierre");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<int>("recorte"); // where the painter's region comes from, if anywhere
    QTest::addColumn<QPointF>("desplazado"); // as a child widget's painter is
    QTest::addColumn<qreal>("densidad");
    const QString satelites = QStringLiteral("Satélites de los planetas de nuestro sistema solar");
    const QPointF nada;
    QTest::newRow("a quiz window, active") << satelites << true << true << 495 << 0 << nada << 1.0;
    QTest::newRow("a quiz window, inactive") << satelites << false << true << 495 << 0 << nada << 1.0;
    QTest::newRow("the feedback window") << QStringLiteral("Puntaje") << true << false << 318 << 0 << nada << 1.0;
    QTest::newRow("elided") << QStringLiteral("Personajes de la historia de América del Sur y del mundo entero") << true
                            << true << 200 << 0 << nada << 1.0;
    QTest::newRow("too narrow for its caption")
            << QStringLiteral("Resultado") << false << true << 60 << 0 << nada << 1.0;
    QTest::newRow("no title") << QString() << true << true << 318 << 0 << nada << 1.0;
    QTest::newRow("through the region of a window's repaint")
            << satelites << true << true << 495 << kDelSistema << nada << 1.0;
    QTest::newRow("through the painter's region") << satelites << false << true << 495 << kDelPintor << nada << 1.0;
    QTest::newRow("through both, moved by whole pixels")
            << QStringLiteral("Puntaje") << true << false << 318 << kDelPintor + kDelSistema << QPointF(6, 3) << 1.0;
    QTest::newRow("moved by half a pixel")
            << satelites << true << true << 495 << kDelSistema << QPointF(2.5, 1.5) << 1.0;
    QTest::newRow("twice the pixels") << satelites << true << true << 495 << kDelPintor << nada << 2.0;
}

// A title bar comes out exactly as Fusion paints it, caption and all, again and again,
// through a clip region too (the rounded corners of a window's repaint leave out pixels
// that the bar's lines cross), and whatever bar the same style painted before.
void TstEstilo::barraDeTituloComoFusion()
{
    QFETCH(QString, titulo);
    QFETCH(bool, activa);
    QFETCH(bool, conCierre);
    QFETCH(int, ancho);
    QFETCH(int, recorte);
    QFETCH(QPointF, desplazado);
    QFETCH(qreal, densidad);
    EstiloDeVentanas estilo;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionTitleBar opcion;
    opcion.rect = QRect(4, 4, ancho - 8, 20);
    opcion.palette = fusion->standardPalette();
    opcion.text = titulo;
    opcion.subControls = QStyle::SC_All;
    opcion.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint
            | (conCierre ? Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint : Qt::WindowFlags());
    opcion.icon = fusion->standardIcon(QStyle::SP_TitleBarMenuButton);
    opcion.state = QStyle::State_Enabled | (activa ? QStyle::State_Active : QStyle::State_None);
    opcion.titleBarState = activa ? int(QStyle::State_Active) : 0;
    opcion.palette.setCurrentColorGroup(activa ? QPalette::Active : QPalette::Inactive);
    // The corners a window's region rounds off, and a band down the middle.
    const QRect r = opcion.rect;
    const QRegion banda(r.center().x(), 0, 3, 40);
    const QRegion region = QRegion(0, 0, ancho + 8, 36) - QRegion(r.left(), r.top(), 5, 1)
            - QRegion(r.right() - 4, r.top(), 5, 1) - QRegion(r.left(), r.top() + 1, 3, 1)
            - QRegion(r.right() - 2, r.top() + 1, 3, 1) - QRegion(r.left(), r.top() + 2, 2, 3)
            - QRegion(r.right() - 1, r.top() + 2, 2, 3) - banda;
    const QColor gris(0x80, 0x80, 0x80);
    const QFont normal = fuente("MS Sans Serif", 8.25, true);
    auto pintar = [&](const QStyle &s, const QStyleOptionTitleBar &o, const QFont &letra) {
        QImage imagen(QSize(ancho + 8, 36) * densidad, QImage::Format_RGB32);
        imagen.setDevicePixelRatio(densidad);
        imagen.fill(gris);
        // In the device's pixels, set before painting begins, as a window's repaint sets it.
        if (recorte & kDelSistema)
            imagen.paintEngine()->setSystemClip(region.translated(desplazado.toPoint()));
        QPainter p(&imagen);
        if (recorte & kDelPintor)
            p.setClipRegion(region.translated(desplazado.toPoint()));
        p.translate(desplazado);
        p.setFont(letra);
        s.drawComplexControl(QStyle::CC_TitleBar, &o, &p);
        p.end();
        imagen.paintEngine()->setSystemClip(QRegion());
        return imagen;
    };
    // A bar of the other activation and another colour first, which must not stand in.
    QStyleOptionTitleBar otra = opcion;
    otra.state ^= QStyle::State_Active;
    otra.titleBarState ^= int(QStyle::State_Active);
    otra.palette.setColor(QPalette::Highlight, QColor(0x80, 0x20, 0x20));
    QCOMPARE(pintar(estilo, otra, normal), pintar(*fusion, otra, normal));
    // And the same bar with another caption of the same letters (as wide).
    QStyleOptionTitleBar otroRotulo = opcion;
    std::reverse(otroRotulo.text.begin(), otroRotulo.text.end());
    QCOMPARE(pintar(estilo, otroRotulo, normal), pintar(*fusion, otroRotulo, normal));
    const QImage esperada = pintar(*fusion, opcion, normal);
    QCOMPARE(pintar(estilo, opcion, normal), esperada);
    QCOMPARE(pintar(estilo, opcion, normal), esperada); // from the kept elision, layout and bar
    // In another font of the same size, underlined.
    QFont subrayada = normal;
    subrayada.setUnderline(true);
    QCOMPARE(pintar(estilo, opcion, subrayada), pintar(*fusion, opcion, subrayada));
    if (recorte) // the band was left out
        QCOMPARE(pintar(estilo, opcion, normal)
                         .pixelColor((QPointF(r.center().x() + 1, r.top() + 2) + desplazado).toPoint() * densidad),
                 gris);
}

void TstEstilo::superficieLisaPorRegion_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::newRow("whole") << QRegion(0, 0, 120, 90);
    QTest::newRow("one rectangle") << QRegion(10, 20, 30, 40);
    // What a window closing over it leaves to repaint: an L with a rounded corner.
    QTest::newRow("several rectangles") << QRegion(0, 0, 120, 90) - QRegion(40, 30, 80, 60) + QRegion(41, 30, 78, 1);
}

// A surface repainted through a region fills exactly that region with its colour.
void TstEstilo::superficieLisaPorRegion()
{
    QFETCH(QRegion, region);
    SuperficieLisa superficie;
    QPalette pal = superficie.palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xAA, 0x22));
    superficie.setPalette(pal);
    superficie.resize(120, 90);
    QImage imagen(120, 90, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    superficie.render(&imagen, region.boundingRect().topLeft(), region, QWidget::DrawWindowBackground);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            QCOMPARE(imagen.pixelColor(x, y),
                     region.contains(QPoint(x, y)) ? QColor(0xEE, 0xAA, 0x22) : QColor(Qt::black));
}

void TstEstilo::imagenEstiradaComoQLabel_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("label");
    QTest::newRow("a face, stretched") << QSize(32, 32) << QSize(113, 113);
    QTest::newRow("a lamp, unevenly") << QSize(48, 48) << QSize(33, 31);
    QTest::newRow("its own size") << QSize(20, 20) << QSize(20, 20);
}

// A stretched picture looks exactly as in a QLabel with scaled contents, the second label
// of a size (served from the shared stretched copy) as much as the first.
void TstEstilo::imagenEstiradaComoQLabel()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, label);
    QImage imagen(picture, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            imagen.setPixelColor(x, y, QColor::fromHsv((x * 37 + y * 11) % 360, 200, 255, (x + y) % 2 ? 255 : 128));
    const QPixmap dibujo = QPixmap::fromImage(imagen);
    QWidget fondo;
    QPalette pal = fondo.palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    fondo.setPalette(pal);
    fondo.setAutoFillBackground(true);
    fondo.resize(label.width() * 3, label.height());
    QLabel qt(&fondo);
    qt.setScaledContents(true);
    ImagenEstirada primera(&fondo), segunda(&fondo);
    int x = 0;
    for (QLabel *l : {static_cast<QLabel *>(&qt), static_cast<QLabel *>(&primera), static_cast<QLabel *>(&segunda)}) {
        l->setGeometry(x, 0, label.width(), label.height());
        l->setPixmap(dibujo);
        x += label.width();
    }
    const QImage todo = fondo.grab().toImage();
    const qreal dpr = todo.devicePixelRatio(); // the grab is in device pixels
    const QSize enPixeles = (QSizeF(label) * dpr).toSize();
    auto parte = [&](int i) { return todo.copy(QRect(QPoint(int(i * label.width() * dpr), 0), enPixeles)); };
    QCOMPARE(parte(1), parte(0));
    QCOMPARE(parte(2), parte(0));
}

QTEST_MAIN(TstEstilo)
#include "tst_estilo.moc"

// A button's face is painted once per look and kept. Each look comes out as it did the
// first time, and no look's face stands in for another's (each differs from the others).
void TstEstilo::botonGuardadoPorAspecto()
{
    SuperficieLisa ventana;
    ventana.resize(140, 70);
    auto *boton = new BotonGrafico(u"&Siguiente"_s, QColor(0x00, 0xFF, 0xFF), &ventana);
    boton->setGeometry(20, 16, 81, 33);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    ventana.activateWindow();
    QTRY_VERIFY(ventana.isActiveWindow());
    ventana.setAttribute(Qt::WA_KeyboardFocusChange); // the focus frame shows, as after a Tab
    const QColor cara = boton->colorFondo();
    struct Aspecto
    {
        const char *nombre;
        bool foco, abajo, encima, habilitado;
        QString texto;
    };
    const QList<Aspecto> aspectos {
            {"shown", false, false, false, true, u"&Siguiente"_s},
            {"with the focus", true, false, false, true, u"&Siguiente"_s},
            {"pressed", true, true, false, true, u"&Siguiente"_s},
            {"let go, the pointer over it", true, false, true, true, u"&Siguiente"_s},
            {"disabled", false, false, false, false, u"&Siguiente"_s},
            {"another caption", false, false, false, true, u"&Cerrar"_s},
    };
    auto pintar = [&](const Aspecto &a) {
        boton->setText(a.texto);
        boton->setEnabled(a.habilitado);
        if (a.foco)
            boton->setFocus(Qt::TabFocusReason);
        else
            boton->clearFocus();
        boton->setDown(a.abajo);
        boton->setColorFondo(a.encima ? QColor(0x00, 0xFF, 0xFF) : cara);
        return boton->grab().toImage();
    };
    QList<QImage> primeras;
    for (const Aspecto &a : aspectos) {
        primeras << pintar(a);
        for (qsizetype i = 0; i + 1 < primeras.size(); ++i)
            QVERIFY2(primeras[i] != primeras.last(), a.nombre);
    }
    for (qsizetype i = aspectos.size() - 1; i >= 0; --i)
        QVERIFY2(pintar(aspectos[i]) == primeras[i], aspectos[i].nombre);
}
