// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random player of tst_jugador_aleatorio, through the real windows: ticks with the
// mouse (anywhere in a box), the space bar and a screen reader's toggle, on any box of
// any open quiz window, enabled or not; quizzes opened from the menu and from the
// pickers; quiz windows closed with close(); the feedback window's "&Siguiente"
// clicked; the results window shown and closed; the counter reset from the menu.
//
// After every action the game must match the model, and the windows must mirror the
// game: one quiz window per board, each box ticked and enabled as its board's box, the
// menu items enabled as the quiz items, the feedback and results windows showing what
// they were given. Events are processed, and deferred deletes run, at random points,
// so that windows closed inside their own handlers die at any moment; every few
// actions all of them run and no closed window may be left over.
//
// TAVIRINDO_SEMILLA, TAVIRINDO_ACCIONES (20,000 when unset) and TAVIRINDO_TRAZA as in the
// core player.

#include "core/content/Unidades.h"
#include "support/MarcoDePrueba.h"
#include "support/ModeloJuego.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaFondo.h"
#include "ui/pickers/Selectores.h"
#include "ui/pickers/VentanaSelector.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include <QMdiArea>
#include <QtTest>
#include <deque>

using namespace tavirindo;
using namespace tavirindo::prueba;
using namespace Qt::StringLiterals;

namespace {
QString s(const char *t) { return QString::fromUtf8(t); }
} // namespace

class TstJugadorVentanas : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void jugar();

private:
    Juego &juego() const { return marco_->escritorio().juego(); }
    Foto foto() const { return Foto::de(juego(), esc().ventanaPuntaje() != nullptr); }

    void hacer(const Accion &a, Jugador &azar);
    void marcar(CasillaVista *c, Jugador &azar);
    QString revisar(const Accion &a, const Esperado &e, qsizetype mensajesAntes, const int sonidosAntes[2]);
    QString espejo() const;
    QString ordenYFoco() const;
    QString sinRestos() const;
    static void procesar(bool borrados)
    {
        QCoreApplication::processEvents();
        if (borrados)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Retroalimentacion ultimaRetro_; // what the feedback window must show
    bool resultadoAbierto_ = false; // the results window, shown and not closed since
    QString textoResultado_; // what it must show: a snapshot
    QString puntosResultado_;
};

void TstJugadorVentanas::initTestCase()
{
    instalarSustitutosDeFuentes();
    QVERIFY(abrirMarco());
    marco_->findChild<QAction *>(QStringLiteral("mnuFormatoFondoFondosTapiz_1"))->trigger();
}

// A tick as the player gives it: mostly the mouse, anywhere in the box (its whole
// rectangle takes clicks), sometimes the space bar, sometimes a screen reader's toggle.
void TstJugadorVentanas::marcar(CasillaVista *c, Jugador &azar)
{
    const int como = azar.azar(100);
    if (como < 85) {
        const QPoint donde(1 + azar.azar(std::max(1, c->width() - 2)), 1 + azar.azar(std::max(1, c->height() - 2)));
        QTest::mouseClick(c, Qt::LeftButton, {}, donde);
    } else if (como < 95) {
        QTest::keyClick(c, Qt::Key_Space);
    } else if (c->isEnabled()) { // a screen reader offers no action on a disabled box
        c->toggle();
    }
}

void TstJugadorVentanas::hacer(const Accion &a, Jugador &azar)
{
    switch (a.tipo) {
    case Tipo::ClicTermino:
        marcar(esc().ventanaCuestionario(a.k)->terminos()[size_t(a.fila - 1)], azar);
        break;
    case Tipo::ClicDefinicion:
        marcar(esc().ventanaCuestionario(a.k)->definiciones()[size_t(a.fila - 1)], azar);
        break;
    case Tipo::Cargar: { // the quiz's line in its category's picker
        const int categoria = catalogo::cuestionario(a.k).categoria;
        marco_->selectores().mostrarSelector(categoria);
        VentanaSelector *s = marco_->selectores().selector(categoria);
        const auto &ks = s->cuestionarios();
        const size_t i = size_t(std::find(ks.begin(), ks.end(), a.k) - ks.begin());
        QTest::mouseClick(s->etiquetas()[i], Qt::LeftButton, {}, QPoint(3, 3));
        if (azar.probable(300))
            s->close();
        break;
    }
    case Tipo::CargarPorMenu:
        marco_->itemCuestionario(a.k)->trigger();
        break;
    case Tipo::Cerrar:
        esc().ventanaCuestionario(a.k)->close();
        break;
    case Tipo::Siguiente:
        QTest::mouseClick(esc().ventanaPuntaje()->boton(), Qt::LeftButton, {}, QPoint(10, 10));
        break;
    case Tipo::Resultado:
        marco_->findChild<QAction *>(azar.probable(500) ? QStringLiteral("mnuVerResultado")
                                                        : QStringLiteral("tlbStandarBoton3"))
                ->trigger();
        break;
    case Tipo::CerrarResultado:
        if (azar.probable(500))
            QTest::mouseClick(esc().ventanaResultado()->boton(), Qt::LeftButton, {}, QPoint(10, 10));
        else
            esc().ventanaResultado()->close();
        break;
    case Tipo::ResetearContador:
        marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosResetear_Contador"))->trigger();
        break;
    }
}

// The windows mirror the game.
QString TstJugadorVentanas::espejo() const
{
    for (int k = 1; k <= catalogo::total; ++k) {
        const Tablero *t = juego().tablero(k);
        const VentanaCuestionario *v = esc().ventanaCuestionario(k);
        if (bool(t) != bool(v))
            return QStringLiteral("quiz %1: board %2, window %3").arg(k).arg(s(t ? "yes" : "no"), s(v ? "yes" : "no"));
        if (marco_->itemCuestionario(k)->isEnabled() != juego().item(k).habilitado)
            return QStringLiteral("menu item %1 enabled %2, the game says %3")
                    .arg(k)
                    .arg(marco_->itemCuestionario(k)->isEnabled())
                    .arg(juego().item(k).habilitado);
        if (!v)
            continue;
        if (!v->isVisible())
            return QStringLiteral("quiz window %1 hidden").arg(k);
        for (auto [vistas, casillas] :
             {std::pair {&v->terminos(), &t->terminos()}, std::pair {&v->definiciones(), &t->definiciones()}}) {
            if (vistas->size() != casillas->size())
                return QStringLiteral("quiz window %1 has %2 boxes in a column, its board %3")
                        .arg(k)
                        .arg(vistas->size())
                        .arg(casillas->size());
            for (size_t i = 0; i < vistas->size(); ++i) {
                const CasillaVista *cv = (*vistas)[i];
                const Casilla &c = (*casillas)[i];
                if (cv->casilla() != &c || cv->isChecked() != c.marcada() || cv->isEnabled() != c.habilitada())
                    return QStringLiteral("quiz window %1, box %2: shows %3/%4, its board %5/%6%7")
                            .arg(k)
                            .arg(cv->objectName())
                            .arg(s(cv->isChecked() ? "ticked" : "clear"), s(cv->isEnabled() ? "enabled" : "disabled"),
                                 s(c.marcada() ? "ticked" : "clear"), s(c.habilitada() ? "enabled" : "disabled"),
                                 s(cv->casilla() != &c ? " (and follows another box)" : ""));
            }
        }
    }
    if (const VentanaMarcador *p = esc().ventanaPuntaje()) {
        if (!p->isVisible())
            return QStringLiteral("feedback window hidden");
        if (p->etiquetaPuntos()->text() != ultimaRetro_.puntos || p->etiquetaMensaje()->text() != ultimaRetro_.mensaje)
            return QStringLiteral("feedback window shows %1 \"%2\", expected %3 \"%4\"")
                    .arg(p->etiquetaPuntos()->text(), p->etiquetaMensaje()->text(), ultimaRetro_.puntos,
                         ultimaRetro_.mensaje);
        if (p->imagenCara()->pixmap().isNull() || p->imagenLamparita()->pixmap().isNull())
            return QStringLiteral("feedback window without its face or lamp");
    }
    const VentanaMarcador *r = esc().ventanaResultado();
    if (resultadoAbierto_ != (r && r->isVisible()))
        return QStringLiteral("results window %1, expected %2")
                .arg(s(r && r->isVisible() ? "shown" : "gone"), s(resultadoAbierto_ ? "shown" : "gone"));
    if (resultadoAbierto_) {
        if (!marco_->area()->subWindowList().contains(r))
            return QStringLiteral("results window shown outside the frame's list of child windows");
        if (r->etiquetaMensaje()->text() != textoResultado_ || r->etiquetaPuntos()->text() != puntosResultado_)
            return QStringLiteral("results window shows %1 \"%2\", expected %3 \"%4\"")
                    .arg(r->etiquetaPuntos()->text(), r->etiquetaMensaje()->text(), puntosResultado_, textoResultado_);
    }
    return {};
}

// The background window is the bottom child window (this player never brings it forward
// through the window list), and the keyboard is in the active child window: on one of
// its controls whenever it has one that can take the focus.
QString TstJugadorVentanas::ordenYFoco() const
{
    const QList<QMdiSubWindow *> orden = marco_->area()->subWindowList(QMdiArea::StackingOrder);
    if (orden.isEmpty() || orden.constFirst() != marco_->ventanaFondo())
        return u"the background window is not the bottom child window: "_s
                + (orden.isEmpty() ? u"none"_s : orden.constFirst()->objectName());
    QMdiSubWindow *activa = marco_->area()->activeSubWindow();
    QWidget *foco = QApplication::focusWidget();
    if (!activa)
        return {};
    if (foco && !activa->isAncestorOf(foco))
        return u"keyboard focus on "_s + foco->objectName() + u" outside the active window " + activa->objectName();
    if (!foco)
        for (QWidget *w : activa->findChildren<QWidget *>())
            if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                return u"no keyboard focus, though the active window "_s + activa->objectName() + u" has "
                        + w->objectName();
    return {};
}

// Once every pending event and deletion has run, no closed window is left over.
QString TstJugadorVentanas::sinRestos() const
{
    int cuestionarios = 0;
    int marcadores = 0;
    for (QMdiSubWindow *w : marco_->area()->subWindowList()) {
        if (dynamic_cast<VentanaCuestionario *>(w))
            ++cuestionarios;
        else if (dynamic_cast<VentanaMarcador *>(w))
            ++marcadores;
        else
            continue;
        if (!w->isVisible())
            return u"a hidden child window is left over: " + w->objectName();
    }
    const int tableros = int(foto().abiertos().size());
    const int esperados = (esc().ventanaPuntaje() != nullptr) + resultadoAbierto_;
    if (!resultadoAbierto_ && esc().ventanaResultado())
        return QStringLiteral("the closed results window is still there");
    if (cuestionarios != tableros || marcadores != esperados)
        return QStringLiteral("%1 quiz windows and %2 score windows in the frame, expected %3 and %4")
                .arg(cuestionarios)
                .arg(marcadores)
                .arg(tableros)
                .arg(esperados);
    return {};
}

QString TstJugadorVentanas::revisar(const Accion &a, const Esperado &e, qsizetype mensajesAntes,
                                    const int sonidosAntes[2])
{
    const Foto real = foto();
    if (QString d = diferencia(e.foto, real); !d.isEmpty())
        return d;
    const QStringList mensajes = mensajero_.textos.mid(mensajesAntes);
    if (mensajes != e.mensajes)
        return u"messages [" + mensajes.join(u", ") + u"], expected [" + e.mensajes.join(u", ") + u']';
    const int risitas = sonidos_.pedidosDe(Sonido::Risita) - sonidosAntes[0];
    const int nonos = sonidos_.pedidosDe(Sonido::Nono) - sonidosAntes[1];
    if (risitas != (e.desenlace == Desenlace::Correcta) || nonos != (e.desenlace == Desenlace::Incorrecta))
        return QStringLiteral("sounds asked for: %1 laughter, %2 no-no").arg(risitas).arg(nonos);
    if (e.desenlace == Desenlace::Correcta || e.desenlace == Desenlace::Incorrecta) {
        const VentanaMarcador *p = esc().ventanaPuntaje();
        if (p->geometry() != QRect(px(3500), px(2000), px(4770), px(3555)))
            return QStringLiteral("feedback window away from its place");
    }
    if ((a.tipo == Tipo::Cargar || a.tipo == Tipo::CargarPorMenu)
        && e.registro.endsWith(QStringLiteral("mostrarCuestionario:%1:colocar").arg(a.k))) {
        VentanaCuestionario *v = esc().ventanaCuestionario(a.k);
        if (v->geometry() != QRect(px(2200), 0, px(7425), px(9000)) || marco_->area()->activeSubWindow() != v)
            return QStringLiteral("quiz window %1 not at its opening place in front").arg(a.k);
    }
    return espejo();
}

void TstJugadorVentanas::jugar()
{
    const Corrida corrida = Corrida::desdeEntorno(20000);
    qInfo("%s", qPrintable(u"replay with " + corrida.repetir()));
    Jugador jugador(corrida.semilla, true);
    std::deque<QString> ultimas;
    long long desenlaces[4] = {};
    long long flujos = 0;
    int paresDelPeriodo = 0;
    Foto antes = foto();
    for (long long i = 0; i < corrida.acciones; ++i) {
        const Accion a = jugador.elegir(antes, resultadoAbierto_);
        const Esperado e = prever(antes, a);
        const qsizetype mensajesAntes = mensajero_.textos.size();
        const int sonidosAntes[2] = {sonidos_.pedidosDe(Sonido::Risita), sonidos_.pedidosDe(Sonido::Nono)};
        hacer(a, jugador);
        ultimas.push_back(QStringLiteral("%1: %2").arg(i).arg(a.texto()));
        corrida.anotar(i, a, e.foto);
        if (ultimas.size() > 40)
            ultimas.pop_front();

        if (e.desenlace == Desenlace::Correcta || e.desenlace == Desenlace::Incorrecta)
            ultimaRetro_ = {e.desenlace == Desenlace::Correcta, QString::number(e.foto.correctas),
                            e.desenlace == Desenlace::Correcta ? QStringLiteral("¡Correcto!")
                                                               : QStringLiteral("¡Incorrecto!")};
        if (a.tipo == Tipo::Resultado || a.tipo == Tipo::CerrarResultado)
            resultadoAbierto_ = a.tipo == Tipo::Resultado;
        if (a.tipo == Tipo::Resultado) {
            puntosResultado_ = QString::number(e.foto.correctas);
            textoResultado_ = QStringLiteral("Usted tiene %1/%2 punto/s").arg(e.foto.correctas).arg(e.foto.respondidas);
        }
        if (a.tipo == Tipo::ResetearContador)
            paresDelPeriodo = 0;
        paresDelPeriodo += e.paresNuevos;

        // Events now and then: deletions may wait over several actions.
        const int r = jugador.azar(100);
        if (r < 40)
            procesar(r < 15);
        QString fallo = revisar(a, e, mensajesAntes, sonidosAntes);
        if (fallo.isEmpty())
            fallo = invariantes(foto(), paresDelPeriodo);
        if (fallo.isEmpty())
            fallo = ordenYFoco();
        if (fallo.isEmpty() && (i % 25 == 24 || i + 1 == corrida.acciones)) {
            procesar(true);
            procesar(true);
            ++flujos;
            fallo = sinRestos();
            if (fallo.isEmpty())
                fallo = espejo();
        }
        if (!fallo.isEmpty()) {
            QFAIL(qPrintable(corrida.informe(i, a.texto(), fallo, QStringList(ultimas.begin(), ultimas.end()))));
        }
        if (mensajero_.textos.size() > 10000)
            mensajero_.textos.clear();
        ++desenlaces[int(e.desenlace)];
        antes = e.foto;
    }
    qInfo("%lld actions: correct %lld, wrong %lld, no term %lld; %lld full event flushes", corrida.acciones,
          desenlaces[int(Desenlace::Correcta)], desenlaces[int(Desenlace::Incorrecta)],
          desenlaces[int(Desenlace::SinTermino)], flujos);
    if (corrida.acciones >= 10000)
        for (Desenlace d : {Desenlace::Correcta, Desenlace::Incorrecta, Desenlace::SinTermino})
            QVERIFY(desenlaces[int(d)] > 0);
    marco_.reset();
    procesar(true);
}

QTEST_MAIN(TstJugadorVentanas)
#include "tst_jugador_ventanas.moc"
