// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of the day and "Mi progreso" through the frame, over progress files written
// here as earlier sessions would have left them.

#include "core/board/DatosDeTablero.h"
#include "core/game/Juego.h"
#include "core/learning/Historial.h"
#include "core/results/Cuenta.h"
#include "core/results/Formato.h"
#include "support/MarcoDePrueba.h"
#include "support/PantallaGrabadora.h"
#include "ui/base/Plataforma.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/results/Registro.h"
#include "ui/learning/ModeloDeProgreso.h"
#include "ui/learning/Repasos.h"
#include "ui/learning/VentanaProgreso.h"
#include "ui/frame/Aprendizaje.h"
#include "ui/score/VentanaMarcador.h"

#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace tavirindo;
using namespace tavirindo::prueba;
using namespace tavirindo::aprendizaje;

namespace {

struct ParDelCatalogo
{
    int k;
    QString termino;
    QString definicion;
};

// The pairs of built-in quiz k: each term with the definition that accepts it.
QList<ParDelCatalogo> paresDe(int k)
{
    const DatosDeTablero d = datosDe(k);
    QList<ParDelCatalogo> pares;
    for (int t = 0; t < d.terminos.size(); ++t)
        for (int j = 0; j < d.acepta.size(); ++j)
            if (d.acepta.at(j).contains(t)) {
                pares.append({k, d.terminos.at(t), d.definiciones.at(j)});
                break;
            }
    return pares;
}

// One earlier session: for each pair, an answer days ago (local time, 10:00).
struct Linea
{
    ParDelCatalogo par;
    int haceDias;
    bool correcta;
};

bool escribirSesion(const QString &carpeta, const QString &alumno, const QList<Linea> &lineas)
{
    QDir().mkpath(carpeta);
    QFile f(QDir(carpeta).filePath(QStringLiteral("sesion-%1-%2.csv").arg(alumno).arg(lineas.size())));
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    QByteArray bytes = resultados::comienzo();
    const auto campos = [&](const QDateTime &t, const QString &evento) {
        return QStringList {resultados::fecha(t), QStringLiteral("s1"), alumno, QStringLiteral("aula"), evento};
    };
    const QDateTime primera = QDateTime(QDate::currentDate().addDays(-30), QTime(10, 0));
    bytes += resultados::linea(campos(primera, QStringLiteral("inicio")) + QStringList(10));
    for (const Linea &l : lineas) {
        const QDateTime t(QDate::currentDate().addDays(-l.haceDias), QTime(10, 0));
        bytes += resultados::linea(campos(t, QStringLiteral("respuesta"))
                                   << identidadDe(l.par.k, datosDe(l.par.k)).categoria
                                   << QString::number(identidadDe(l.par.k, datosDe(l.par.k)).numero)
                                   << datosDe(l.par.k).titulo
                                   << QString() << resultados::campoDeTerminos({l.par.termino})
                                   << resultados::campoDeEsperadas({{l.par.definicion}}, 0) << l.par.definicion
                                   << (l.correcta ? QStringLiteral("correcta") : QStringLiteral("incorrecta"))
                                   << QStringLiteral("0") << QStringLiteral("0"));
    }
    return f.write(bytes) == bytes.size();
}

// The key of built-in quiz k's pairs.
QString claveDe(int k)
{
    const IdentidadDeCuestionario q = identidadDe(k, datosDe(k));
    return ListaDelPar {q.categoria, q.numero, q.titulo, {}}.clave();
}

QStringList archivosDe(const QString &carpeta)
{
    QStringList nombres;
    QDirIterator it(carpeta, {QStringLiteral("*.csv")}, QDir::Files);
    while (it.hasNext())
        nombres << QFileInfo(it.next()).fileName();
    nombres.sort();
    return nombres;
}

} // namespace

class TestRepaso : public QObject, private MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void nadaPendiente();
    void repasoDelDia();
    void miProgreso();
    void borrarMiProgreso();
    void respuestasDuranteLaLectura();
    void alumnoDeQuienJuega();
    void repasoDeLoFalladoCuentaParaSuCuestionario();

private:
    Juego &juego() const { return esc().juego(); }
    QAction *accion(const char *nombre) const { return marco_->findChild<QAction *>(QString::fromUtf8(nombre)); }
    QString carpeta() const { return carpetaDeProgreso(); }
    // The frame, once it has read the pupil's boxes.
    [[nodiscard]] bool abrirYLeer()
    {
        if (!abrirMarco())
            return false;
        return QTest::qWaitFor([this] { return marco_->repasos().conocido(); });
    }
    // Answers the term with the definition that accepts it (or any other, when mal) in
    // quiz window k, and closes the feedback.
    void responder(int k, const QString &termino, bool mal);
    // Twelve pairs missed, the first six three days ago, the rest two; one pair right
    // yesterday (box 2, not due).
    void escribirHistoria();

    std::unique_ptr<QTemporaryDir> tmp_;
    QList<ParDelCatalogo> fallados_;
};

void TestRepaso::initTestCase() { instalarSustitutosDeFuentes(); }

void TestRepaso::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    qputenv("XDG_DATA_HOME", tmp_->filePath(QStringLiteral("datos")).toUtf8());
    qputenv("XDG_DATA_DIRS", tmp_->filePath(QStringLiteral("compartidos")).toUtf8());
    // No class results: the pupil is the account.
    qputenv("XDG_CONFIG_HOME", tmp_->filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", tmp_->filePath(QStringLiteral("config-sistema")).toUtf8());
}

void TestRepaso::cleanup()
{
    marco_.reset();
    tmp_.reset();
}

void TestRepaso::escribirHistoria()
{
    const QList<ParDelCatalogo> h1 = paresDe(1), h2 = paresDe(2);
    QVERIFY(h1.size() >= 7 && h2.size() >= 6);
    fallados_ = h2.mid(0, 6) + h1.mid(0, 6);
    QList<Linea> lineas;
    for (int i = 0; i < fallados_.size(); ++i)
        lineas.append({fallados_.at(i), i < 6 ? 3 : 2, false});
    lineas.append({h1.at(6), 1, true});
    QVERIFY(escribirSesion(carpeta(), nombreDeLaCuenta(), lineas));
}

void TestRepaso::responder(int k, const QString &termino, bool mal)
{
    VentanaCuestionario *v = esc().ventanaCuestionario(k);
    QVERIFY(v);
    const DatosDeTablero d = juego().datos(k);
    const int fila = int(d.terminos.indexOf(termino)) + 1;
    QVERIFY(fila > 0);
    QString buscada;
    for (int j = 0; j < d.acepta.size(); ++j)
        if (d.acepta.at(j).contains(fila - 1) != mal) {
            buscada = d.definiciones.at(j);
            break;
        }
    CasillaVista *t = nullptr, *def = nullptr;
    for (CasillaVista *c : v->terminos())
        if (c->text() == termino)
            t = c;
    for (CasillaVista *c : v->definiciones())
        if (c->text() == buscada)
            def = c;
    QVERIFY(t && def);
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(def, Qt::LeftButton, {}, QPoint(5, 5));
    VentanaMarcador *p = esc().ventanaPuntaje();
    QVERIFY(p);
    QTest::mouseClick(p->boton(), Qt::LeftButton);
    QTRY_VERIFY(!esc().ventanaPuntaje());
}

// Nothing answered yet: the command waits, without a count; the pupil's first miss is
// kept though no class results are recorded.
void TestRepaso::nadaPendiente()
{
    QVERIFY(abrirYLeer());
    QAction *repaso = accion("mnuCuestionariosRepaso_del_día");
    QVERIFY(repaso);
    QCOMPARE(repaso->text(), QStringLiteral("Repaso de&l día"));
    QVERIFY(!repaso->isEnabled());
    // Just after the review of the misses, before the counter's group.
    const QList<QAction *> items = marco_->findChild<QMenu *>(QStringLiteral("mnuCuestionarios"))->actions();
    QCOMPARE(items.value(items.indexOf(repaso) - 1)->objectName(), QStringLiteral("mnuCuestionariosRepasar_lo_fallado"));
    QCOMPARE(items.value(items.indexOf(repaso) + 1)->objectName(), QStringLiteral("mnuCuestionariosSeparador1"));

    QVERIFY(abrir(1));
    const ParDelCatalogo par = paresDe(1).constFirst();
    responder(1, par.termino, true);
    const EstadoDePar *p = marco_->repasos().cajas().par(claveDe(1), par.termino, par.definicion);
    QVERIFY(p);
    QCOMPARE(p->caja, Caja1);
    QCOMPARE(archivosDe(carpeta()).size(), 1);
    // Due tomorrow, not today.
    QVERIFY(!repaso->isEnabled());
    QCOMPARE(marco_->repasos().pendientes(QDate::currentDate().addDays(1)), 1);
}

// The pairs due, the most overdue first, as boards of at most ten; an answer in the
// review counts for the pair's own quiz, and is there after a restart.
void TestRepaso::repasoDelDia()
{
    escribirHistoria();
    QVERIFY(abrirYLeer());
    QAction *repaso = accion("mnuCuestionariosRepaso_del_día");
    QCOMPARE(repaso->text(), QStringLiteral("Repaso de&l día (12)"));
    QVERIFY(repaso->isEnabled());

    repaso->trigger();
    const QList<int> ks = marco_->repasos().tablerosDeRepaso();
    QCOMPARE(ks.size(), 2);
    QCOMPARE(juego().activo(), ks.constFirst());
    VentanaCuestionario *v = esc().ventanaCuestionario(ks.constFirst());
    QVERIFY(v && v->isVisible());
    QCOMPARE(v->windowTitle(), QStringLiteral("Repaso del día (1 de 2)"));
    QCOMPARE(juego().datos(ks.at(1)).titulo, QStringLiteral("Repaso del día (2 de 2)"));
    // The six missed three days ago first.
    QStringList primeros, esperados;
    for (const QString &t : juego().datos(ks.constFirst()).terminos)
        primeros << t;
    for (int i = 0; i < 6; ++i)
        esperados << fallados_.at(i).termino;
    primeros.sort();
    esperados.sort();
    QCOMPARE(primeros, esperados);

    // One right, one missed again: the first goes up to box 2 of its own quiz, the second
    // stays in box 1; neither is due today any more.
    const ParDelCatalogo bien = fallados_.at(0), mal = fallados_.at(1);
    responder(ks.constFirst(), bien.termino, false);
    responder(ks.constFirst(), mal.termino, true);
    QCOMPARE(repaso->text(), QStringLiteral("Repaso de&l día (10)"));
    const QString historia2 = claveDe(2);
    QCOMPARE(marco_->repasos().cajas().par(historia2, bien.termino, bien.definicion)->caja, Caja2);
    QCOMPARE(marco_->repasos().cajas().par(historia2, mal.termino, mal.definicion)->caja, Caja1);

    // Chosen again: what is still due, in place of the boards before; ten fit one board.
    repaso->trigger();
    QCOMPARE(marco_->repasos().tablerosDeRepaso(), QList<int> {ks.constFirst()});
    QCOMPARE(juego().activo(), ks.constFirst());
    QCOMPARE(esc().ventanaCuestionario(ks.constFirst())->windowTitle(), Repasos::kTitulo);
    QCOMPARE(juego().datos(ks.constFirst()).terminos.size(), 10);
    QVERIFY(!juego().datos(ks.constFirst()).terminos.contains(bien.termino));
    QVERIFY(!esc().ventanaCuestionario(ks.at(1)));

    // A new program reads the same.
    QVERIFY(abrirYLeer());
    QCOMPARE(accion("mnuCuestionariosRepaso_del_día")->text(), QStringLiteral("Repaso de&l día (10)"));
    const EstadoDePar *p = marco_->repasos().cajas().par(historia2, bien.termino, bien.definicion);
    QVERIFY(p);
    QCOMPARE(p->caja, Caja2);
    QCOMPARE(p->lista.titulo, datosDe(2).titulo);
    QCOMPARE(p->respuestas, 2);
}

void TestRepaso::miProgreso()
{
    escribirHistoria();
    QVERIFY(abrirYLeer());
    accion("mnuVerMi_progreso")->trigger();
    auto *v = marco_->findChild<VentanaProgreso *>(QStringLiteral("frmProgreso"));
    QVERIFY(v);
    QVERIFY(QTest::qWaitForWindowExposed(v));
    QCOMPARE(v->windowTitle(), QStringLiteral("Mi progreso: %1").arg(nombreDeLaCuenta()));
    ModeloDeProgreso *m = v->modelo();
    QCOMPARE(m->rowCount(), 2);
    // In the order first met: quiz 2's misses were written first.
    QCOMPARE(m->index(0, ModeloDeProgreso::Cuestionario).data().toString(), datosDe(2).titulo);
    const auto celda = [m](int fila, int columna) { return m->index(fila, columna).data(); };
    QCOMPARE(celda(1, ModeloDeProgreso::Vistos).toInt(), 7);
    QCOMPARE(celda(1, ModeloDeProgreso::Caja1).toInt(), 6);
    QCOMPARE(celda(1, ModeloDeProgreso::Caja2).toInt(), 1);
    QCOMPARE(celda(1, ModeloDeProgreso::Aprendidos).toInt(), 0);
    QCOMPARE(celda(1, ModeloDeProgreso::ParaHoy).toInt(), 6);
    // One pair in box 2 of seven: a third of a seventh of the way.
    QCOMPARE(celda(1, ModeloDeProgreso::Avance).toString(), QStringLiteral("4 %"));
    QCOMPARE(m->index(1, ModeloDeProgreso::Caja1).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Caja 1: 6"));
    QCOMPARE(m->index(1, ModeloDeProgreso::Avance).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Avance: 4 %"));
    QVERIFY(v->resumen()->text().contains(QStringLiteral("12 pares para repasar hoy")));
    QVERIFY(v->repaso()->isEnabled());

    // By keyboard: the table takes the focus and its arrows move through it.
    v->tabla()->setFocus();
    v->tabla()->setCurrentIndex(m->index(0, 0));
    QTest::keyClick(v->tabla(), Qt::Key_Down);
    QCOMPARE(v->tabla()->currentIndex().row(), 1);

    // An answer shows at once.
    QVERIFY(abrir(1));
    responder(1, paresDe(1).at(8).termino, false);
    QCOMPARE(celda(1, ModeloDeProgreso::Vistos).toInt(), 8);
    QCOMPARE(celda(1, ModeloDeProgreso::Caja2).toInt(), 2);
    QCOMPARE(v->tabla()->currentIndex().row(), 1);

    // Its button opens the review.
    QTest::mouseClick(v->repaso(), Qt::LeftButton);
    QCOMPARE(marco_->repasos().tablerosDeRepaso().size(), 2);
}

// Asked first; only this pupil's files go.
void TestRepaso::borrarMiProgreso()
{
    escribirHistoria();
    QVERIFY(escribirSesion(carpeta(), QStringLiteral("Otro alumno"), {{paresDe(3).constFirst(), 2, false}}));
    QVERIFY(abrirYLeer());
    QAction *borrar = accion("mnuFormatoBorrar_mi_progreso");
    QVERIFY(borrar);
    QCOMPARE(borrar->text(), QStringLiteral("Borrar mi pro&greso..."));

    // "No": nothing changes.
    borrar->trigger();
    QCOMPARE(mensajero_.preguntas.size(), 1);
    QCOMPARE(mensajero_.preguntas[0].titulo, QStringLiteral("Borrar mi progreso"));
    QVERIFY(mensajero_.preguntas[0].texto.contains(nombreDeLaCuenta()));
    QCOMPARE(archivosDe(carpeta()).size(), 2);
    QCOMPARE(marco_->repasos().pendientes(), 12);

    mensajero_.respuestas.push_back(0); // "Sí"
    borrar->trigger();
    QTRY_VERIFY(marco_->repasos().conocido());
    QCOMPARE(marco_->repasos().pendientes(), 0);
    QVERIFY(marco_->repasos().cajas().isEmpty());
    QVERIFY(!accion("mnuCuestionariosRepaso_del_día")->isEnabled());
    const QStringList quedan = archivosDe(carpeta());
    QCOMPARE(quedan.size(), 1);
    QVERIFY(quedan[0].contains(QStringLiteral("Otro alumno")));
    QVERIFY(mensajero_.textos.isEmpty());

    // The other pupil's boxes are still there.
    marco_->repasos().setAlumno(QStringLiteral("Otro alumno"));
    QTRY_VERIFY(marco_->repasos().conocido());
    QCOMPARE(marco_->repasos().pendientes(), 1);
}

// An answer given before the folder has been read waits for it: counted once, written once.
void TestRepaso::respuestasDuranteLaLectura()
{
    escribirHistoria();
    PantallaGrabadora pantalla;
    Juego juego(pantalla);
    Repasos repasos(juego);
    repasos.setAlumno(nombreDeLaCuenta());
    QVERIFY(!repasos.conocido());
    const ParDelCatalogo par = fallados_.constFirst();
    RespuestaDada r;
    r.cuestionario = identidadDe(2, datosDe(2));
    r.terminos = {par.termino};
    r.esperadas = {par.definicion};
    r.definicion = par.definicion;
    r.veredicto = Veredicto::Correcta;
    repasos.respondida(r);
    QTRY_VERIFY(repasos.conocido());
    const EstadoDePar *p = repasos.cajas().par(claveDe(2), par.termino, par.definicion);
    QVERIFY(p);
    QCOMPARE(p->respuestas, 2);
    QCOMPARE(p->caja, Caja2);
    QCOMPARE(archivosDe(carpeta()).size(), 2);
    LectorDeCarpeta lector;
    QCOMPARE(leerCajas(lector, carpeta(), nombreDeLaCuenta())
                     .par(claveDe(2), par.termino, par.definicion)
                     ->respuestas,
             2);
}

// With the class's results recorded, the pupil is the name given; the progress stays in
// the account's folder, apart from the class's, and follows each new name.
void TestRepaso::alumnoDeQuienJuega()
{
    escribirHistoria(); // the account's own
    QVERIFY(abrirYLeer());
    QCOMPARE(marco_->repasos().alumno(), nombreDeLaCuenta());
    QCOMPARE(marco_->repasos().pendientes(), 12);
    const QString clase = tmp_->filePath(QStringLiteral("clase"));
    QVERIFY(QDir().mkpath(clase));
    marco_->registro().aplicar(clase, false);
    marco_->registro().empezarCon(QStringLiteral("Ana Pérez"));
    QCOMPARE(marco_->repasos().alumno(), QStringLiteral("Ana Pérez"));
    QTRY_VERIFY(marco_->repasos().conocido());
    QCOMPARE(marco_->repasos().pendientes(), 0);
    QVERIFY(!accion("mnuCuestionariosRepaso_del_día")->isEnabled());

    QVERIFY(abrir(1));
    responder(1, paresDe(1).constFirst().termino, true);
    QCOMPARE(marco_->repasos().cajas().pares().size(), 1);
    // The pupil's own file beside the account's; the class's folder has its sessions (the
    // account's, ended by the new name, and Ana's) and nothing of the progress.
    QCOMPARE(archivosDe(carpeta()).size(), 2);
    QCOMPARE(archivosDe(clase).size(), 2);
    LectorDeCarpeta lector;
    QCOMPARE(leerCajas(lector, carpeta(), QStringLiteral("Ana Pérez")).pares().size(), 1);

    // Recording off: the account again, with its own boxes.
    marco_->registro().aplicar(QString(), false);
    QCOMPARE(marco_->repasos().alumno(), nombreDeLaCuenta());
    QTRY_VERIFY(marco_->repasos().conocido());
    QCOMPARE(marco_->repasos().pendientes(), 12);
}

// A pair missed, then answered right in the review of the misses: its box is its own
// quiz's, and no list is made of the review.
void TestRepaso::repasoDeLoFalladoCuentaParaSuCuestionario()
{
    QVERIFY(abrirYLeer());
    const ParDelCatalogo par = paresDe(2).constFirst();
    juego().cargarCuestionario(2);
    responder(2, par.termino, true);
    marco_->aprendizaje().repasarLoFallado();
    const QList<int> ks = marco_->aprendizaje().repaso().tableros();
    QCOMPARE(ks.size(), 1);
    responder(ks.constFirst(), par.termino, false);

    const EstadoDePar *p = marco_->repasos().cajas().par(claveDe(2), par.termino, par.definicion);
    QVERIFY(p);
    QCOMPARE(p->caja, Caja2);
    QCOMPARE(p->respuestas, 2);
    QCOMPARE(marco_->repasos().cajas().pares().size(), 1);
}

QTEST_MAIN(TestRepaso)
#include "tst_repaso.moc"
