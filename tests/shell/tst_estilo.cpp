// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style: Fusion's own standard icons, made once and shared, one set per
// layout direction; and the icons of the program's own pictures, shared the same way.

#include "ui/base/EstiloDeVentanas.h"
#include "ui/base/Plataforma.h"
#include "ui/score/ImagenEstirada.h"

#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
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
    void imagenEstiradaComoQLabel_data();
    void imagenEstiradaComoQLabel();
};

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
    // The icons come from Qt's private resources; where an update of Qt moves one, the style
    // falls back on Qt's own icon, unshared, and this says which path to mend.
    for (const QString &archivo : archivosDeQt(sp, rtl))
        QVERIFY2(QFile::exists(archivo), qPrintable(archivo + u" is no longer among Qt's resources"_s));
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
