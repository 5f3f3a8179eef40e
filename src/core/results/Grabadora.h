// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes one pupil's session into a file of its own in the results folder: created
// exclusively under a name no other machine or session can take, only ever appended to,
// each line handed to the system at once. Many machines write into one shared folder
// without locks, since no two write the same file. A folder that cannot be written is
// told once; the lines wait in memory and go out as soon as it can be written again. A
// file that vanished or was replaced under it is noticed at the next line, written anew
// whole into a new file, and told once.
//
// The same writer can be cut in two halves for a share that may stop answering (Envio):
// one that only makes the lines, on the window's thread, and one that only writes the
// lines it is given, on a thread of its own.

#include "core/game/Anotador.h"

#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <optional>

namespace tavirindo {

class Grabadora final : public QObject, public Anotador
{
    Q_OBJECT
public:
    // Starts the session: its "inicio" line, and the file if the folder can take it.
    // permisos: the new file's; by default the owner's and, in a shared folder, the
    // teachers' group may read it.
    Grabadora(const QString &carpeta, const QString &alumno, const QString &equipo, QObject *padre = nullptr,
              QFileDevice::Permissions permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ReadGroup);
    ~Grabadora() override;

    enum class Modo {
        Completa, // makes the lines and writes them
        SoloLineas, // makes the lines, gives them out as lineaLista, touches no file
        SoloArchivo, // writes the lines given to escribir, makes none
    };
    // A half: nothing is made or written until iniciar() or escribir().
    Grabadora(Modo modo, const QString &carpeta, const QString &alumno, const QString &equipo,
              const QDateTime &inicio, const QString &sesion, QObject *padre = nullptr);
    void iniciar(); // the "inicio" line
    // SoloArchivo: one line as lineaLista gave it.
    void escribir(const QByteArray &linea, bool respuesta);
    // The next line made carries this time rather than the clock's (the answer's own time,
    // when the line is made later).
    void respondidaEn(const RespuestaDada &r, const QDateTime &cuando);

    void respondida(const RespuestaDada &r) override;
    void contadorReiniciado() override;
    // Writes the "fin" line and closes the file. Nothing when every line was written;
    // otherwise the Spanish sentence that says how many answers were lost, and why.
    std::optional<QString> terminar();
    // Tries the lines still waiting; true when none is left.
    bool reintentar();

    const QString &alumno() const { return alumno_; }
    const QString &carpeta() const { return carpeta_; }
    const QString &equipo() const { return equipo_; }
    const QString &sesion() const { return sesion_; }
    const QDateTime &inicio() const { return inicio_; }
    QString archivo() const { return archivo_.fileName(); } // empty until created
    qsizetype pendientes() const { return pendientes_.size(); }

    // A file name: the day and time, the machine, the pupil and a random part, each made
    // of letters, digits and hyphens only.
    static QString nombreDeArchivo(const QDateTime &inicio, const QString &equipo, const QString &alumno,
                                   const QString &azar);

Q_SIGNALS:
    // The folder could not be written: once, until it can be again.
    void sinCarpeta(const QString &mensaje);
    void carpetaRecuperada();
    // Every line given so far is in the file.
    void alDia();
    // SoloLineas: a line made, in order.
    void lineaLista(const QByteArray &linea, bool respuesta);
    // The file went away (or another took its name) during the session: written anew.
    void archivoRehecho(const QString &mensaje);

private:
    void agregar(const QString &evento, const QStringList &cuestionario, const QStringList &respuesta);
    bool abrir();
    bool vaciar();
    bool sigueSiendoElMismo() const;

    QString carpeta_;
    QString alumno_;
    QString equipo_;
    QString sesion_;
    QDateTime inicio_;
    QFile archivo_;
    QFileDevice::Permissions permisos_;
    struct Linea
    {
        QByteArray bytes;
        bool respuesta;
    };
    QList<Linea> pendientes_;
    QList<Linea> escritas_; // in the present file, to write anew if it goes away
    Modo modo_ = Modo::Completa;
    std::optional<QDateTime> momento_;
    bool rehechoDicho_ = false;
    qsizetype respuestasPendientes_ = 0;
    QString ultimoMotivo_;
    bool caida_ = false;
    bool terminada_ = false;
    QTimer reintento_ {this}; // a child, so that it moves with the writer to its thread
};

} // namespace tavirindo
