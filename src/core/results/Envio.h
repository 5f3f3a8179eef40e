// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pupil's session sent to the results folder without the game ever waiting on it: each
// line is made at once, on the window's thread, and written by a thread of its own, in
// order. Lines the folder has not taken after a while (a school share that stopped
// answering) are told once and kept on this machine (Pendientes), and go out when the
// folder answers again, or at the next start. Ending waits a bounded time; what the
// folder has not taken by then is kept, and the writer is left to finish on its own.

#include "core/game/Anotador.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

class QThread;

namespace tavirindo {

class Grabadora;

class Envio final : public QObject, public Anotador
{
    Q_OBJECT
public:
    static constexpr int kPlazoMs = 30000; // then the folder counts as not answering
    static constexpr int kEsperaAlSalirMs = 1500; // and the rest of the ending, within two seconds

    // Crear: a folder just chosen in the settings, made by the writer before the first
    // line; the program's own folder is always made. A missing shared folder is the
    // school's to mount, never made here.
    enum class Carpeta { Usar, Crear };

    // pendientes: where lines are kept while the folder does not take them.
    Envio(const QString &carpeta, const QString &alumno, const QString &equipo, const QString &pendientes,
          Carpeta crear = Carpeta::Usar, QObject *padre = nullptr);
    ~Envio() override; // ends with terminar(0)

    void respondida(const RespuestaDada &r) override;
    void contadorReiniciado() override;

    // The "fin" line, then at most espera for the folder. Nothing when every line is in
    // the folder or kept here; otherwise the Spanish sentence that says what was lost.
    std::optional<QString> terminar(int esperaMs = kEsperaAlSalirMs);

    // Makes the folder, wherever it is called from: nothing when made, otherwise the
    // Spanish sentence to show.
    static std::optional<QString> crearCarpeta(const QString &carpeta);

    void setPlazo(int ms) { plazoMs_ = ms; }
    const QString &alumno() const { return alumno_; }
    const QString &carpeta() const { return carpeta_; }
    QString sesion() const;
    QString archivoDeReserva() const { return reserva_; }
    qsizetype sinConfirmar() const { return qsizetype(enEspera_.size()); }
    bool atascada() const { return atascada_; }
    QThread *hilo() const { return hilo_; } // the writer's

Q_SIGNALS:
    // Once while the folder does not answer, and when it does again.
    void noResponde(const QString &aviso);
    void respondeOtraVez();
    // From the writer, as the Grabadora says them; also when a folder to be made could
    // not be.
    void sinCarpeta(const QString &mensaje);
    void archivoRehecho(const QString &mensaje);

    // To the writer's thread.
    void linea(qint64 n, const QByteArray &bytes, bool respuesta);
    void cerrar();

private:
    struct Comun;
    void encolar(const QByteArray &bytes, bool respuesta);
    void confirmadas();
    void vigilar();
    void reservar();

    QString carpeta_;
    QString alumno_;
    QString reserva_;
    std::unique_ptr<Grabadora> lineas_; // makes the lines, touches no file
    QThread *hilo_ = nullptr;
    std::shared_ptr<Comun> comun_;
    struct EnEspera
    {
        qint64 n;
        QByteArray bytes;
        QElapsedTimer desde;
    };
    std::deque<EnEspera> enEspera_;
    qint64 ultima_ = 0;
    qint64 reservadaHasta_ = 0;
    int plazoMs_ = kPlazoMs;
    bool atascada_ = false;
    bool terminada_ = false;
    QTimer vigia_;
    QThreadPool local_; // writes the kept lines, one job at a time
};

} // namespace tavirindo
