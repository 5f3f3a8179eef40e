// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style: Fusion's own standard icons, made once and shared, one set per
// layout direction; and the icons of the program's own pictures, shared the same way.

#include "ui/base/EstiloDeVentanas.h"
#include "ui/base/Plataforma.h"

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

// Each picture at its own density, as the file names say; the same icon each time.
void TstEstilo::iconosDeRecursos()
{
    QFETCH(QString, base);
    QFETCH(QList<qreal>, densidades);
    const QIcon icono = iconoDeRecurso(base);
    QVERIFY(!icono.isNull());
    QCOMPARE(iconoDeRecurso(base).cacheKey(), icono.cacheKey());
    const QImage uno(base + u".png");
    const QSize lado = uno.size();
    for (qreal d : densidades) {
        const QPixmap p = icono.pixmap(lado, d);
        QCOMPARE(p.devicePixelRatio(), d);
        QImage esperada(base + (d == 1.0 ? u".png"_s : u"@2x.png"_s));
        esperada.setDevicePixelRatio(d);
        QCOMPARE(p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 esperada.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

QTEST_MAIN(TstEstilo)
#include "tst_estilo.moc"
