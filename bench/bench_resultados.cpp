// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's results at the size of a school year: 30 pupils, 200 sessions each, 100
// answers a session (600,000 answers in 6,000 files), read into the teacher's table the
// first time and again when nothing changed, with the peak memory it takes; and what
// recording adds to an answer's round trip. Prints "MEDIDA key value" lines for bench/run.
// TAVIRINDO_CLASE=<folder> keeps the generated folder there between runs.

#include "core/game/Juego.h"
#include "core/results/Formato.h"
#include "core/results/Grabadora.h"
#include "core/results/LecturaDeClase.h"

#include "Mediana.h"
#include "PantallaNula.h"

#include <QtTest>

#include <algorithm>
#include <ctime>

using namespace tavirindo;

namespace {

constexpr int kAlumnos = 30;
constexpr int kSesiones = 200;
constexpr int kRespuestas = 100;

constexpr int kMatematica1 = 41; // "0" (row 8) takes every term

// A memory figure of this process from /proc/self/status, in KiB: "VmHWM" (the largest
// resident set since the last reset) or "VmRSS" (the resident set now).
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

// Time on the processor, all threads: what the reading costs whatever else the machine runs.
double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

class BenchResultados : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void primeraVez();
    void sinCambios();
    void otroFiltro();
    void carpetaHostil();
    void rondaSinRegistro();
    void rondaConRegistro();
    void cleanupTestCase();

private:
    void generar(const QString &carpeta);
    void ronda(bool registrar);

    std::unique_ptr<QTemporaryDir> temporal_;
    QString carpeta_;
    double rondaSin_ = 0;
};

void BenchResultados::generar(const QString &carpeta)
{
    QDir().mkpath(carpeta);
    if (QDir(carpeta).entryList({QStringLiteral("*.csv")}, QDir::Files).size() == kAlumnos * kSesiones)
        return;
    const QDateTime inicio(QDate(2026, 3, 2), QTime(8, 0), Qt::OffsetFromUTC, -3 * 3600);
    QRandomGenerator azar(2026);
    for (int a = 0; a < kAlumnos; ++a) {
        const QString alumno = QStringLiteral("Alumno %1").arg(a + 1, 2, 10, QChar(u'0'));
        for (int s = 0; s < kSesiones; ++s) {
            const QDateTime cuando = inicio.addDays(s);
            QFile f(QDir(carpeta).filePath(
                    Grabadora::nombreDeArchivo(cuando, QStringLiteral("pc%1").arg(a), alumno, QString::number(s))));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
            QByteArray datos = resultados::comienzo();
            const QString sesion = QString::number(a * 1000 + s);
            int correctas = 0;
            for (int i = 1; i <= kRespuestas; ++i) {
                const int k = 1 + int(azar.bounded(94));
                const int t = int(azar.bounded(10));
                const bool bien = azar.bounded(3) != 0;
                correctas += bien;
                datos += resultados::linea({resultados::fecha(cuando.addSecs(i * 20)), sesion, alumno,
                                            QStringLiteral("pc%1").arg(a), QStringLiteral("respuesta"),
                                            QStringLiteral("Historia"), QString::number(k),
                                            QStringLiteral("Cuestionario %1").arg(k), QString(),
                                            resultados::campoDeTerminos({QStringLiteral("Término %1-%2").arg(k).arg(t)}),
                                            resultados::campoDeEsperadas(
                                                    {{QStringLiteral("Definición %1-%2").arg(k).arg(t)}}, 10),
                                            QStringLiteral("Definición %1-%2").arg(k).arg(bien ? t : (t + 1) % 10),
                                            bien ? QStringLiteral("correcta") : QStringLiteral("incorrecta"),
                                            QString::number(correctas), QString::number(i)});
            }
            QCOMPARE(f.write(datos), datos.size());
        }
    }
}

void BenchResultados::initTestCase()
{
    carpeta_ = qEnvironmentVariable("TAVIRINDO_CLASE");
    if (carpeta_.isEmpty()) {
        temporal_ = std::make_unique<QTemporaryDir>();
        carpeta_ = temporal_->path();
    }
    generar(carpeta_);
}

// A teacher opens the view: every file read, the table and the most missed made.
void BenchResultados::primeraVez()
{
    QList<double> tiempos, cpu;
    qint64 extraKib = 0;
    QBENCHMARK
    {
        const qint64 antes = memoriaKib("VmRSS");
        reiniciarPico();
        QElapsedTimer reloj;
        reloj.start();
        const double cpu0 = cpuMs();
        LecturaDeClase lectura;
        const VistaDeClase v = lectura.leer(carpeta_, {});
        tiempos << reloj.nsecsElapsed() / 1e6;
        cpu << cpuMs() - cpu0;
        extraKib = std::max(extraKib, memoriaKib("VmHWM") - antes);
        QCOMPARE(v.resumen.alumnos.size(), kAlumnos);
        QCOMPARE(lectura.leidosUltimaVez(), kAlumnos * kSesiones);
    }
    std::printf("MEDIDA clase_primera_ms %.1f\n", mediana(tiempos));
    std::printf("MEDIDA clase_primera_cpu_ms %.1f\n", mediana(cpu));
    std::printf("MEDIDA clase_memoria_mib %.1f\n", extraKib / 1024.0);
}

// The same view opened again, or "Actualizar", with nothing new in the folder.
void BenchResultados::sinCambios()
{
    LecturaDeClase lectura;
    lectura.leer(carpeta_, {});
    QList<double> tiempos, cpu;
    QBENCHMARK
    {
        QElapsedTimer reloj;
        reloj.start();
        const double cpu0 = cpuMs();
        const VistaDeClase v = lectura.leer(carpeta_, {});
        tiempos << reloj.nsecsElapsed() / 1e6;
        cpu << cpuMs() - cpu0;
        QCOMPARE(lectura.leidosUltimaVez(), 0);
        QCOMPARE(v.resumen.alumnos.size(), kAlumnos);
    }
    std::printf("MEDIDA clase_sin_cambios_ms %.1f\n", mediana(tiempos));
    std::printf("MEDIDA clase_sin_cambios_cpu_ms %.1f\n", mediana(cpu));
}

// The teacher picks other days or one quiz: the summary made again from the answers
// read, on the window's thread. Three filters in turn: a month, one quiz, and back to all.
void BenchResultados::otroFiltro()
{
    LectorDeCarpeta lector;
    const Clase clase = lector.leer(carpeta_);
    const QList<FiltroDeClase> filtros {
            {QDate(2026, 4, 1), QDate(2026, 4, 30), 0}, {{}, {}, cuestionariosDe(clase).value(5).first}, {}};
    QList<double> tiempos, cpu;
    int vez = 0;
    QBENCHMARK
    {
        QElapsedTimer reloj;
        reloj.start();
        const double cpu0 = cpuMs();
        const ResumenDeClase r = resumir(clase, filtros[vez++ % filtros.size()]);
        tiempos << reloj.nsecsElapsed() / 1e6;
        cpu << cpuMs() - cpu0;
        QCOMPARE(r.alumnos.size(), kAlumnos);
    }
    std::printf("MEDIDA clase_filtro_ms %.1f\n", mediana(tiempos));
    std::printf("MEDIDA clase_filtro_cpu_ms %.1f\n", mediana(cpu));
}

// 100 MB planted in the folder beside the class: 25 files just under the size left
// unread, every line's texts new (half of them with a pupil and quiz of their own on each
// line). Read within its bounds: the memory the reading and its summary add at the peak.
void BenchResultados::carpetaHostil()
{
    QTemporaryDir dir;
    const QByteArray cabecera = resultados::comienzo();
    qint64 total = 0;
    for (int a = 0; total < 100 * 1000 * 1000; ++a) {
        QByteArray datos = cabecera;
        for (int i = 0; datos.size() < 4000 * 1000; ++i) {
            const QByteArray u = QByteArray::number(a) + '-' + QByteArray::number(i);
            const QByteArray p = a % 2 ? u : QByteArray::number(a);
            datos += "\"2026-12-12T10:00:00-03:00\";\"s\";\"Al" + p + "\";\"pc\";\"respuesta\";\"Lista\";;\"T" + p
                    + "\";\"h" + p + "\";\"[\"\"t" + u + "\"\"]\";\"{}\";\"d" + u + "\";\"incorrecta\";0;1\r\n";
        }
        QFile f(dir.filePath(QStringLiteral("z%1.csv").arg(a, 3, 10, QChar(u'0'))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(datos), datos.size());
        total += datos.size();
    }
    // And a file of 1 MB of doubled quotes on one line.
    {
        QFile f(dir.filePath(QStringLiteral("comillas.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray campo = "\"a\"\"b\";";
        f.write(cabecera + campo.repeated(1024 * 1024 / campo.size()) + "\r\n");
    }
    const qint64 antes = memoriaKib("VmRSS");
    reiniciarPico();
    QElapsedTimer reloj;
    reloj.start();
    qsizetype omitidos = 0;
    {
        LecturaDeClase lectura;
        const VistaDeClase v = lectura.leer(dir.path(), {});
        omitidos = v.clase.omitidos.size();
        QVERIFY(!v.resumen.filas.isEmpty());
    }
    const double ms = reloj.nsecsElapsed() / 1e6;
    std::printf("MEDIDA hostil_ms %.1f\n", ms);
    std::printf("MEDIDA hostil_memoria_mib %.1f\n", (memoriaKib("VmHWM") - antes) / 1024.0);
    std::printf("MEDIDA hostil_omitidos %lld\n", qint64(omitidos));

    // The quoted fields alone: read in linear time.
    QTemporaryDir solo;
    QVERIFY(QFile::copy(dir.filePath(QStringLiteral("comillas.csv")), solo.filePath(QStringLiteral("comillas.csv"))));
    reloj.restart();
    LectorDeCarpeta lector;
    lector.leer(solo.path());
    std::printf("MEDIDA comillas_1mb_ms %.1f\n", reloj.nsecsElapsed() / 1e6);
}

// Tick a term, tick a definition, "Siguiente", the term's mark put back: the core's
// round, without and with a session being written to disk.
void BenchResultados::ronda(bool registrar)
{
    QTemporaryDir dir;
    PantallaNula pantalla;
    Juego juego(pantalla);
    Grabadora grabadora(dir.path(), QStringLiteral("Ana"), QStringLiteral("pc1"));
    if (registrar)
        juego.setAnotador(&grabadora);
    juego.cargarCuestionario(kMatematica1);
    Tablero &t = *juego.tablero(kMatematica1);
    QList<double> tiempos;
    QBENCHMARK
    {
        QElapsedTimer reloj;
        reloj.start();
        t.terminos()[0].clic();
        t.definiciones()[7].clic();
        juego.siguiente();
        t.terminos()[0].setMarca(Marca::Nuevo);
        tiempos << reloj.nsecsElapsed() / 1e6;
    }
    QCOMPARE(grabadora.pendientes(), 0);
    if (!registrar) {
        rondaSin_ = mediana(tiempos);
        return;
    }
    QVERIFY(QFileInfo(grabadora.archivo()).size() > 0);
    std::printf("MEDIDA ronda_sin_registro_ms %.4f\n", rondaSin_);
    std::printf("MEDIDA ronda_con_registro_ms %.4f\n", mediana(tiempos));
    std::printf("MEDIDA registro_extra_ms %.4f\n", mediana(tiempos) - rondaSin_);
}

void BenchResultados::rondaSinRegistro() { ronda(false); }
void BenchResultados::rondaConRegistro() { ronda(true); }

void BenchResultados::cleanupTestCase() { temporal_.reset(); }

QTEST_GUILESS_MAIN(BenchResultados)
#include "bench_resultados.moc"
