// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a teacher's word list of 1,000 pairs and showing its first board, as
// "Abrir archivo..." does: reading, splitting into boards, the first quiz window.
// Goal: 50 ms. Each round reads a file of its own (a file read once stays open).
// Opening "Mis cuestionarios" with 1,000 lists in the teacher's folder, once they have
// been read: the menu built and painted. Goal: 50 ms.

#include "support/MensajeroGrabador.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/CarpetasDelDocente.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/quiz/VentanaCuestionario.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavirindo;

class BenchArchivos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void abrirMilPares();
    void misCuestionariosMilListas();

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

void BenchArchivos::misCuestionariosMilListas()
{
    const QString carpeta = tmp_.filePath(QStringLiteral("datos/tavirindo/cuestionarios"));
    QVERIFY(QDir().mkpath(carpeta));
    // Lists by subject, of one board or several, as a school's folder holds them.
    const QStringList temas {QStringLiteral("animales"), QStringLiteral("capitales"), QStringLiteral("historia"),
                             QStringLiteral("inglés"),   QStringLiteral("planetas"),  QStringLiteral("verbos")};
    for (int i = 0; i < 1000; ++i) {
        QByteArray d = "Término;Definición\n";
        for (int p = 1; p <= 4 + (i % 3) * 8; ++p)
            d += "palabra " + QByteArray::number(p) + ";definición " + QByteArray::number(p) + '\n';
        QFile f(carpeta + QStringLiteral("/%1 %2.csv").arg(temas[i % temas.size()]).arg(i));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(d) == d.size());
    }
    qputenv("XDG_DATA_HOME", tmp_.filePath(QStringLiteral("datos")).toUtf8());
    qputenv("XDG_DATA_DIRS", tmp_.filePath(QStringLiteral("ninguna")).toUtf8());
    MarcoPrincipal marco(mensajero_, QDir(QStringLiteral(TAVIRINDO_IMAGENES)));
    marco.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&marco));
    CarpetasDelDocente &carpetas = marco.archivos().carpetasDelDocente();
    QTRY_VERIFY_WITH_TIMEOUT(!carpetas.escaneando(), 60000);
    auto *mios = marco.findChild<QMenu *>(QStringLiteral("mnuCuestionariosMis_cuestionarios"));
    QVERIFY(mios);
    // Wall time, median of 41 openings; the scan each opening asks for runs in between.
    constexpr int kRondas = 41;
    QList<qint64> ns;
    for (int n = 0; n < kRondas; ++n) {
        QElapsedTimer reloj;
        reloj.start();
        mios->popup(marco.mapToGlobal(QPoint(100, 60)));
        mios->repaint();
        ns << reloj.nsecsElapsed();
        QVERIFY(mios->actions().size() > 1);
        mios->hide();
        QTRY_VERIFY(!carpetas.escaneando());
    }
    std::sort(ns.begin(), ns.end());
    qInfo("MEDIDA mis_cuestionarios_ms %.3f (goal 50)", ns[kRondas / 2] / 1e6);
}

QTEST_MAIN(BenchArchivos)
#include "bench_archivos.moc"
