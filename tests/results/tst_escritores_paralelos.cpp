// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thirty pupils' sessions, each in its own process, writing into one folder at once:
// every answer is there once, in its order, and no file holds another session's lines.
// TAVIRINDO_RESPUESTAS sets the answers of each (make soak: 1,000).

#include "core/results/Formato.h"
#include "core/results/Lector.h"
#include "core/results/Resumen.h"

#include <QtTest>

using namespace tavirindo;

class TstEscritoresParalelos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void treintaALaVez();
};

void TstEscritoresParalelos::treintaALaVez()
{
    constexpr int kProcesos = 30;
    const int n = qEnvironmentVariableIntValue("TAVIRINDO_RESPUESTAS") > 0
            ? qEnvironmentVariableIntValue("TAVIRINDO_RESPUESTAS")
            : 100;
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int p = 0; p < kProcesos; ++p) {
        auto proceso = std::make_unique<QProcess>();
        proceso->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proceso->start(QStringLiteral(TAVIRINDO_ESCRITOR),
                       {dir.path(), QStringLiteral("alumno%1").arg(p, 2, 10, QChar(u'0')), QString::number(n)});
        procesos.push_back(std::move(proceso));
    }
    for (auto &proceso : procesos) {
        QVERIFY(proceso->waitForFinished(-1));
        QCOMPARE(proceso->exitStatus(), QProcess::NormalExit);
        QCOMPARE(proceso->exitCode(), 0);
    }

    // One file per session, each holding only its own session's lines.
    const QFileInfoList archivos = QDir(dir.path()).entryInfoList({QStringLiteral("*.csv")}, QDir::Files);
    QCOMPARE(archivos.size(), kProcesos);
    for (const QFileInfo &info : archivos) {
        QFile f(info.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray datos = f.readAll();
        QVERIFY(datos.startsWith(resultados::comienzo()));
        const char *p = datos.constData() + resultados::comienzo().size();
        const char *fin = datos.constData() + datos.size();
        resultados::Campos c;
        QSet<QByteArray> sesiones, alumnos; // copied: the fields are views
        int lineas = 0;
        while (resultados::leerFila(&p, fin, c)) {
            QCOMPARE(c.size(), qsizetype(resultados::kCampos));
            sesiones << c[resultados::Sesion].toByteArray();
            alumnos << c[resultados::Alumno].toByteArray();
            ++lineas;
        }
        QCOMPARE(p, fin); // no cut line: every session ended
        QCOMPARE(lineas, n + 2); // inicio, the answers, fin
        QCOMPARE(sesiones.size(), 1);
        QCOMPARE(alumnos.size(), 1);
        QVERIFY(info.fileName().contains(QString::fromUtf8(*alumnos.begin())));
    }

    LectorDeCarpeta lector;
    const Clase clase = lector.leer(dir.path());
    QCOMPARE(clase.ilegibles, 0);
    QCOMPARE(int(clase.respuestas.size()), kProcesos * n);
    QHash<QString, int> siguiente; // pupil -> the answer expected next
    for (const RespuestaLeida &r : clase.respuestas) {
        const QString alumno = clase.texto(r.alumno);
        const int i = ++siguiente[alumno];
        const resultados::Marcados m = marcadosDe(clase, r);
        QCOMPARE(m.terminos.size(), 1);
        QCOMPARE(m.terminos[0].termino, QStringLiteral("t%1").arg(i));
        QCOMPARE(m.terminos[0].aceptan, QStringList {QStringLiteral("d%1").arg(i)});
        QCOMPARE(clase.texto(r.definicion), QStringLiteral("d%1; \"%2\"").arg(i).arg(alumno));
    }
    QCOMPARE(siguiente.size(), kProcesos);
    for (int v : std::as_const(siguiente))
        QCOMPARE(v, n);
}

QTEST_GUILESS_MAIN(TstEscritoresParalelos)
#include "tst_escritores_paralelos.moc"
