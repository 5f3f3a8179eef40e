// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks through the real windows, headless (offscreen), in one frame:
//
// - abrirCuestionario: opening each of the 94 quizzes from its menu item, until its
//   window is laid out, shown and every one of its boxes painted; several rounds, the
//   median per quiz, then the median and the worst of those.
// - rondaDeRespuesta: one answer round trip on every term of every quiz: tick the term,
//   tick a definition that accepts it, the feedback window painted, "&Siguiente", the
//   board painted open again.
// - reseteoDeContador: the counter reset with all 94 quiz windows open, until every
//   one of them is gone and the frame repainted.
//
// Setting up (closing windows, counter resets between rounds) is never measured. The
// medians are taken here with QElapsedTimer and reported both as the test's benchmark
// result and as "MEDIDA <key> <value>" lines for bench/run.
//
// The *Instr functions measure one operation each inside QBENCHMARK_ONCE, for
// "-callgrind" (instruction counts, repeatable) as well as for wall time.

#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"
#include "support/MensajeroGrabador.h"
#include "ui/base/EstiloDeVentanas.h"
#include "ui/base/Nombres.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaFondo.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include "Mediana.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QtTest>
#include <set>

using namespace tavirindo;

namespace {

// Which widgets have painted since the last clear.
class Pinturas : public QObject
{
public:
    std::set<const QObject *> pintados;
    bool pintado(const QObject *w) const { return pintados.count(w) > 0; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            pintados.insert(o);
        return false;
    }
};

void informar(const char *clave, double valor) { qInfo("MEDIDA %s %.3f", clave, valor); }

// The row of a definition that accepts term row t.
int definicionQueAcepta(int k, int t)
{
    const ContenidoCuestionario &c = contenido(k);
    for (int d = 1; d <= c.filas.size(); ++d)
        if (c.filas[d - 1].acepta.acepta(t))
            return d;
    return 0;
}

} // namespace

class BenchVentanas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void abrirCuestionario();
    void rondaDeRespuesta();
    void reseteoDeContador();
    void abrirInstr_data();
    void abrirInstr();
    void rondaInstr();
    void reseteoInstr();

private:
    Escritorio &esc() { return marco_->escritorio(); }
    // Runs the events until cond holds (a bounded number of passes).
    template<typename F>
    bool procesarHasta(F cond)
    {
        for (int i = 0; i < 200; ++i) {
            if (cond())
                return true;
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return cond();
    }
    bool cajasPintadas(const VentanaCuestionario *v) const
    {
        for (const auto *col : {&v->terminos(), &v->definiciones()})
            for (const CasillaVista *c : *col)
                if (!pinturas_.pintado(c))
                    return false;
        return true;
    }
    // Nothing open but the background; every quiz may be opened.
    void limpiar()
    {
        if (esc().ventanaPuntaje())
            esc().juego().siguiente();
        esc().juego().resetearContador();
        procesarHasta([] { return false; });
    }
    // Opens quiz k and waits until its window is painted; the time it took, in ms.
    double abrir(int k)
    {
        pinturas_.pintados.clear();
        QElapsedTimer t;
        t.start();
        marco_->itemCuestionario(k)->trigger();
        VentanaCuestionario *v = esc().ventanaCuestionario(k);
        const bool ok = procesarHasta([&] { return cajasPintadas(v); });
        const double ms = double(t.nsecsElapsed()) / 1e6;
        return ok ? ms : -1;
    }
    // One answer round trip on term row t of the open quiz k; ms, or -1.
    double ronda(int k, int t)
    {
        VentanaCuestionario *v = esc().ventanaCuestionario(k);
        CasillaVista *termino = v->terminos()[size_t(t - 1)];
        CasillaVista *definicion = v->definiciones()[size_t(definicionQueAcepta(k, t) - 1)];
        pinturas_.pintados.clear();
        QElapsedTimer reloj;
        reloj.start();
        QTest::mouseClick(termino, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(definicion, Qt::LeftButton, {}, QPoint(4, 4));
        VentanaMarcador *p = esc().ventanaPuntaje();
        if (!p || !procesarHasta([&] { return pinturas_.pintado(p->etiquetaPuntos()); }))
            return -1;
        pinturas_.pintados.clear();
        QTest::mouseClick(p->boton(), Qt::LeftButton, {}, QPoint(10, 10));
        const bool ok = procesarHasta([&] {
            return !esc().ventanaPuntaje() && pinturas_.pintado(termino) && pinturas_.pintado(definicion)
                    && termino->isEnabled() && !definicion->isChecked();
        });
        const double ms = double(reloj.nsecsElapsed()) / 1e6;
        return ok ? ms : -1;
    }

    prueba::MensajeroGrabador mensajero_;
    std::unique_ptr<MarcoPrincipal> marco_;
    Pinturas pinturas_;
};

void BenchVentanas::initTestCase()
{
    instalarEstilo();
    instalarSustitutosDeFuentes();
    qApp->installEventFilter(&pinturas_);
    marco_ = std::make_unique<MarcoPrincipal>(mensajero_, QDir(QStringLiteral(TAVIRINDO_IMAGENES)));
    marco_->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(marco_.get()));
    // Warm up once: the first feedback window, the first sound request, the fonts.
    QVERIFY(abrir(1) >= 0);
    QVERIFY(ronda(1, 1) >= 0);
    limpiar();
}

void BenchVentanas::cleanupTestCase()
{
    qApp->removeEventFilter(&pinturas_);
    marco_.reset();
}

void BenchVentanas::abrirCuestionario()
{
    constexpr int kRondas = 7;
    std::vector<std::vector<double>> tiempos(catalogo::total + 1);
    for (int r = 0; r < kRondas; ++r) {
        for (int k = 1; k <= catalogo::total; ++k) {
            const double ms = abrir(k);
            QVERIFY2(ms >= 0, qPrintable(QStringLiteral("quiz %1 not painted").arg(k)));
            tiempos[size_t(k)].push_back(ms);
            esc().ventanaCuestionario(k)->close(); // only the background stays, as before
            procesarHasta([] { return false; });
        }
        limpiar();
    }
    std::vector<double> porCuestionario;
    int peorK = 1;
    for (int k = 1; k <= catalogo::total; ++k) {
        porCuestionario.push_back(mediana(tiempos[size_t(k)]));
        if (porCuestionario.back() > porCuestionario[size_t(peorK - 1)])
            peorK = k;
    }
    const double med = mediana(porCuestionario);
    informar("abrir_mediana_ms", med);
    informar("abrir_peor_ms", porCuestionario[size_t(peorK - 1)]);
    qInfo("MEDIDA abrir_peor_cuestionario %s", qPrintable(nombres::ventana(catalogo::cuestionario(peorK))));
    QTest::setBenchmarkResult(med, QTest::WalltimeMilliseconds);
}

void BenchVentanas::rondaDeRespuesta()
{
    std::vector<double> tiempos;
    for (int k = 1; k <= catalogo::total; ++k) {
        QVERIFY(abrir(k) >= 0);
        const int n = contenido(k).filas.size();
        for (int t = 1; t <= n; ++t) {
            const double ms = ronda(k, t);
            QVERIFY2(ms >= 0, qPrintable(QStringLiteral("quiz %1 term %2: the round did not finish").arg(k).arg(t)));
            tiempos.push_back(ms);
        }
        esc().ventanaCuestionario(k)->close();
        procesarHasta([] { return false; });
    }
    limpiar();
    const double med = mediana(tiempos);
    informar("ronda_mediana_ms", med);
    informar("ronda_peor_ms", *std::max_element(tiempos.begin(), tiempos.end()));
    qInfo("MEDIDA ronda_cuantas %zu", tiempos.size());
    QTest::setBenchmarkResult(med, QTest::WalltimeMilliseconds);
}

void BenchVentanas::reseteoDeContador()
{
    constexpr int kVeces = 7;
    std::vector<double> tiempos;
    for (int i = 0; i < kVeces; ++i) {
        for (int k = 1; k <= catalogo::total; ++k)
            QVERIFY(abrir(k) >= 0);
        std::vector<QPointer<VentanaCuestionario>> ventanas;
        for (int k = 1; k <= catalogo::total; ++k)
            ventanas.emplace_back(esc().ventanaCuestionario(k));
        pinturas_.pintados.clear();
        QElapsedTimer reloj;
        reloj.start();
        marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosResetear_Contador"))->trigger();
        const bool ok = procesarHasta([&] {
            return std::all_of(ventanas.begin(), ventanas.end(), [](const auto &v) { return v.isNull(); })
                    && pinturas_.pintado(marco_->ventanaFondo()->widget());
        });
        tiempos.push_back(double(reloj.nsecsElapsed()) / 1e6);
        QVERIFY(ok);
    }
    const double med = mediana(tiempos);
    informar("reseteo_mediana_ms", med);
    informar("reseteo_peor_ms", *std::max_element(tiempos.begin(), tiempos.end()));
    QTest::setBenchmarkResult(med, QTest::WalltimeMilliseconds);
}

void BenchVentanas::abrirInstr_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("Matematica 1, 22 boxes") << 41;
    QTest::newRow("Historia 1, 20 boxes") << 27;
    QTest::newRow("Mitologia 6, 8 boxes") << 90;
}

void BenchVentanas::abrirInstr()
{
    QFETCH(int, k);
    limpiar();
    pinturas_.pintados.clear();
    QBENCHMARK_ONCE
    {
        marco_->itemCuestionario(k)->trigger();
        VentanaCuestionario *v = esc().ventanaCuestionario(k);
        QVERIFY(procesarHasta([&] { return cajasPintadas(v); }));
    }
    limpiar();
}

void BenchVentanas::rondaInstr()
{
    limpiar();
    QVERIFY(abrir(41) >= 0);
    QBENCHMARK_ONCE { QVERIFY(ronda(41, 1) >= 0); }
    limpiar();
}

void BenchVentanas::reseteoInstr()
{
    limpiar();
    std::vector<QPointer<VentanaCuestionario>> ventanas;
    for (int k = 1; k <= catalogo::total; ++k) {
        QVERIFY(abrir(k) >= 0);
        ventanas.emplace_back(esc().ventanaCuestionario(k));
    }
    QBENCHMARK_ONCE
    {
        marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosResetear_Contador"))->trigger();
        QVERIFY(procesarHasta([&] {
            return std::all_of(ventanas.begin(), ventanas.end(), [](const auto &v) { return v.isNull(); });
        }));
    }
    limpiar();
}

QTEST_MAIN(BenchVentanas)
#include "bench_ventanas.moc"
