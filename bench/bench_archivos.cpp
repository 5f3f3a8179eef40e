// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a teacher's word list of 1,000 pairs and showing its first board, as
// "Abrir archivo..." does: reading, splitting into boards, the first quiz window.
// Goal: 50 ms. Each round reads a file of its own (a file read once stays open).

#include "support/MensajeroGrabador.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/quiz/VentanaCuestionario.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavirindo;

class BenchArchivos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void abrirMilPares();

private:
    prueba::MensajeroGrabador mensajero_;
    QTemporaryDir tmp_;
    QByteArray lista_;
};

void BenchArchivos::initTestCase()
{
    instalarSustitutosDeFuentes();
    QVERIFY(tmp_.isValid());
    lista_ = "Término;Definición\n";
    for (int i = 1; i <= 1000; ++i)
        lista_ += "palabra número " + QByteArray::number(i) + ";su definición, con algunas palabras más, número "
                + QByteArray::number(i) + '\n';
}

void BenchArchivos::abrirMilPares()
{
    MarcoPrincipal marco(mensajero_, QDir(QStringLiteral(TAVIRINDO_IMAGENES)));
    marco.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&marco));
    // Wall time, median of 41 rounds; each reads a file of its own.
    constexpr int kRondas = 41;
    QList<qint64> ns;
    for (int n = 0; n < kRondas; ++n) {
        const QString ruta = tmp_.filePath(QStringLiteral("lista%1.csv").arg(n));
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(lista_) == lista_.size());
        }
        QElapsedTimer reloj;
        reloj.start();
        QVERIFY(marco.archivos().abrirPorNombre(ruta));
        VentanaCuestionario *v = marco.escritorio().ventanaCuestionario(marco.escritorio().juego().activo());
        QVERIFY(v);
        v->repaint();
        ns << reloj.nsecsElapsed();
    }
    std::sort(ns.begin(), ns.end());
    qInfo("MEDIDA abrir_mil_pares_ms %.3f (goal 50)", ns[kRondas / 2] / 1e6);
    QVERIFY(mensajero_.textos.isEmpty());
}

QTEST_MAIN(BenchArchivos)
#include "bench_archivos.moc"
