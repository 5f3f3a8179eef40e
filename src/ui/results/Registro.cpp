// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/Registro.h"

#include "core/game/Juego.h"
#include "core/results/Cuenta.h"
#include "core/results/Grabadora.h"
#include "core/results/LecturaDeClase.h"
#include "ui/base/Mensajero.h"
#include "ui/results/DialogoJugador.h"
#include "ui/results/DialogoRegistro.h"
#include "ui/results/VentanaClase.h"

#include <QDir>
#include <QTimer>

namespace tavirindo {

Registro::Registro(Juego &juego, Mensajero &mensajero, Dialogos &dialogos, QWidget *ventana)
    : juego_(juego),
      mensajero_(mensajero),
      dialogos_(dialogos),
      ventana_(ventana),
      archivoUsuario_(ajustes::archivoDelUsuario()),
      archivosSistema_(ajustes::archivosDelSistema()),
      lector_(std::make_shared<LecturaDeClase>())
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

QString Registro::preguntarJugador()
{
    DialogoJugador d(ajustes_.carpeta, jugador_, ventana_);
    return d.exec() == QDialog::Accepted ? d.nombre() : QString();
}

void Registro::empezar()
{
    releer();
    if (!ajustes_.activo())
        return;
    QString nombre = ajustes_.preguntarNombre ? preguntarJugador() : nombreDeLaCuenta();
    if (nombre.isEmpty()) // the question closed without a name
        nombre = nombreDeLaCuenta();
    empezarCon(nombre);
}

void Registro::empezarCon(const QString &jugador)
{
    terminar();
    if (!ajustes_.activo())
        return;
    jugador_ = jugador;
    if (ajustes_.carpeta == ajustes::carpetaPorOmision())
        QDir().mkpath(ajustes_.carpeta); // the program's own folder; a shared one is the school's
    grabadora_ = std::make_unique<Grabadora>(ajustes_.carpeta, jugador_, nombreDelEquipo());
    // Told once, after the answer's own handling: never a message box nested in a board's
    // handler.
    connect(grabadora_.get(), &Grabadora::sinCarpeta, this, [this](const QString &texto) {
        QTimer::singleShot(0, this, [this, texto] { mensajero_.mostrar(ventana_, texto); });
    });
    // The session's first line could not be written: the constructor's failure is told too.
    if (grabadora_->archivo().isEmpty() && grabadora_->pendientes() > 0) {
        const QString texto = QStringLiteral("No se pueden guardar los resultados en la carpeta «%1». El juego sigue; "
                                             "las respuestas se guardarán en cuanto la carpeta se pueda usar.")
                                      .arg(QDir::toNativeSeparators(ajustes_.carpeta));
        QTimer::singleShot(0, this, [this, texto] { mensajero_.mostrar(ventana_, texto); });
    }
    juego_.setAnotador(grabadora_.get());
    Q_EMIT jugadorCambiado();
}

void Registro::terminar()
{
    if (!grabadora_)
        return;
    juego_.setAnotador(nullptr);
    const std::optional<QString> perdidas = grabadora_->terminar();
    grabadora_.reset();
    if (perdidas)
        mensajero_.mostrar(ventana_, *perdidas);
}

void Registro::cambiarJugador()
{
    releer();
    if (!ajustes_.activo()) {
        juego_.resetearContador();
        return;
    }
    const QString nombre = ajustes_.preguntarNombre ? preguntarJugador() : nombreDeLaCuenta();
    if (nombre.isEmpty())
        return; // the question was cancelled: the same player goes on
    juego_.resetearContador(); // recorded in the session that ends
    empezarCon(nombre);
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
    if (!ajustes_.activo()) {
        terminar();
        jugador_.clear();
        Q_EMIT jugadorCambiado();
        return;
    }
    if (!ajustes_.carpetaDeLaEscuela && !QDir().mkpath(ajustes_.carpeta))
        mensajero_.mostrar(
                ventana_,
                QStringLiteral("No se pudo crear la carpeta «%1».").arg(QDir::toNativeSeparators(ajustes_.carpeta)));
    if (!grabadora_)
        empezar();
    else if (ajustes_.carpeta != antes)
        empezarCon(jugador_); // the same pupil, in the new folder
}

void Registro::mostrarClase()
{
    releer();
    if (!clase_)
        clase_ = new VentanaClase(lector_, mensajero_, dialogos_, ventana_);
    clase_->leer(ajustes_.activo() ? ajustes_.carpeta : ajustes::carpetaPorOmision());
    clase_->show();
    clase_->raise();
    clase_->activateWindow();
}

VentanaClase *Registro::ventanaClase() const { return clase_; }

void Registro::rotularResultado(QWidget *ventanaResultado) const
{
    if (!ventanaResultado)
        return;
    ventanaResultado->setWindowTitle(grabadora_ ? QStringLiteral("Resultado: %1").arg(jugador_)
                                                : QStringLiteral("Resultado"));
}

} // namespace tavirindo
