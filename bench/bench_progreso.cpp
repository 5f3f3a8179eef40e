// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil's progress at the size of a school year: 400 sessions (two a day for 200
// school days) of 125 answers each, 50,000 answers, read from the progress folder and
// made into review boxes, as the program does off the window's thread at start; with
// the peak memory it takes. Prints "MEDIDA key value" lines for bench/run.

#include "core/learning/Historial.h"
#include "core/results/Formato.h"
#include "core/results/Grabadora.h"

#include "Mediana.h"

#include <QtTest>

#include <ctime>

using namespace tavirindo;
using namespace tavirindo::aprendizaje;

namespace {

constexpr int kSesiones = 400;
constexpr int kRespuestas = 125;
const QString kAlumna = QStringLiteral("Alumna del año");

qint64 memoriaKib(QByteArrayView campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(campo) && l.size() > campo.size() && l[campo.size()] == ':')
            return l.mid(campo.size() + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

void reiniciarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

class BenchProgreso : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void leerYHacerCajas();
    void soloLasCajas();

private:
    QTemporaryDir temporal_;
};

// Random pairs of the 94 quizzes (ten each), two out of three right; times as they come.
void BenchProgreso::initTestCase()
{
    QVERIFY(temporal_.isValid());
    const QDateTime inicio(QDate(2026, 3, 2), QTime(8, 0), Qt::OffsetFromUTC, -3 * 3600);
    QRandomGenerator azar(2026);
    for (int s = 0; s < kSesiones; ++s) {
        const QDateTime cuando = inicio.addDays(s / 2).addSecs((s % 2) * 6 * 3600);
        QFile f(temporal_.filePath(Grabadora::nombreDeArchivo(cuando, QStringLiteral("pc1"), kAlumna, QString::number(s))));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        QByteArray datos = resultados::comienzo();
        const QString sesion = QString::number(s);
        for (int i = 1; i <= kRespuestas; ++i) {
            const int k = 1 + int(azar.bounded(94));
            const int t = int(azar.bounded(10));
            const bool bien = azar.bounded(3) != 0;
            datos += resultados::linea({resultados::fecha(cuando.addSecs(i * 20)), sesion, kAlumna,
                                        QStringLiteral("pc1"), QStringLiteral("respuesta"), QStringLiteral("Historia"),
                                        QString::number(k), QStringLiteral("Cuestionario %1").arg(k), QString(),
                                        resultados::campoDeTerminos({QStringLiteral("Término %1-%2").arg(k).arg(t)}),
                                        resultados::campoDeEsperadas({{QStringLiteral("Definición %1-%2").arg(k).arg(t)}}, 0),
                                        QStringLiteral("Definición %1-%2").arg(k).arg(bien ? t : (t + 1) % 10),
                                        bien ? QStringLiteral("correcta") : QStringLiteral("incorrecta"),
                                        QString::number(i), QString::number(i)});
        }
        QCOMPARE(f.write(datos), datos.size());
    }
}

// The program's start: a new reader, every file read, the boxes made, today's count.
void BenchProgreso::leerYHacerCajas()
{
    QList<double> tiempos, cpu;
    qint64 extraKib = 0;
    const QDate hoy(2026, 9, 18);
    QBENCHMARK
    {
        const qint64 antes = memoriaKib("VmRSS");
        reiniciarPico();
        QElapsedTimer reloj;
        reloj.start();
        const double cpu0 = cpuMs();
        LectorDeCarpeta lector;
        const Cajas cajas = leerCajas(lector, temporal_.path(), kAlumna);
        const qsizetype pendientes = cuantosPendientes(cajas, hoy);
        tiempos << reloj.nsecsElapsed() / 1e6;
        cpu << cpuMs() - cpu0;
        extraKib = std::max(extraKib, memoriaKib("VmHWM") - antes);
        QCOMPARE(cajas.pares().size(), 940);
        QVERIFY(pendientes > 0);
        QCOMPARE(lector.leidosUltimaVez(), kSesiones);
    }
    std::printf("MEDIDA progreso_ms %.1f\n", mediana(tiempos));
    std::printf("MEDIDA progreso_cpu_ms %.1f\n", mediana(cpu));
    std::printf("MEDIDA progreso_memoria_mib %.1f\n", extraKib / 1024.0);
}

// The boxes alone, from the 50,000 answers held in memory.
void BenchProgreso::soloLasCajas()
{
    LectorDeCarpeta lector;
    const QList<Intento> intentos = intentosDe(lector.leer(temporal_.path()), kAlumna);
    QCOMPARE(intentos.size(), kSesiones * kRespuestas);
    QList<double> tiempos;
    QBENCHMARK
    {
        QElapsedTimer reloj;
        reloj.start();
        const Cajas cajas = cajasDe(intentos);
        tiempos << reloj.nsecsElapsed() / 1e6;
        QCOMPARE(cajas.pares().size(), 940);
    }
    std::printf("MEDIDA progreso_cajas_ms %.1f\n", mediana(tiempos));
}

QTEST_GUILESS_MAIN(BenchProgreso)
#include "bench_progreso.moc"
