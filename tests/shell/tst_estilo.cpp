// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's style: Fusion's own standard icons, made once and shared, one set per
// layout direction.

#include "ui/base/EstiloDeVentanas.h"

#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <memory>

using namespace tavirindo;

class TstEstilo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void iconosDeFusionCompartidos_data();
    void iconosDeFusionCompartidos();
};

void TstEstilo::iconosDeFusionCompartidos_data()
{
    QTest::addColumn<int>("icono");
    QTest::addColumn<bool>("rtl");
    QTest::newRow("close box") << int(QStyle::SP_TitleBarCloseButton) << false;
    QTest::newRow("restore") << int(QStyle::SP_TitleBarNormalButton) << false;
    QTest::newRow("minimise") << int(QStyle::SP_TitleBarMinButton) << false;
    QTest::newRow("menu") << int(QStyle::SP_TitleBarMenuButton) << false;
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
    for (int lado : {16, 32})
        QCOMPARE(primero.pixmap(lado).toImage(), esperado.pixmap(lado).toImage());
}

QTEST_MAIN(TstEstilo)
#include "tst_estilo.moc"
