// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/score/Sonidos.h"

#include "core/content/Unidades.h"
#include "ui/base/Plataforma.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QResource>
#include <QtEndian>

namespace tavirindo {
namespace {

// RIFF fields are little-endian, whatever the host's order.
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }

} // namespace

Onda Onda::leer(const QByteArray &a)
{
    Onda o;
    // The whole file is kept in the Onda, and muestras is later made to point into this copy, not
    // into a. A failed read keeps the file but has no samples, and reproducir treats that as
    // silence.
    o.archivo = a;
    if (a.size() < 12 || !a.startsWith("RIFF") || a.mid(8, 4) != "WAVE")
        return o;
    bool formatoValido = false;
    // Each chunk is a 4-byte id and a 32-bit size, followed by its body. The walk stops when fewer
    // than 8 bytes remain.
    for (qsizetype i = 12; i + 8 <= a.size();) {
        const QByteArray id = a.mid(i, 4);
        const qint64 tam = u32(a.constData() + i + 4);
        const qsizetype cuerpo = i + 8;
        // If any chunk claims more bytes than are left, the whole read comes back empty, even when
        // fmt and data were already found.
        if (cuerpo + tam > a.size())
            return {};
        const char *p = a.constData() + cuerpo;
        if (id == "fmt " && tam >= 16) {
            // Only PCM (tag 1), 2 channels, 44100 Hz and 16 bits pass. The format is filled in
            // either way, but only formatoValido decides the result.
            formatoValido = u16(p) == 1 && u16(p + 2) == 2 && u32(p + 4) == 44100 && u16(p + 14) == 16;
            o.formato.setSampleRate(44100);
            o.formato.setChannelCount(2);
            o.formato.setSampleFormat(QAudioFormat::Int16);
        } else if (id == "fact" && tam >= 4) {
            o.cuadros = u32(p);
        } else if (id == "data") {
            o.muestras = QByteArray::fromRawData(o.archivo.constData() + cuerpo, qsizetype(tam));
        }
        // Bodies are padded to an even length. A 5-byte chunk at offset 12 sends the walk to 12 +
        // 8 + 5 + 1 = 26.
        i = cuerpo + tam + (tam & 1);
    }
    if (!formatoValido || o.muestras.isEmpty())
        return {};
    // Without a fact chunk, the frame count comes from the bytes, at 4 bytes per 16-bit stereo
    // frame. 176400 bytes give 44100 frames, one second.
    if (o.cuadros == 0)
        o.cuadros = o.muestras.size() / 4;
    return o;
}

SonidoOle::SonidoOle(const QString &nombre, const QString &recurso, QObject *padre) : QObject(padre)
{
    setObjectName(nombre);
    // The program's own sounds are stored uncompressed: their samples are read where they
    // lie, without a copy, and only those the output takes are ever brought into memory.
    const QResource r(recurso);
    if (r.isValid())
        onda_ = Onda::leer(r.compressionAlgorithm() == QResource::NoCompression
                                   ? QByteArray::fromRawData(reinterpret_cast<const char *>(r.data()), r.size())
                                   : r.uncompressedData());
    buffer_.setBuffer(&onda_.muestras);
}

SonidoOle::~SonidoOle()
{
    // A sink that was made is stopped before the buffer it reads from goes away.
    if (salida_)
        salida_->stop();
}

void SonidoOle::reproducir()
{
    // Samples are empty for a missing resource or a file read as empty, so nothing is played.
    if (onda_.muestras.isEmpty())
        return;
    // The sink is made on the first request that can play and is reused after that. If no device
    // fits, every later request tries the device again.
    if (!salida_) {
        const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
        if (dispositivo.isNull() || !dispositivo.isFormatSupported(onda_.formato))
            return; // no audio output here: the game goes on in silence
        salida_ = std::make_unique<QAudioSink>(dispositivo, onda_.formato);
    }
    // Stopping, closing and reopening puts the buffer back at byte 0, so a repeated request starts
    // the sound from the beginning.
    salida_->stop();
    buffer_.close();
    buffer_.open(QIODevice::ReadOnly);
    salida_->start(&buffer_);
}

// The buffer's position counts the bytes the sink has read. It is 0 before the first play.
qint64 SonidoOle::bytesEntregados() const { return buffer_.isOpen() ? buffer_.pos() : 0; }

ReproductorDeSonidos::ReproductorDeSonidos() { setObjectName(QStringLiteral("frmSonidos")); }

void ReproductorDeSonidos::sonar(Sonido s)
{
    // Each sound is created on its first request and parented to the player, so it lives as long
    // as the player.
    if (s == Sonido::Risita && !risita_)
        risita_ = new SonidoOle(QStringLiteral("risita"), QStringLiteral(":/sonidos/risita.wav"), this);
    if (s == Sonido::Nono && !nono_)
        nono_ = new SonidoOle(QStringLiteral("nono"), QStringLiteral(":/sonidos/nono.wav"), this);
    (s == Sonido::Risita ? risita_ : nono_)->reproducir();
}

} // namespace tavirindo
