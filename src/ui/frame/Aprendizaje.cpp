// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/Aprendizaje.h"

#include "core/board/Correccion.h"
#include "core/game/Juego.h"
#include "core/learning/Cuaderno.h"
#include "core/learning/Historial.h"
#include "core/results/Ajustes.h"
#include "core/results/AjustesDeAprendizaje.h"
#include "ui/base/Mensajero.h"
#include "ui/editor/Editores.h"
#include "ui/editor/VentanaEditor.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/Escritorio.h"
#include "ui/learning/Repasos.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/quiz/VentanaTableroTerminado.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

namespace tavirindo {

// repaso_ plays its boards in the desk's game. The settings files start as the ajustes defaults
// until setArchivosDeAjustes replaces them.
Aprendizaje::Aprendizaje(QMdiArea *area, Escritorio &escritorio, Archivos &archivos, Editores &editores,
                         Mensajero &mensajero)
    : area_(area),
      escritorio_(escritorio),
      archivos_(archivos),
      editores_(editores),
      mensajero_(mensajero),
      repaso_(escritorio.juego()),
      archivoUsuario_(ajustes::archivoDelUsuario()),
      archivosSistema_(ajustes::archivosDelSistema())
{
    // Each board the desk reports as finished gets the "Tablero terminado" window from
    // tableroTerminado.
    connect(&escritorio_, &Escritorio::tableroTerminado, this, &Aprendizaje::tableroTerminado);
}

Aprendizaje::~Aprendizaje() = default;

VentanaTableroTerminado *Aprendizaje::ventanaTerminado() const { return terminado_; }

void Aprendizaje::agregarAlMenuCuestionarios(QMenu *cuestionarios)
{
    cuestionarios->addSeparator()->setObjectName(QStringLiteral("mnuCuestionariosSeparadorRepaso"));
    repasar_ = cuestionarios->addAction(QStringLiteral("Repasar &lo fallado"));
    repasar_->setObjectName(QStringLiteral("mnuCuestionariosRepasar_lo_fallado"));
    repasar_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(repasar_, &QAction::triggered, this, &Aprendizaje::repasarLoFallado);
    const Fallos &fallos = escritorio_.juego().fallos();
    // The lambda holds the game's Fallos by reference. With repasar_ as the connection's context,
    // the connection ends when the action is destroyed.
    auto seguir = [accion = repasar_, &fallos] { accion->setEnabled(!fallos.vacio()); };
    connect(&fallos, &Fallos::cambiados, repasar_, seguir);
    // This call sets the enabled state at once, since cambiados only fires on later changes: with
    // nothing missed yet, the command starts disabled.
    seguir();
}

void Aprendizaje::agregarAlMenuFormato(QMenu *formato)
{
    formato->addSeparator()->setObjectName(QStringLiteral("mnuFormatoSeparadorRespuesta"));
    mostrar_ = formato->addAction(QStringLiteral("Mostrar la respuesta &correcta"));
    mostrar_->setObjectName(QStringLiteral("mnuFormatoMostrar_la_respuesta_correcta"));
    mostrar_->setCheckable(true);
    // mostrar_ must already exist here, or releerAjuste stops before touching the menu. The
    // toggled connection is made afterwards, and releerAjuste also blocks signals, so the initial
    // check is not written back to the user's file.
    releerAjuste();
    // toggled, not triggered: a screen reader's toggle counts as the player's.
    connect(mostrar_, &QAction::toggled, this, &Aprendizaje::cambiarMostrarRespuesta);
}

void Aprendizaje::setArchivosDeAjustes(const QString &usuario, const QStringList &sistema)
{
    archivoUsuario_ = usuario;
    archivosSistema_ = sistema;
    // Reading again at once makes both the desk and the menu item follow the new files, even
    // before the menu exists.
    releerAjuste();
}

// What the school's file sets, the menu shows and cannot change.
void Aprendizaje::releerAjuste()
{
    const AjusteDeRespuesta a = ajustes::leerMostrarRespuesta(archivoUsuario_, archivosSistema_);
    // The desk follows the setting even when the Formato menu has not been built.
    escritorio_.setMostrarRespuesta(a.mostrar);
    if (!mostrar_)
        return;
    // Without the blocker, setChecked would emit toggled, and cambiarMostrarRespuesta would save
    // the value just read into the user's file.
    const QSignalBlocker sinAviso(mostrar_);
    mostrar_->setChecked(a.mostrar);
    // When the school's file decides, the item shows its value but is disabled.
    mostrar_->setEnabled(!a.deLaEscuela);
}

void Aprendizaje::cambiarMostrarRespuesta(bool mostrar)
{
    // The desk changes before the save is tried. If saving fails, the option still holds for this
    // session, as the message says.
    escritorio_.setMostrarRespuesta(mostrar);
    if (const std::optional<QString> error = ajustes::guardarMostrarRespuesta(archivoUsuario_, mostrar))
        mensajero_.mostrar(area_->window(),
                           QStringLiteral("La opción vale hasta que se cierre el programa: %1.").arg(*error));
}

void Aprendizaje::repasarLoFallado()
{
    const Fallos &fallos = escritorio_.juego().fallos();
    if (fallos.vacio())
        return;
    // jugar gets the fresh review of the current misses. The origins below are filed only when
    // review boxes were given.
    repaso_.jugar(fallos.repaso());
    if (!repasos_)
        return;
    aprendizaje::Origenes origenes;
    for (const Fallos::Fallo &f : fallos.fallos()) {
        const IdentidadDeCuestionario &q = f.origen;
        // Each missed pair is keyed by its term and its first definition. A quiz with numero 0 is
        // a list, so its title goes through tituloDeLista.
        origenes.insert(aprendizaje::claveDeOrigen(f.termino, f.definiciones.constFirst()),
                        {q.categoria, q.numero, q.numero ? q.titulo : aprendizaje::tituloDeLista(q.titulo), {}});
    }
    const Juego &juego = escritorio_.juego();
    for (int k : repaso_.tableros())
        repasos_->agregarTableroMixto(identidadDe(k, juego.datos(k)).huella, origenes);
}

int Aprendizaje::siguienteDe(int k) const
{
    // The search order is: this review, the other series in the order they were added, the file
    // board k came from, and then each open editor's try. The first list holding k decides.
    QList<QList<int>> series {repaso_.tableros()};
    for (const TablerosDeLista *s : series_)
        series << s->tableros();
    if (const std::optional<Archivos::Archivo> a = archivos_.archivoDelTablero(k))
        series << a->tableros;
    for (const VentanaEditor *v : editores_.abiertos())
        series << v->tablerosEnJuego();
    for (const QList<int> &serie : std::as_const(series)) {
        const qsizetype i = serie.indexOf(k);
        // value gives 0 past the end. With serie {4, 7, 9}: k = 7 gives 9, and k = 9 gives
        // value(3, 0) = 0.
        if (i >= 0)
            return serie.value(i + 1, 0);
    }
    return 0;
}

// One such window at a time: a board finished later takes the place of the last one's.
void Aprendizaje::tableroTerminado(int k)
{
    Juego &juego = escritorio_.juego();
    const Tablero *t = juego.tablero(k);
    VentanaCuestionario *cuestionario = escritorio_.ventanaCuestionario(k);
    // Nothing is shown unless board k exists and has a quiz window to stand beside.
    if (!t || !cuestionario)
        return;
    VentanaTableroTerminado::Contenido c;
    c.titulo = juego.datos(k).titulo;
    c.cuenta = cuentaDe(*t);
    c.conDefiniciones = escritorio_.mostrarRespuesta();
    const int siguiente = siguienteDe(k);
    if (siguiente) {
        c.siguiente = juego.datos(siguiente).titulo;
        // A next board already marked Usado is still named, but flagged as not available.
        c.siguienteDisponible = juego.item(siguiente).marca != Marca::Usado;
    }
    if (terminado_)
        terminado_->close();
    auto *v = new VentanaTableroTerminado(c, repasar_);
    terminado_ = v;
    // siguiente is captured by value. The next quiz loads through the game, after this window has
    // closed.
    connect(v, &VentanaTableroTerminado::abrirSiguiente, this, [this, v, siguiente] {
        v->close();
        escritorio_.juego().cargarCuestionario(siguiente);
    });
    if (QPushButton *b = v->botonRepasar())
        connect(b, &QPushButton::clicked, v, &QWidget::close);
    // Beside the quiz, which keeps the front and the keyboard: the player's place is where
    // it was (the window list and Ctrl+Tab reach this one).
    QMdiSubWindow *activa = area_->activeSubWindow();
    area_->addSubWindow(v);
    v->colocarJuntoA(cuestionario);
    v->show();
    if (activa && area_->activeSubWindow() != activa)
        area_->setActiveSubWindow(activa);
}

} // namespace tavirindo
