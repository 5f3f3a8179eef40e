// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class's results as the frame uses them: the settings, the pupil playing, the
// session being written, and the teacher's view. Off unless the settings name a folder.

#include "core/results/Ajustes.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace tavirindo {

class Grabadora;
class Juego;
class LecturaDeClase;
class Dialogos;
class Mensajero;
class VentanaClase;

class Registro : public QObject
{
    Q_OBJECT
public:
    // ventana: the frame, over which dialogs and messages are shown.
    Registro(Juego &juego, Mensajero &mensajero, Dialogos &dialogos, QWidget *ventana);
    ~Registro() override;

    // After the splash: with recording on, asks who plays (or takes the account's name)
    // and starts the session.
    void empezar();
    // The same with a name already known: a new session for jugador.
    void empezarCon(const QString &jugador);
    // "Cambiar de jugador...": the counters start anew and a new session begins.
    void cambiarJugador();
    // "Registrar resultados...": the settings dialog; a change applies at once.
    void configurar();
    void aplicar(const QString &carpeta, bool preguntarNombre);
    // "Resultados de la clase...".
    void mostrarClase();
    // Ends the session; answers that could not be written are told, not lost silently.
    void terminar();

    const AjustesDeResultados &ajustes() const { return ajustes_; }
    bool grabando() const { return bool(grabadora_); }
    const QString &jugador() const { return jugador_; }
    Grabadora *grabadora() const { return grabadora_.get(); }
    VentanaClase *ventanaClase() const;
    // The results window says whose results it shows.
    void rotularResultado(QWidget *ventanaResultado) const;

    // Where the settings are read from and written to (tests point them elsewhere).
    void setArchivosDeAjustes(const QString &usuario, const QStringList &sistema);

Q_SIGNALS:
    // Another pupil plays: a session began under a name, or recording stopped.
    void jugadorCambiado();

private:
    void releer();
    QString preguntarJugador();

    Juego &juego_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    QWidget *ventana_;
    QString archivoUsuario_;
    QStringList archivosSistema_;
    AjustesDeResultados ajustes_;
    QString jugador_;
    std::unique_ptr<Grabadora> grabadora_;
    std::shared_ptr<LecturaDeClase> lector_; // its cache outlives the teacher's window
    QPointer<VentanaClase> clase_;
};

} // namespace tavirindo
