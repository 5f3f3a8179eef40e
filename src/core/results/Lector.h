// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads every results file of a folder into one list of answers, files in the order of
// their names and each file's lines in order. A file is read again only when its size or
// time changed; a cut last line and a line that is not a record are left aside; a file
// that cannot be read (not a regular file, a link, no results file) is counted, and one
// too large to be a session is named. Texts are kept once each, by number, so that a
// school year of answers stays small; past a bound on what they take, further files are
// named rather than read. Every pupil writes in that folder: nothing in it can stop or
// abort a reading. Not for two threads at once: one reading at a time, then its result
// is the caller's.

#include "core/game/Anotador.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <vector>

namespace tavirindo {

struct RespuestaLeida
{
    qint64 msUtc = 0;
    qint32 offset = 0; // the writer's offset from UTC, in seconds
    quint32 alumno = 0; // indices into Clase::textos
    quint32 cuestionario = 0; // the quiz's key: category, number and fingerprint
    quint32 titulo = 0;
    quint32 terminos = 0; // as the file has them: see leerMarcados
    quint32 esperadas = 0;
    quint32 definicion = 0;
    Veredicto veredicto : 8 = Veredicto::SinTermino;
    bool json : 1 = false; // the file's layout: JSON fields or the first one
};

struct Clase
{
    QList<QByteArray> textos; // UTF-8
    QList<RespuestaLeida> respuestas; // file by file, each in its order
    int archivos = 0;
    int ilegibles = 0; // files that could not be read
    QStringList omitidos; // files left unread for their size, by name
    quint64 version = 0; // the same from one reading to the next while nothing changed
    QString texto(quint32 i) const { return QString::fromUtf8(textos.at(i)); }
};

// A text found again by its bytes, in a QHash, without copying them: whoever fills the
// table keeps the bytes alive. The hash is Qt's unseeded one, made once per text: a
// school year looks up millions of texts, and with Qt's seeded hash the hashing alone
// outweighed the rest of the reading (bench/RESULTS.md).
struct VistaDeTexto
{
    QByteArrayView bytes;
    size_t hash = 0;
    VistaDeTexto(QByteArrayView b = {}) : bytes(b), hash(qHash(b)) { }
    VistaDeTexto(QByteArrayView b, size_t h) : bytes(b), hash(h) { }
    friend bool operator==(const VistaDeTexto &a, const VistaDeTexto &b)
    {
        return a.hash == b.hash && a.bytes == b.bytes;
    }
    friend size_t qHash(const VistaDeTexto &v, size_t seed) { return v.hash ^ seed; }
};

struct ArchivoLeido;

class LectorDeCarpeta
{
public:
    LectorDeCarpeta();
    Clase leer(const QString &carpeta);
    // How many files the last reading had to read (not kept from before).
    int leidosUltimaVez() const { return leidos_; }

private:
    struct Entrada
    {
        qint64 tamano = -1;
        qint64 ms = 0;
        bool legible = false;
        bool omitido = false;
        std::vector<RespuestaLeida> respuestas;
    };
    using Entradas = QMap<QString, Entrada>; // by path: by name, in one folder

    Clase leerCarpeta(const QString &carpeta);
    void olvidar();
    QStringList cambiados(const QString &carpeta, Entradas &vistos);
    void leerCambiados(const QStringList &rutas, Entradas &vistos);
    void agregar(Entrada &e, const ArchivoLeido &l, qsizetype &respuestas);
    Clase reunir(const QString &carpeta, Entradas &&vistos, bool nadaLeido);

    QString carpeta_;
    Entradas cache_;
    QList<QByteArray> textos_; // every text met, in the order of their numbers
    QHash<VistaDeTexto, quint32> numeros_; // views into textos_
    QList<RespuestaLeida> todas_; // their answers, kept while nothing changes
    quint64 version_ = 0;
    int leidos_ = 0;
    qint64 ocupado_ = 0; // what textos_ takes, roughly
    QSet<quint32> alumnos_; // the pupils and quizzes of the answers kept, by text
    QSet<quint32> cuestionarios_;
};

} // namespace tavirindo
