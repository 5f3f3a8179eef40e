// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class's results as the frame uses them: the settings, the pupil playing, the
// session being written, and the teacher's view. Off unless the settings name a folder,
// and off for an account the settings mark as a teacher's. The session goes out through
// Envio: nothing here waits on the folder.

#include "core/results/Ajustes.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <memory>

namespace tavirindo {

class Envio;
class Juego;
class Dialogos;
class Mensajero;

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
    // Waits at most esperaMs for the folder (by default not at all: the session's writer
    // goes on by itself); what it has not taken yet is kept here meanwhile.
    void terminar(int esperaMs = 0);
    // At the program's end: at most two seconds.
    void terminarAlSalir();

    const AjustesDeResultados &ajustes() const { return ajustes_; }
    bool grabando() const { return bool(envio_); }
    const QString &jugador() const { return jugador_; }
    Envio *envio() const { return envio_.get(); }
    QDialog *ventanaClase() const;
    // The results window says whose results it shows.
    void rotularResultado(QWidget *ventanaResultado) const;

    // Where the settings are read from and written to (tests point them elsewhere).
    void setArchivosDeAjustes(const QString &usuario, const QStringList &sistema);
    // Where answers wait while the folder does not take them.
    void setCarpetaDePendientes(const QString &carpeta) { pendientes_ = carpeta; }

Q_SIGNALS:
    // The folder has not answered for a while (the text to show, not modal), and answers
    // again.
    void avisoSinRespuesta(const QString &texto);
    void avisoRetirado();
    // Another pupil plays: a session began under a name, or recording stopped.
    void jugadorCambiado();

private:
    void releer();
    struct Eleccion
    {
        QString nombre; // empty: cancelled
        bool docente = false;
    };
    Eleccion preguntarJugador();
    void reenviarPendientes();
    void crearCarpetaAparte(const QString &carpeta);

    Juego &juego_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    QWidget *ventana_;
    QString archivoUsuario_;
    QStringList archivosSistema_;
    AjustesDeResultados ajustes_;
    QString jugador_;
    QString pendientes_;
    bool reenviados_ = false;
    bool crearCarpeta_ = false; // the next session makes its folder first
    std::unique_ptr<Envio> envio_;
    QPointer<QDialog> clase_;
};

} // namespace tavirindo
