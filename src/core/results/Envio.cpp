// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Envio.h"

#include "core/results/Ajustes.h"
#include "core/results/Grabadora.h"
#include "core/results/Pendientes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace tavirindo {

// Between the window's thread, the writer's and the keeper's: how far the folder has
// taken the lines, and whether some are kept here.
struct Envio::Comun
{
    QMutex mutex;
    QWaitCondition avance;
    qint64 recibida = 0; // the last line the writer was given
    qint64 confirmada = 0; // every line up to it is in the folder
    bool reservada = false;
    qint64 reservadaHasta = 0;
    QString reserva;
    Reserva datos; // the session, without its lines
    // Held while the session's writer lives, however long a stuck folder keeps it: a
    // start meanwhile leaves this session's kept lines to it.
    std::unique_ptr<QLockFile> cerrojo;

    // Under the mutex: the kept file holds the lines after confirmada, or goes.
    std::optional<QString> reservarSinConfirmar(const std::deque<std::pair<qint64, QByteArray>> &lineas)
    {
        Reserva r = datos;
        qint64 hasta = 0;
        for (const auto &[n, bytes] : lineas)
            if (n > confirmada) {
                r.lineas << bytes;
                hasta = n;
            }
        if (r.lineas.isEmpty()) {
            quitarReserva();
            return std::nullopt;
        }
        if (std::optional<QString> fallo = pendientes::guardar(reserva, r))
            return fallo;
        reservada = true;
        reservadaHasta = hasta;
        return std::nullopt;
    }
    void quitarReserva()
    {
        if (reservada && confirmada >= reservadaHasta) {
            QFile::remove(reserva);
            reservada = false;
        }
    }
};

Envio::Envio(const QString &carpeta, const QString &alumno, const QString &equipo, const QString &pendientes,
             Carpeta crear, QObject *padre)
    : QObject(padre),
      carpeta_(carpeta),
      alumno_(alumno),
      comun_(std::make_shared<Comun>())
{
    const QDateTime inicio = QDateTime::currentDateTime();
    lineas_ = std::make_unique<Grabadora>(Grabadora::Modo::SoloLineas, carpeta, alumno, equipo, inicio, QString());
    reserva_ = pendientes::archivoDe(pendientes, lineas_->sesion());
    comun_->reserva = reserva_;
    comun_->datos = Reserva {carpeta, alumno, equipo, inicio, lineas_->sesion(), {}};
    QDir().mkpath(pendientes);
    comun_->cerrojo = std::make_unique<QLockFile>(reserva_ + u".lock");
    comun_->cerrojo->setStaleLockTime(0);
    comun_->cerrojo->tryLock(0);

    auto *escritora
            = new Grabadora(Grabadora::Modo::SoloArchivo, carpeta, alumno, equipo, inicio, lineas_->sesion());
    hilo_ = new QThread;
    hilo_->setObjectName(QStringLiteral("resultados"));
    escritora->moveToThread(hilo_);
    connect(hilo_, &QThread::finished, escritora, &QObject::deleteLater);

    // On the writer's thread. Only the shared part is touched there: this object may be
    // gone by the time a stuck folder answers.
    const std::shared_ptr<Comun> comun = comun_;
    connect(this, &Envio::linea, escritora, [escritora, comun](qint64 n, const QByteArray &bytes, bool respuesta) {
        {
            QMutexLocker bloqueo(&comun->mutex);
            comun->recibida = n;
        }
        escritora->escribir(bytes, respuesta);
    });
    connect(escritora, &Grabadora::alDia, escritora, [comun] {
        QMutexLocker bloqueo(&comun->mutex);
        comun->confirmada = comun->recibida;
        comun->avance.wakeAll();
    });
    connect(this, &Envio::cerrar, escritora, [escritora, comun] {
        escritora->reintentar();
        {
            QMutexLocker bloqueo(&comun->mutex);
            comun->quitarReserva();
        }
        QThread::currentThread()->quit();
    });
    // Back on the window's thread; gone with this object.
    connect(escritora, &Grabadora::alDia, this, &Envio::confirmadas);
    connect(escritora, &Grabadora::sinCarpeta, this, &Envio::sinCarpeta);
    connect(escritora, &Grabadora::archivoRehecho, this, &Envio::archivoRehecho);
    connect(lineas_.get(), &Grabadora::lineaLista, this, &Envio::encolar);

    local_.setMaxThreadCount(1);
    vigia_.setInterval(1000);
    connect(&vigia_, &QTimer::timeout, this, &Envio::vigilar);
    vigia_.start();
    if (crear == Carpeta::Crear)
        QMetaObject::invokeMethod(
                escritora,
                [escritora, carpeta] {
                    if (const std::optional<QString> fallo = crearCarpeta(carpeta))
                        Q_EMIT escritora->sinCarpeta(*fallo);
                },
                Qt::QueuedConnection);
    else if (carpeta == ajustes::carpetaPorOmision())
        QMetaObject::invokeMethod(escritora, [carpeta] { QDir().mkpath(carpeta); }, Qt::QueuedConnection);
    hilo_->start();
    lineas_->iniciar();
}

std::optional<QString> Envio::crearCarpeta(const QString &carpeta)
{
    if (QDir().mkpath(carpeta))
        return std::nullopt;
    return QStringLiteral("No se pudo crear la carpeta «%1».").arg(QDir::toNativeSeparators(carpeta));
}

Envio::~Envio()
{
    terminar(0);
}

QString Envio::sesion() const { return lineas_->sesion(); }

void Envio::respondida(const RespuestaDada &r) { lineas_->respondida(r); }

void Envio::contadorReiniciado() { lineas_->contadorReiniciado(); }

void Envio::encolar(const QByteArray &bytes, bool respuesta)
{
    EnEspera e {++ultima_, bytes, {}};
    e.desde.start();
    enEspera_.push_back(std::move(e));
    Q_EMIT linea(ultima_, bytes, respuesta);
    if (atascada_)
        reservar();
}

void Envio::confirmadas()
{
    qint64 hasta = 0;
    {
        QMutexLocker bloqueo(&comun_->mutex);
        hasta = comun_->confirmada;
    }
    while (!enEspera_.empty() && enEspera_.front().n <= hasta)
        enEspera_.pop_front();
    if (enEspera_.empty() && atascada_) {
        atascada_ = false;
        reservadaHasta_ = 0;
        const std::shared_ptr<Comun> comun = comun_;
        local_.start([comun] {
            QMutexLocker bloqueo(&comun->mutex);
            comun->quitarReserva();
        });
        Q_EMIT respondeOtraVez();
    }
}

void Envio::vigilar()
{
    if (enEspera_.empty() || enEspera_.front().desde.elapsed() < plazoMs_)
        return;
    if (!atascada_) {
        atascada_ = true;
        Q_EMIT noResponde(QStringLiteral("La carpeta de resultados no responde; las respuestas se guardan aquí y se "
                                         "enviarán después"));
    }
    reservar();
}

// The lines not yet taken, kept here off the window's thread.
void Envio::reservar()
{
    if (enEspera_.empty() || reservadaHasta_ == ultima_)
        return;
    reservadaHasta_ = ultima_;
    std::deque<std::pair<qint64, QByteArray>> lineas;
    for (const EnEspera &e : enEspera_)
        lineas.emplace_back(e.n, e.bytes);
    const std::shared_ptr<Comun> comun = comun_;
    local_.start([comun, lineas = std::move(lineas)] {
        QMutexLocker bloqueo(&comun->mutex);
        comun->reservarSinConfirmar(lineas);
    });
}

std::optional<QString> Envio::terminar(int esperaMs)
{
    if (terminada_)
        return std::nullopt;
    terminada_ = true;
    vigia_.stop();
    lineas_->terminar(); // the "fin" line
    Q_EMIT cerrar();
    const QDeadlineTimer plazo(esperaMs);
    std::optional<QString> perdidas;
    local_.waitForDone(); // local, and quick: never the folder
    {
        QMutexLocker bloqueo(&comun_->mutex);
        while (comun_->confirmada < ultima_)
            if (!comun_->avance.wait(&comun_->mutex, plazo))
                break;
        if (comun_->confirmada < ultima_) {
            std::deque<std::pair<qint64, QByteArray>> lineas;
            for (const EnEspera &e : enEspera_)
                lineas.emplace_back(e.n, e.bytes);
            if (const std::optional<QString> fallo = comun_->reservarSinConfirmar(lineas))
                perdidas = QStringLiteral("No se pudieron guardar las respuestas de %1 en este equipo (%2) y la "
                                          "carpeta de resultados no las recibió.")
                                   .arg(alumno_, *fallo);
        }
    }
    if (hilo_->wait(plazo)) {
        delete hilo_;
    } else {
        // A folder that does not answer keeps the writer waiting: it is left to end on
        // its own, and what it has not written is kept here.
        connect(hilo_, &QThread::finished, hilo_, &QObject::deleteLater);
    }
    hilo_ = nullptr;
    return perdidas;
}

} // namespace tavirindo
