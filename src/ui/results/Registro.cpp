// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/Registro.h"

#include "core/game/Juego.h"
#include "core/results/Cuenta.h"
#include "core/results/Envio.h"
#include "core/results/Pendientes.h"
#include "ui/base/Mensajero.h"
#include "ui/results/DialogoJugador.h"
#include "ui/results/DialogoRegistro.h"
#include "ui/results/CargaDeVentanaClase.h"
#include "ui/results/FabricaDeVentanaClase.h"

#include <QThread>
#include <QTimer>

namespace tavirindo {

Registro::Registro(Juego &juego, Mensajero &mensajero, Dialogos &dialogos, QWidget *ventana)
    : juego_(juego),
      mensajero_(mensajero),
      dialogos_(dialogos),
      ventana_(ventana),
      archivoUsuario_(ajustes::archivoDelUsuario()),
      archivosSistema_(ajustes::archivosDelSistema()),
      pendientes_(pendientes::carpeta())
{
    releer();
}

Registro::~Registro()
{
    juego_.setAnotador(nullptr);
    if (clase_)
        delete clase_;
}

void Registro::setArchivosDeAjustes(const QString &usuario, const QStringList &sistema)
{
    archivoUsuario_ = usuario;
    archivosSistema_ = sistema;
    releer();
}

void Registro::releer() { ajustes_ = ajustes::leer(archivoUsuario_, archivosSistema_); }

Registro::Eleccion Registro::preguntarJugador()
{
    DialogoJugador d(ajustes_.carpeta, jugador_, ventana_);
    if (d.exec() != QDialog::Accepted)
        return {};
    return {d.nombre(), d.docente()};
}

// Answers an earlier run kept here go out first, on a thread of their own: a share that
// still does not answer keeps only that thread waiting, and the program's end does not
// wait for it.
void Registro::reenviarPendientes()
{
    if (reenviados_)
        return;
    reenviados_ = true;
    QThread *hilo = QThread::create([carpeta = pendientes_] { pendientes::reenviar(carpeta); });
    hilo->setObjectName(QStringLiteral("pendientes"));
    connect(hilo, &QThread::finished, hilo, &QObject::deleteLater);
    hilo->start();
}

void Registro::empezar()
{
    releer();
    reenviarPendientes();
    if (!ajustes_.registra())
        return;
    Eleccion e = ajustes_.preguntarNombre ? preguntarJugador() : Eleccion {nombreDeLaCuenta(), false};
    if (e.docente) {
        terminar();
        jugador_.clear();
        return; // the teacher's run: nothing recorded
    }
    if (e.nombre.isEmpty()) // the question closed without a name
        e.nombre = nombreDeLaCuenta();
    empezarCon(e.nombre);
}

void Registro::empezarCon(const QString &jugador)
{
    terminar();
    if (!ajustes_.registra())
        return;
    jugador_ = jugador;
    envio_ = std::make_unique<Envio>(ajustes_.carpeta, jugador_, nombreDelEquipo(), pendientes_,
                                     std::exchange(crearCarpeta_, false) ? Envio::Carpeta::Crear
                                                                         : Envio::Carpeta::Usar);
    // Told once, after the answer's own handling: never a message box nested in a board's
    // handler.
    const auto decir = [this](const QString &texto) {
        QTimer::singleShot(0, this, [this, texto] { mensajero_.mostrar(ventana_, texto); });
    };
    connect(envio_.get(), &Envio::sinCarpeta, this, decir);
    connect(envio_.get(), &Envio::archivoRehecho, this, decir);
    connect(envio_.get(), &Envio::noResponde, this, &Registro::avisoSinRespuesta);
    connect(envio_.get(), &Envio::respondeOtraVez, this, &Registro::avisoRetirado);
    juego_.setAnotador(envio_.get());
    Q_EMIT jugadorCambiado();
}

void Registro::terminar(int esperaMs)
{
    if (!envio_)
        return;
    juego_.setAnotador(nullptr);
    const bool atascada = envio_->atascada();
    const std::optional<QString> perdidas = envio_->terminar(esperaMs);
    envio_.reset();
    if (atascada)
        Q_EMIT avisoRetirado(); // the next session tells its own
    if (perdidas)
        mensajero_.mostrar(ventana_, *perdidas);
}

void Registro::terminarAlSalir() { terminar(Envio::kEsperaAlSalirMs); }

void Registro::cambiarJugador()
{
    releer();
    if (!ajustes_.registra()) {
        juego_.resetearContador();
        return;
    }
    const Eleccion e = ajustes_.preguntarNombre ? preguntarJugador() : Eleccion {nombreDeLaCuenta(), false};
    if (e.nombre.isEmpty() && !e.docente)
        return; // the question was cancelled: the same player goes on
    juego_.resetearContador(); // recorded in the session that ends
    if (e.docente) {
        terminar();
        jugador_.clear();
        return;
    }
    empezarCon(e.nombre);
}

void Registro::configurar()
{
    releer();
    DialogoRegistro d(ajustes_, ventana_);
    if (d.exec() != QDialog::Accepted)
        return;
    aplicar(d.carpeta(), d.preguntarNombre());
}

void Registro::aplicar(const QString &carpeta, bool preguntarNombre)
{
    if (const std::optional<QString> fallo = ajustes::guardar(archivoUsuario_, carpeta, preguntarNombre))
        mensajero_.mostrar(ventana_, QStringLiteral("No se pudieron guardar los ajustes: %1.").arg(*fallo));
    const QString antes = ajustes_.carpeta;
    releer();
    if (!ajustes_.registra()) {
        terminar();
        jugador_.clear();
        Q_EMIT jugadorCambiado();
        return;
    }
    // The folder chosen is made, never on the window's thread (a share may not answer): by
    // the new session's writer before its first line, else by a thread of its own.
    crearCarpeta_ = !ajustes_.carpetaDeLaEscuela;
    if (!envio_)
        empezar();
    else if (ajustes_.carpeta != antes)
        empezarCon(jugador_); // the same pupil, in the new folder
    if (std::exchange(crearCarpeta_, false))
        crearCarpetaAparte(ajustes_.carpeta);
}

// A thread of its own, as the answers kept here: the program's end does not wait for it.
void Registro::crearCarpetaAparte(const QString &carpeta)
{
    auto fallo = std::make_shared<std::optional<QString>>();
    QThread *hilo = QThread::create([carpeta, fallo] { *fallo = Envio::crearCarpeta(carpeta); });
    hilo->setObjectName(QStringLiteral("carpeta"));
    connect(hilo, &QThread::finished, hilo, &QObject::deleteLater);
    connect(hilo, &QThread::finished, this, [this, fallo] {
        if (*fallo)
            mensajero_.mostrar(ventana_, **fallo);
    });
    hilo->start();
}

void Registro::mostrarClase()
{
    releer();
    QString error;
    FabricaDeVentanaClase *fabrica = fabricaDeVentanaClase(&error);
    if (!fabrica) {
        mensajero_.mostrar(ventana_, QStringLiteral("No se pudo abrir «Resultados de la clase»: %1").arg(error));
        return;
    }
    if (!clase_)
        clase_ = fabrica->crear(mensajero_, dialogos_, ventana_);
    fabrica->leer(clase_, ajustes_.activo() ? ajustes_.carpeta : ajustes::carpetaPorOmision());
    clase_->show();
    clase_->raise();
    clase_->activateWindow();
}

QDialog *Registro::ventanaClase() const { return clase_; }

void Registro::rotularResultado(QWidget *ventanaResultado) const
{
    if (!ventanaResultado)
        return;
    ventanaResultado->setWindowTitle(envio_ ? QStringLiteral("Resultado: %1").arg(jugador_)
                                                : QStringLiteral("Resultado"));
}

} // namespace tavirindo
