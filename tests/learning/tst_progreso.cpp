// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress files: written on the account's own, readable by it alone, and read back
// as the same boxes by a program started anew.

#include "core/learning/Cuaderno.h"
#include "core/learning/Historial.h"
#include "core/results/Formato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavirindo;
using namespace tavirindo::aprendizaje;

namespace {

// Builds a one-term answer in quiz "Historia" 1. The verdict is Correcta only when the chosen
// definition equals the expected one, so Aníbal with "Emperador romano" against "General
// cartaginés" becomes Incorrecta.
RespuestaDada respuesta(const QString &termino, const QString &definicion, const QString &elegida)
{
    RespuestaDada r;
    r.cuestionario = {QStringLiteral("Historia"), 1, QStringLiteral("Personajes de la historia I"), {}};
    r.terminos = {termino};
    r.esperadas = {definicion};
    r.definicion = elegida;
    r.veredicto = definicion == elegida ? Veredicto::Correcta : Veredicto::Incorrecta;
    return r;
}

// Every group and other permission bit. Masking a file's permissions with this gives an empty set
// only when the owner alone has access.
constexpr QFileDevice::Permissions kAjenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

class TestProgreso : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void sobreviveAUnReinicio();
    void sinRespuestasNoDejaArchivo();

private:
    // A new temporary directory for each test. Replacing it in init drops the previous test's
    // directory.
    std::unique_ptr<QTemporaryDir> datos_;
};

void TestProgreso::init()
{
    datos_ = std::make_unique<QTemporaryDir>();
    QVERIFY(datos_->isValid());
    // Points XDG_DATA_HOME at the temporary directory, so carpetaDeProgreso resolves inside it, as
    // the first comparison in sobreviveAUnReinicio checks.
    qputenv("XDG_DATA_HOME", QFile::encodeName(datos_->path()));
}

void TestProgreso::sobreviveAUnReinicio()
{
    const QString carpeta = carpetaDeProgreso();
    QCOMPARE(carpeta, QDir(datos_->path()).filePath(QStringLiteral("tavirindo/progreso")));
    QString archivo;
    {
        Cuaderno ana(carpeta, QStringLiteral("Ana"));
        // The test expects a single entry back for a missed answer with one term.
        QCOMPARE(ana.anotar(respuesta(QStringLiteral("Aníbal"), QStringLiteral("General cartaginés"),
                                      QStringLiteral("Emperador romano")))
                         .size(),
                 1);
        ana.anotar(respuesta(QStringLiteral("Nerón"), QStringLiteral("Emperador romano"),
                             QStringLiteral("Emperador romano")));
        // A second pupil writes to the same folder; reading by pupil name later must keep the two
        // apart.
        Cuaderno luis(carpeta, QStringLiteral("Luis"));
        luis.anotar(respuesta(QStringLiteral("Aníbal"), QStringLiteral("General cartaginés"),
                              QStringLiteral("General cartaginés")));
        // The path is taken inside the block, so both Cuadernos are destroyed before the file and
        // folder are inspected.
        archivo = ana.archivo();
        QVERIFY(!archivo.isEmpty());
    }

    // The account's alone, in the class results' format.
    QCOMPARE(QFile::permissions(archivo) & kAjenos, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(carpeta) & kAjenos, QFileDevice::Permissions());
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith(resultados::comienzo()));
    QVERIFY(bytes.contains("\"Aníbal\""));

    // A new program: a new reader, the same boxes, each pupil's own.
    LectorDeCarpeta lector;
    // A fresh LectorDeCarpeta stands for a restarted program: the boxes come only from the files
    // on disk.
    const Cajas ana = leerCajas(lector, carpeta, QStringLiteral("Ana"));
    QCOMPARE(ana.pares().size(), 2);
    // The key is built with an empty title yet still finds the pair, while the stored title is
    // read back below.
    const QString historia1 = ListaDelPar {QStringLiteral("Historia"), 1, {}, {}}.clave();
    const EstadoDePar *anibal = ana.par(historia1, QStringLiteral("Aníbal"), QStringLiteral("General cartaginés"));
    QVERIFY(anibal);
    // Missed today, so the pair is in box 1: none pending today, one pending tomorrow.
    QCOMPARE(anibal->caja, Caja1);
    QCOMPARE(anibal->lista.titulo, QStringLiteral("Personajes de la historia I"));
    QCOMPARE(anibal->ultima, QDate::currentDate());
    const QDate manana = QDate::currentDate().addDays(1);
    QCOMPARE(cuantosPendientes(ana, QDate::currentDate()), 0);
    QCOMPARE(cuantosPendientes(ana, manana), 1);
    const EstadoDePar *neron = ana.par(historia1, QStringLiteral("Nerón"), QStringLiteral("Emperador romano"));
    QVERIFY(neron);
    // Answered right on the first try, so Nerón starts in box 2.
    QCOMPARE(neron->caja, Caja2);

    LectorDeCarpeta otro;
    const Cajas luis = leerCajas(otro, carpeta, QStringLiteral("Luis"));
    QCOMPARE(luis.pares().size(), 1);
    QCOMPARE(luis.pares().constFirst().caja, Caja2);
    // A pupil with no file reads as empty boxes.
    QVERIFY(leerCajas(otro, carpeta, QStringLiteral("Marta")).isEmpty());
}

void TestProgreso::sinRespuestasNoDejaArchivo()
{
    {
        Cuaderno c(carpetaDeProgreso(), QStringLiteral("Ana"));
        RespuestaDada ninguna = respuesta(QStringLiteral("Aníbal"), QStringLiteral("General cartaginés"), {});
        ninguna.terminos.clear();
        ninguna.esperadas.clear();
        ninguna.veredicto = Veredicto::SinTermino;
        // A SinTermino answer with no terms records nothing.
        QVERIFY(c.anotar(ninguna).isEmpty());
        QVERIFY(c.archivo().isEmpty());
    }
    // Nothing recorded means not even the progress folder is created.
    QVERIFY(!QFileInfo::exists(carpetaDeProgreso()));
}

QTEST_GUILESS_MAIN(TestProgreso)
#include "tst_progreso.moc"
