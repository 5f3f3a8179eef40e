// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/Escritorio.h"

#include "core/board/Correccion.h"
#include "ui/base/Medidas.h"
#include "ui/base/Mensajero.h"
#include "ui/base/Plataforma.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/Sonidos.h"
#include "ui/score/VentanaMarcador.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QTimer>

namespace tavirindo {

Escritorio::Escritorio(QMdiArea *area, Mensajero &mensajero, Reproductor &reproductor, QDir raiz)
    : area_(area), mensajero_(mensajero), reproductor_(reproductor), raiz_(std::move(raiz)), juego_(*this)
{
    // The quiz window the player works in keeps its boxes' shaped lines between paints
    // (an answer repaints them twice); one left for another quiz window lets them go,
    // so that many open windows do not each hold theirs.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
        auto *v = qobject_cast<VentanaCuestionario *>(w);
        if (!v || v == enUso_)
            return;
        if (enUso_)
            enUso_->soltarLineas();
        enUso_ = v;
    });
}

VentanaCuestionario *Escritorio::ventanaCuestionario(int k) const { return cuestionarios_.value(k); }
VentanaMarcador *Escritorio::ventanaPuntaje() const { return puntaje_; }
VentanaMarcador *Escritorio::ventanaResultado() const { return resultado_; }

// The face and lamp icons are read anew on every use; a missing or broken file
// leaves the picture empty.
QPixmap Escritorio::icono(const QString &nombre)
{
    const QString ruta = raiz_.filePath(u"Iconos/" + nombre);
    QFile archivo(ruta);
    const QByteArray bytes = archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    IconoLeido &leido = iconos_[ruta];
    if (leido.bytes != bytes) {
        // Decoding an icon file (its every size, to keep the largest) costs far more than
        // reading it, and two are read at every answer. Missing or empty, no picture.
        leido.bytes = bytes;
        leido.imagen = imagenDeDatos(bytes, QFileInfo(ruta).suffix().toLatin1());
    }
    return leido.imagen;
}

void Escritorio::mostrarCuestionario(Tablero &tablero, bool colocar)
{
    const int k = tablero.k();
    VentanaCuestionario *v = ventanaCuestionario(k);
    if (!v)
        v = crearVentana(tablero);
    if (colocar)
        v->colocar(v->lugar());
    v->mostrarAlFrente();
}

VentanaCuestionario *Escritorio::crearVentana(Tablero &tablero)
{
    const int k = tablero.k();
    // A file's board as tall as its rows need, within the frame's client area.
    const int altoMaximo = std::max(kLugarCuestionario.height, twips(area_->viewport()->height()));
    auto *v = new VentanaCuestionario(tablero, altoMaximo);
    connect(v, &VentanaHija::cerrada, this, [this, k] {
        cuestionarios_.remove(k);
        juego_.cuestionarioCerrado(k);
    });
    cuestionarios_.insert(k, v);
    area_->addSubWindow(v);
    return v;
}

void Escritorio::cerrarCuestionario(int k)
{
    VentanaCuestionario *v = ventanaCuestionario(k);
    if (!v)
        return;
    disconnect(v, &VentanaHija::cerrada, this, nullptr); // the game closes it, and knows
    cuestionarios_.remove(k);
    v->close();
    // Only the counter reset closes quiz windows, from the frame's menu: nothing of the
    // window is running, and it goes at once rather than at the next turn of the event
    // loop. The reset's message box, modal, would otherwise come up over every quiz
    // window still waiting to be deleted.
    delete v;
}

VentanaMarcador *Escritorio::tomarMarcador(QPointer<VentanaMarcador> &ventana, bool puntaje)
{
    if (!ventana) {
        ventana = new VentanaMarcador(puntaje ? VentanaMarcador::Tipo::Puntaje : VentanaMarcador::Tipo::Resultado);
        // A closed window is deleted later; from its closing on, the next showing makes a
        // new one (shown again, the closing one would vanish at its deletion).
        connect(ventana, &VentanaHija::cerrada, this, [&ventana] { ventana = nullptr; });
        area_->addSubWindow(ventana);
        if (puntaje)
            QObject::connect(ventana->boton(), &QPushButton::clicked, ventana, [this] { juego_.siguiente(); });
        else
            QObject::connect(ventana->boton(), &QPushButton::clicked, ventana, &QWidget::close);
    }
    return ventana;
}

void Escritorio::mostrarPuntaje(const Retroalimentacion &r)
{
    VentanaMarcador *v = tomarMarcador(puntaje_, true);
    const QPixmap lamparita
            = icono(r.correcta ? QStringLiteral("Luz encendida.ico") : QStringLiteral("Luz apagada.ico"));
    v->llenar(r.puntos, r.mensaje,
              icono(r.correcta ? QStringLiteral("Cara sonriente.ico") : QStringLiteral("Cara triste.ico")), &lamparita);
    corregir(r, v);
    v->mostrarEnSuLugar();
}

// After a miss the judging board shows the right pair, and the feedback window says it.
void Escritorio::corregir(const Retroalimentacion &r, VentanaMarcador *puntaje)
{
    quitarCorreccion();
    QString descripcion;
    const Tablero *t = r.k ? juego_.tablero(r.k) : nullptr;
    if (!r.correcta && mostrarRespuesta_ && t) {
        const Correccion c = correccionDe(*t);
        descripcion = descripcionDe(c);
        if (VentanaCuestionario *v = ventanaCuestionario(r.k)) {
            v->mostrarCorreccion(c);
            corregida_ = v;
        }
    }
    puntaje->setAccessibleDescription(descripcion);
}

void Escritorio::quitarCorreccion()
{
    if (corregida_)
        corregida_->quitarCorreccion();
    corregida_ = nullptr;
}

void Escritorio::cerrarPuntaje()
{
    quitarCorreccion();
    if (puntaje_) {
        puntaje_->close(); // deleted later: this may run inside its own button's click
        puntaje_ = nullptr;
    }
}

void Escritorio::mostrarResultado()
{
    VentanaMarcador *v = tomarMarcador(resultado_, false);
    const Resultado r = juego_.resultado();
    v->llenar(r.puntos, r.mensaje,
              icono(r.contento ? QStringLiteral("Cara sonriente.ico") : QStringLiteral("Cara triste.ico")), nullptr);
    v->mostrarEnSuLugar();
}

void Escritorio::mensaje(const QString &texto) { mensajero_.mostrar(area_->window(), texto); }

void Escritorio::sonar(Sonido s) { reproductor_.sonar(s); }

// After "Siguiente", or the reset that follows a definition ticked with no term, the
// keyboard goes back to the board that was reset. Made active now, it stays active when
// the feedback window closes.
void Escritorio::cuestionarioReseteado(int k)
{
    if (corregida_ && corregida_->k() == k)
        quitarCorreccion();
    if (VentanaCuestionario *v = ventanaCuestionario(k))
        v->devolverFoco();
    verSiTermino(k);
}

// The reset that used the board's last term runs inside the feedback window's button;
// the end is told once that has closed the window.
void Escritorio::verSiTermino(int k)
{
    VentanaCuestionario *v = ventanaCuestionario(k);
    const Tablero *t = juego_.tablero(k);
    if (!v || !t || v->terminoAnunciado() || !cuentaDe(*t).terminado)
        return;
    v->setTerminoAnunciado();
    QTimer::singleShot(0, v, [this, k] { Q_EMIT tableroTerminado(k); });
}

void Escritorio::itemCambiado(int k) { Q_EMIT itemActualizado(k); }

} // namespace tavirindo
