// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two sounds, risita (a giggle, after a correct answer) and nono (after a wrong
// one), read on the first request and kept until the program ends.
//
// A request returns at once; the sound plays to its end (an audio sink fed from
// memory, not QSoundEffect, which in Qt 6.4 drops the end of a sound). A sound asked
// for again while it plays starts over; the two different sounds mix. Without a
// working audio output a request does nothing.

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <memory>

#include "core/game/Pantalla.h"

class QAudioSink;

namespace tavirindo {

// The samples of a RIFF/WAVE file in the program's own format: PCM, 2 channels,
// 44,100 Hz, 16 bits. Anything else reads as empty.
struct Onda
{
    QAudioFormat formato;
    QByteArray muestras; // inside archivo: no copy
    qint64 cuadros = 0; // sample frames, as the fact chunk gives them
    QByteArray archivo; // the whole file, which muestras points into
    static Onda leer(const QByteArray &archivo);
};

class SonidoOle : public QObject
{
public:
    SonidoOle(const QString &nombre, const QString &recurso, QObject *padre);
    ~SonidoOle() override;
    void reproducir();
    const Onda &onda() const { return onda_; }
    qint64 bytesEntregados() const; // how much of the sound the output has taken

private:
    Onda onda_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> salida_;
};

// What plays the game's sounds: the frame is given one, as it is given its messenger,
// so that tests can count the requests instead.
class Reproductor
{
public:
    virtual ~Reproductor() = default;
    virtual void sonar(Sonido s) = 0; // returns at once
};

// frmSonidos: the program's player.
class ReproductorDeSonidos final : public QObject, public Reproductor
{
public:
    ReproductorDeSonidos();
    void sonar(Sonido s) override;
    // Each is null until the first request for it.
    SonidoOle *risita() const { return risita_; }
    SonidoOle *nono() const { return nono_; }

private:
    SonidoOle *risita_ = nullptr;
    SonidoOle *nono_ = nullptr;
};

} // namespace tavirindo
