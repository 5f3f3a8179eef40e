// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Learning from mistakes through the windows: the right pair marked on the board while a
// miss is shown, and heard by a screen reader; the answered terms marked after
// "Siguiente"; "Tablero terminado" beside a finished board; "Repasar lo fallado" in the
// menu; the setting that turns the right pair off. The game's rules and the specified
// windows stay as they are. (Also run right to left at one and a half times the scale.)

#include "core/board/DatosDeTablero.h"
#include "core/content/Unidades.h"
#include "core/files/Tableros.h"
#include "support/Archivos.h"
#include "support/Cuestionarios.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Aprendizaje.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/quiz/VentanaTableroTerminado.h"
#include "ui/score/VentanaMarcador.h"

#include <QAccessible>
#include <QCommandLinkButton>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

QString descripcion(QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description); }

const char *const kAnibal = "General y político cartaginés,cuya marcha sobre Roma desde Hispania a través de los "
                            "Alpes entre el 218 y el 217 a.C. sigue siendo una de las hazañas más grandiosas de "
                            "la historia militar";
const char *const kAtila = "Rey de los hunos, conocido en Occidente como el 'azote de Dios', llamado Etzel por los "
                           "alemanes y Ethele por los húngaros";
const char *const kEmir = "Emir y fundador del califato de Córdoba";

using Senal = CasillaVista::Senal;

} // namespace

class TstAprendizajeVentanas : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void parejaCorrectaTrasUnFallo_data();
    void parejaCorrectaTrasUnFallo();
    void marcasPintadas();
    void terminosRespondidos_data();
    void terminosRespondidos();
    void tableroTerminado();
    void tableroTerminadoSinFallos();
    void siguienteTableroDeLaLista();
    void repasarLoFallado();
    void ajusteDeLaEscuela();

private:
    VentanaCuestionario *ventana(int k) const { return esc().ventanaCuestionario(k); }
    CasillaVista *caja(int k, const QString &titulo) const
    {
        for (const auto *col : {&ventana(k)->terminos(), &ventana(k)->definiciones()})
            for (CasillaVista *c : *col)
                if (c->text() == titulo)
                    return c;
        return nullptr;
    }
    // The player's clicks, anywhere in the box.
    void clic(int k, const QString &titulo)
    {
        CasillaVista *c = caja(k, titulo);
        QVERIFY2(c, qPrintable(titulo));
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, c->height() / 2));
    }
    void responder(int k, const QStringList &terminos, const QString &definicion)
    {
        for (const QString &t : terminos)
            clic(k, t);
        clic(k, definicion);
    }
    void siguiente()
    {
        QVERIFY(esc().ventanaPuntaje());
        QTest::mouseClick(esc().ventanaPuntaje()->boton(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!esc().ventanaPuntaje());
    }
    // Every term of quiz k answered; the rows in fallar with a definition not their own.
    void jugarTodo(int k, const QList<int> &fallar)
    {
        Tablero &t = *esc().juego().tablero(k);
        const int n = int(t.terminos().size());
        for (int fila = 1; fila <= n; ++fila) {
            int d = 1;
            while (!t.acepta(d - 1, fila))
                ++d;
            if (fallar.contains(fila))
                d = d % int(t.definiciones().size()) + 1;
            QTest::mouseClick(ventana(k)->terminos()[size_t(fila - 1)], Qt::LeftButton, {}, QPoint(4, 4));
            QTest::mouseClick(ventana(k)->definiciones()[size_t(d - 1)], Qt::LeftButton, {}, QPoint(4, 4));
            siguiente();
        }
    }
    QAction *accion(const char *nombre) const { return marco_->findChild<QAction *>(s(nombre)); }
    // The settings in files of the test's own.
    void ajustesPropios(const QByteArray &escuela = {})
    {
        const QString sistema = conf_.filePath(s("escuela/tavirindo/tavirindo.conf"));
        QFile::remove(sistema);
        if (!escuela.isEmpty())
            QVERIFY(escribir(sistema, escuela));
        marco_->aprendizaje().setArchivosDeAjustes(usuario(), {sistema});
    }
    QString usuario() const { return conf_.filePath(s("usuario/tavirindo/tavirindo.conf")); }

    QTemporaryDir conf_;
};

void TstAprendizajeVentanas::initTestCase() { instalarSustitutosDeFuentes(); }

void TstAprendizajeVentanas::init()
{
    QFile::remove(usuario());
    QVERIFY(abrirMarco());
    ajustesPropios();
}

void TstAprendizajeVentanas::cleanup() { marco_.reset(); }

// While "¡Incorrecto!" is shown, each definition that takes a ticked term is framed with
// a check mark and heard as "pareja correcta", the chosen one crossed; the feedback
// window says the right pairs. "Siguiente" takes it all away with the ticks. With the
// option off, and after a right answer, nothing of it.
void TstAprendizajeVentanas::parejaCorrectaTrasUnFallo_data()
{
    QTest::addColumn<bool>("mostrar");
    QTest::addColumn<bool>("sinPareja"); // a list's board whose "Luna" no definition takes
    QTest::addColumn<QStringList>("terminos");
    QTest::addColumn<QString>("definicion");
    QTest::addColumn<QStringList>("correctas"); // definitions framed
    QTest::addColumn<QString>("elegida"); // the definition crossed; empty when none
    QTest::addColumn<QString>("dicho"); // the feedback window's description

    QTest::newRow("un término") << true << false << QStringList {s("Aníbal")} << s(kEmir) << QStringList {s(kAnibal)}
                                << s(kEmir) << u"Era: «Aníbal» → «"_qs + s(kAnibal) + u"»";
    QTest::newRow("dos términos juntos") << true << false << QStringList {s("Aníbal"), s("Atila")} << s(kAnibal)
                                         << QStringList {s(kAnibal), s(kAtila)} << QString()
                                         << u"Era: «Aníbal» → «"_qs + s(kAnibal) + u"»; «Atila» → «" + s(kAtila) + u"»";
    QTest::newRow("un término sin pareja") << true << true << QStringList {s("Luna")} << s("Estrella") << QStringList {}
                                           << s("Estrella") << s("«Luna» no tiene pareja en este tablero");
    QTest::newRow("la opción apagada") << false << false << QStringList {s("Aníbal")} << s(kEmir) << QStringList {}
                                       << QString() << QString();
    QTest::newRow("una respuesta correcta")
            << true << false << QStringList {s("Atila")} << s(kAtila) << QStringList {} << QString() << QString();
}

void TstAprendizajeVentanas::parejaCorrectaTrasUnFallo()
{
    QFETCH(bool, mostrar);
    QFETCH(bool, sinPareja);
    QFETCH(QStringList, terminos);
    QFETCH(QString, definicion);
    QFETCH(QStringList, correctas);
    QFETCH(QString, elegida);
    QFETCH(QString, dicho);

    QAction *opcion = accion("mnuFormatoMostrar_la_respuesta_correcta");
    QVERIFY(opcion && opcion->isCheckable() && opcion->isChecked() && opcion->isEnabled());
    if (!mostrar)
        opcion->trigger();
    QCOMPARE(esc().mostrarRespuesta(), mostrar);

    int k = kHistoria1;
    if (sinPareja) {
        Juego &j = esc().juego();
        k = j.agregarTablero({s("Astros"), {s("Sol"), s("Luna")}, {s("Estrella")}, {FilasAceptadas {0}}});
        j.cargarCuestionario(k);
    } else {
        QVERIFY(abrir(k));
    }
    const QRect lugar = ventana(k)->geometry();
    responder(k, terminos, definicion);
    VentanaMarcador *p = esc().ventanaPuntaje();
    QVERIFY(p);
    QCOMPARE(descripcion(p), dicho);
    QCOMPARE(p->geometry(), QRect(px(3500), px(2000), px(4770), px(3555))); // as specified
    for (CasillaVista *d : ventana(k)->definiciones()) {
        const Senal esperada = correctas.contains(d->text()) ? Senal::ParejaCorrecta
                : d->text() == elegida                       ? Senal::EleccionIncorrecta
                                                             : Senal::Ninguna;
        QCOMPARE(d->senal(), esperada);
        QCOMPARE(descripcion(d), esperada == Senal::ParejaCorrecta ? s("pareja correcta") : QString());
        QVERIFY(!d->isEnabled()); // the board stays locked
    }
    siguiente();
    for (CasillaVista *d : ventana(k)->definiciones()) {
        QCOMPARE(d->senal(), Senal::Ninguna);
        QCOMPARE(descripcion(d), QString());
        QVERIFY(!d->isChecked() && d->isEnabled());
    }
    QCOMPARE(ventana(k)->geometry(), lugar);
    QVERIFY(mensajero_.textos.isEmpty());
}

// The marks are drawn: the frame in the style's selection colour round the box, over the
// board's own colour, and a mark that changes the box's picture; in the active colours
// although the locked board is disabled.
void TstAprendizajeVentanas::marcasPintadas()
{
    QVERIFY(abrir(kHistoria1));
    CasillaVista *correcta = caja(kHistoria1, s(kAnibal));
    CasillaVista *elegida = caja(kHistoria1, s(kEmir));
    const QImage antes = correcta->grab().toImage();
    const QImage antesElegida = elegida->grab().toImage();
    responder(kHistoria1, {s("Aníbal")}, s(kEmir));
    const QImage marcada = correcta->grab().toImage();
    const QColor seleccion = correcta->palette().color(QPalette::Active, QPalette::Highlight);
    const QPoint esquina(1, marcada.height() / 2);
    QCOMPARE(QColor(marcada.pixel(marcada.width() - 2, marcada.height() / 2)), seleccion);
    QCOMPARE(QColor(marcada.pixel(esquina)), seleccion);
    QVERIFY(QColor(antes.pixel(esquina)) != seleccion);
    // Beside the frame, a check mark in the selection colour somewhere inside.
    int dentro = 0;
    for (int y = 4; y < marcada.height() - 4; ++y)
        for (int x = 4; x < marcada.width() - 4; ++x)
            dentro += QColor(marcada.pixel(x, y)) == seleccion;
    QVERIFY(dentro > 20);
    // The chosen one: unframed, with a cross that changes its picture beyond the tick.
    const QImage cruzada = elegida->grab().toImage();
    QVERIFY(QColor(cruzada.pixel(1, cruzada.height() / 2)) != seleccion);
    siguiente();
    QCOMPARE(correcta->grab().toImage(), antes);
    QCOMPARE(elegida->grab().toImage(), antesElegida);
    QVERIFY(cruzada != antesElegida);
}

// After "Siguiente" a used term keeps its specified state (clear, enabled, refused when
// ticked again) and shows how its answer went; a term used without an answer of its own
// shows nothing.
void TstAprendizajeVentanas::terminosRespondidos_data()
{
    QTest::addColumn<QStringList>("terminos");
    QTest::addColumn<QString>("definicion");
    QTest::addColumn<QString>("dicho");

    QTest::newRow("correcto") << QStringList {s("Atila")} << s(kAtila) << s("respondido: correcto");
    QTest::newRow("incorrecto") << QStringList {s("Atila")} << s(kAnibal) << s("respondido: incorrecto");
    QTest::newRow("dos juntos") << QStringList {s("Atila"), s("Aníbal")} << s(kAtila) << s("respondido: incorrecto");
}

void TstAprendizajeVentanas::terminosRespondidos()
{
    QFETCH(QStringList, terminos);
    QFETCH(QString, definicion);
    QFETCH(QString, dicho);

    QVERIFY(abrir(kHistoria1));
    const QImage antes = caja(kHistoria1, terminos.constFirst())->grab().toImage();
    responder(kHistoria1, terminos, definicion);
    for (const QString &t : terminos)
        QCOMPARE(descripcion(caja(kHistoria1, t)), QString()); // not before "Siguiente"
    siguiente();
    for (const QString &t : terminos) {
        CasillaVista *c = caja(kHistoria1, t);
        QCOMPARE(descripcion(c), dicho);
        QVERIFY(!c->isChecked() && c->isEnabled());
        QVERIFY(c->casilla()->usada());
    }
    QVERIFY(caja(kHistoria1, terminos.constFirst())->grab().toImage() != antes);
    QCOMPARE(descripcion(caja(kHistoria1, s("Atahualpa"))), QString());
    clic(kHistoria1, terminos.constFirst());
    QCOMPARE(mensajero_.textos, QStringList {s("Esta pregunta no se puede volver a realizar")});
    QCOMPARE(descripcion(caja(kHistoria1, terminos.constFirst())), dicho);

    // A term picked on the active board while the answer is given on another is used
    // without an answer: no mark.
    QVERIFY(abrir(kHistoria2));
    clic(kHistoria2, ventana(kHistoria2)->terminos()[0]->text());
    responder(kHistoria1, {s("Atahualpa")}, s(kAtila));
    siguiente();
    QVERIFY(ventana(kHistoria2)->terminos()[0]->casilla()->usada());
    QCOMPARE(descripcion(ventana(kHistoria2)->terminos()[0]), QString());
}

// The last term used: "Tablero terminado" opens beside the quiz, a child window that is
// not modal, with the count, the missed pairs and their right definitions, and the review;
// the quiz window stays as it was, and no message box comes up.
void TstAprendizajeVentanas::tableroTerminado()
{
    VentanaCuestionario *q = abrir(kHistoria1);
    QVERIFY(q);
    const QRect lugar = q->geometry();
    jugarTodo(kHistoria1, {6, 9}); // Aníbal and Atila missed
    QTRY_VERIFY(marco_->aprendizaje().ventanaTerminado());
    VentanaTableroTerminado *v = marco_->aprendizaje().ventanaTerminado();
    QCOMPARE(v->windowTitle(), s("Tablero terminado"));
    QVERIFY(marco_->area()->subWindowList().contains(v));
    QVERIFY(!QApplication::activeModalWidget());
    // The quiz keeps the front and the keyboard.
    QCOMPARE(marco_->area()->activeSubWindow(), q);
    QVERIFY(QApplication::focusWidget() && q->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(v->etiquetaCuenta()->text(), s("8 de 10 correctas"));
    QCOMPARE(v->etiquetaFallado()->text(), u"«Aníbal» → «"_qs + s(kAnibal) + u"»\n«Atila» → «" + s(kAtila) + u"»");
    QCOMPARE(v->etiquetaFallado()->textFormat(), Qt::PlainText);
    QVERIFY(v->botonRepasar() && v->botonRepasar()->isEnabled());
    QVERIFY(!v->botonSiguiente()); // a quiz of one board
    QCOMPARE(q->geometry(), lugar);
    QVERIFY(q->isVisible());
    QVERIFY(mensajero_.textos.isEmpty());
    // Beside the quiz window, where the frame has room for it.
    const int espacio = marco_->area()->viewport()->width();
    if (lugar.right() + px(120) + v->width() < espacio)
        QVERIFY(!v->geometry().intersects(lugar));
    QVERIFY(v->geometry().bottom() <= std::max(lugar.bottom(), marco_->area()->viewport()->height()));
    // Told once: a used term ticked again is refused as ever, and nothing opens again.
    QPointer<VentanaTableroTerminado> primera = v;
    v->close();
    QTRY_VERIFY(!primera);
    clic(kHistoria1, s("Atila"));
    QCOMPARE(mensajero_.textos, QStringList {s("Esta pregunta no se puede volver a realizar")});
    QTest::qWait(20);
    QVERIFY(!marco_->aprendizaje().ventanaTerminado());

    // Its review button opens the review, as the menu does, and the window goes.
    esc().juego().resetearContador(); // a fresh period: Historia 1 once more
    mensajero_.textos.clear();
    QVERIFY(abrir(kHistoria1));
    jugarTodo(kHistoria1, {1});
    QTRY_VERIFY(marco_->aprendizaje().ventanaTerminado());
    v = marco_->aprendizaje().ventanaTerminado();
    QCOMPARE(v->etiquetaCuenta()->text(), s("9 de 10 correctas"));
    QTest::mouseClick(v->botonRepasar(), Qt::LeftButton);
    QTRY_VERIFY(!marco_->aprendizaje().ventanaTerminado());
    const int r = marco_->aprendizaje().repaso().tableros().constFirst();
    QCOMPARE(esc().juego().activo(), r);
    QCOMPARE(ventana(r)->windowTitle(), s("Repaso: lo fallado"));
    QCOMPARE(esc().juego().datos(r).terminos, QStringList {s("Abd al-Rahman I")});
}

// Nothing missed: the count, no review; with the option off the misses are named
// without their pairs.
void TstAprendizajeVentanas::tableroTerminadoSinFallos()
{
    QVERIFY(abrir(kHistoria2));
    jugarTodo(kHistoria2, {});
    QTRY_VERIFY(marco_->aprendizaje().ventanaTerminado());
    VentanaTableroTerminado *v = marco_->aprendizaje().ventanaTerminado();
    QCOMPARE(v->etiquetaCuenta()->text(), s("10 de 10 correctas"));
    QVERIFY(!v->etiquetaFallado());
    QVERIFY(!v->botonRepasar());

    accion("mnuFormatoMostrar_la_respuesta_correcta")->trigger();
    QVERIFY(abrir(kHistoria1));
    jugarTodo(kHistoria1, {6});
    QTRY_VERIFY(marco_->aprendizaje().ventanaTerminado() && marco_->aprendizaje().ventanaTerminado() != v);
    v = marco_->aprendizaje().ventanaTerminado();
    QCOMPARE(v->etiquetaFallado()->text(), s("«Aníbal»"));
}

// A list of several boards: the finished board's window names the next one, as a command
// that opens it through the guard.
void TstAprendizajeVentanas::siguienteTableroDeLaLista()
{
    QVERIFY(abrir(kHistoria1));
    jugarTodo(kHistoria1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QVERIFY(abrir(kHistoria2));
    jugarTodo(kHistoria2, {1, 2});
    QTRY_VERIFY(marco_->aprendizaje().ventanaTerminado());
    QPointer<VentanaTableroTerminado> anterior = marco_->aprendizaje().ventanaTerminado();
    accion("mnuCuestionariosRepasar_lo_fallado")->trigger();
    const QList<int> repaso = marco_->aprendizaje().repaso().tableros();
    QCOMPARE(repaso.size(), 2);
    QCOMPARE(ventana(repaso[0])->windowTitle(), s("Repaso: lo fallado (1 de 2)"));
    jugarTodo(repaso[0], {});
    QTRY_VERIFY(marco_->aprendizaje().ventanaTerminado() && !anterior); // in the last one's place
    VentanaTableroTerminado *v = marco_->aprendizaje().ventanaTerminado();
    QCOMPARE(v->etiquetaCuenta()->text(), s("6 de 6 correctas"));
    QVERIFY(v->botonSiguiente());
    QCOMPARE(v->botonSiguiente()->text(), s("Repaso: lo fallado (2 de 2)"));
    QTest::mouseClick(v->botonSiguiente(), Qt::LeftButton);
    QTRY_VERIFY(ventana(repaso[1]));
    QCOMPARE(esc().juego().activo(), repaso[1]);
    QTRY_VERIFY(!marco_->aprendizaje().ventanaTerminado());
    // The last board has no next one.
    jugarTodo(repaso[1], {1});
    QTRY_VERIFY(marco_->aprendizaje().ventanaTerminado());
    QVERIFY(!marco_->aprendizaje().ventanaTerminado()->botonSiguiente());
    QCOMPARE(marco_->aprendizaje().ventanaTerminado()->etiquetaCuenta()->text(), s("5 de 6 correctas"));
}

// "Cuestionarios → Repasar lo fallado" (Ctrl+R): disabled while nothing is missed; one
// window of every miss; chosen again, a fresh review in the same window's place; the
// counter reset disables it.
void TstAprendizajeVentanas::repasarLoFallado()
{
    QAction *a = accion("mnuCuestionariosRepasar_lo_fallado");
    QVERIFY(a);
    QCOMPARE(a->text(), s("Repasar &lo fallado"));
    QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QVERIFY(!a->isEnabled());
    QVERIFY(abrir(kHistoria1));
    responder(kHistoria1, {s("Aníbal")}, s(kEmir));
    QVERIFY(a->isEnabled());
    siguiente();
    responder(kHistoria1, {s("Atila")}, s(kAtila));
    siguiente();
    QTest::keyClick(marco_.get(), Qt::Key_R, Qt::ControlModifier);
    const int r = marco_->aprendizaje().repaso().tableros().value(0);
    QVERIFY(r && ventana(r));
    QCOMPARE(ventana(r)->windowTitle(), s("Repaso: lo fallado"));
    QCOMPARE(marco_->area()->activeSubWindow(), ventana(r));
    QCOMPARE(ventana(r)->geometry(), QRect(px(2200), 0, px(7425), px(9000)));
    QCOMPARE(ventana(r)->terminos().size(), size_t(1));
    QVERIFY(ventana(kHistoria1)); // the quiz stays open

    // Answered right in the review: it leaves, and the review is empty.
    responder(r, {s("Aníbal")}, s(kAnibal));
    siguiente();
    QVERIFY(!a->isEnabled());
    QCOMPARE(esc().juego().puntaje().correctas, 2);
    QCOMPARE(esc().juego().puntaje().respondidas, 3);

    // New misses; chosen again, one review window, in the place of the last.
    QVERIFY(abrir(kHistoria2));
    jugarTodo(kHistoria2, {3, 4});
    a->trigger();
    int ventanas = 0;
    for (QMdiSubWindow *w : marco_->area()->subWindowList())
        ventanas += w->windowTitle().startsWith(s("Repaso"));
    QTRY_COMPARE(ventanas, 1);
    QCOMPARE(marco_->aprendizaje().repaso().tableros(), QList<int> {r});
    QCOMPARE(ventana(r)->terminos().size(), size_t(2));

    esc().juego().resetearContador();
    QVERIFY(!a->isEnabled());
    QVERIFY(!ventana(r));
}

// The option is kept in the user's file; set by the school's, it shows the school's
// choice and cannot be changed.
void TstAprendizajeVentanas::ajusteDeLaEscuela()
{
    QAction *opcion = accion("mnuFormatoMostrar_la_respuesta_correcta");
    opcion->trigger();
    QVERIFY(!opcion->isChecked());
    QCOMPARE(QSettings(usuario(), QSettings::IniFormat).value(s("aprendizaje/mostrarRespuesta")).toBool(), false);
    QVERIFY(abrirMarco());
    ajustesPropios();
    opcion = accion("mnuFormatoMostrar_la_respuesta_correcta");
    QVERIFY(!opcion->isChecked());
    QVERIFY(!esc().mostrarRespuesta());

    ajustesPropios("[aprendizaje]\nmostrarRespuesta=true\n");
    QVERIFY(opcion->isChecked());
    QVERIFY(!opcion->isEnabled());
    QVERIFY(esc().mostrarRespuesta());
}

QTEST_MAIN(TstAprendizajeVentanas)
#include "tst_aprendizaje_ventanas.moc"
