// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Lector.h"

#include "core/files/Texto.h"
#include "core/results/Formato.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <deque>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace tavirindo {

using namespace resultados;

namespace {

// One file read on its own: its answers carry the file's own text numbers, whose texts
// are views into the file's bytes (or into the few copies made where quotes were undone).
struct Leido
{
    bool legible = false;
    QByteArray datos;
    std::deque<QByteArray> copias;
    Numeracion textos;
    std::vector<RespuestaLeida> respuestas;
};

class LectorDeArchivo
{
public:
    explicit LectorDeArchivo(Leido &l) : l_(l) { }

    // The text's number in the file; a text that is not in the file's bytes is copied
    // the first time, since the view it came in is about to be overwritten.
    quint32 numero(QByteArrayView v)
    {
        const size_t h = qHash(v);
        const char *base = l_.datos.constData();
        if (v.isEmpty() || (v.data() >= base && v.data() + v.size() <= base + l_.datos.size()))
            return l_.textos.numero(v, h);
        const quint32 n = l_.textos.buscar(v, h);
        return n != Numeracion::kNinguno ? n : l_.textos.agregar(l_.copias.emplace_back(v.toByteArray()), h);
    }

    // A session's pupil and quiz repeat line after line: looked up only when they change.
    quint32 repetido(QByteArrayView v, QByteArrayView &ultimo, quint32 &n)
    {
        if (n == Numeracion::kNinguno || ultimo != v) {
            n = numero(v);
            ultimo = l_.textos.texto(n);
        }
        return n;
    }

private:
    Leido &l_;
};

Leido leerArchivo(const QString &ruta)
{
    Leido l;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return l;
    l.datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return l;
    const char *p = l.datos.constData();
    const char *fin = p + l.datos.size();
    if (QByteArrayView(p, fin - p).startsWith(kBomUtf8))
        p += kBomUtf8.size();
    Campos c;
    if (!leerRegistro(&p, fin, c) || c.size() != kCampos || c[Fecha] != "fecha")
        return l; // not a results file
    l.legible = true;
    LectorDeArchivo lector(l);
    QByteArray clave;
    QByteArrayView ultimoAlumno, ultimaClave, ultimoTitulo;
    quint32 alumno = Numeracion::kNinguno, cuestionario = alumno, titulo = alumno;
    while (leerRegistro(&p, fin, c)) {
        if (c.size() != kCampos || c[Evento] != "respuesta")
            continue;
        RespuestaLeida r;
        int offset = 0;
        if (!leerFecha(c[Fecha], &r.msUtc, &offset))
            continue;
        r.offset = offset;
        const QByteArrayView d = c[Resultado];
        if (d == "correcta")
            r.veredicto = Veredicto::Correcta;
        else if (d == "incorrecta")
            r.veredicto = Veredicto::Incorrecta;
        else if (d == "sin término")
            r.veredicto = Veredicto::SinTermino;
        else
            continue;
        clave.clear();
        clave.append(c[Categoria]).append('\x1f').append(c[Numero]).append('\x1f').append(c[Huella]);
        r.alumno = lector.repetido(c[Alumno], ultimoAlumno, alumno);
        r.cuestionario = lector.repetido(clave, ultimaClave, cuestionario);
        r.titulo = lector.repetido(c[Titulo], ultimoTitulo, titulo);
        r.terminos = lector.numero(c[Terminos]);
        r.esperadas = lector.numero(c[Esperadas]);
        r.definicion = lector.numero(c[Definicion]);
        l.respuestas.push_back(r);
    }
    return l;
}

// A file's size and modification time (milliseconds since the epoch), in one look at it.
// QFileInfo gives the time as a local date and time, whose conversion costs more than
// the look itself: at the size of a school year's folder, most of a reading where
// nothing changed.
struct Sello
{
    qint64 tamano = -1;
    qint64 ms = 0;
};

Sello selloDe(const QString &ruta)
{
#ifdef Q_OS_UNIX
    struct stat estado
    { };
    if (::stat(QFile::encodeName(ruta).constData(), &estado) == 0)
        return {qint64(estado.st_size), qint64(estado.st_mtim.tv_sec) * 1000 + estado.st_mtim.tv_nsec / 1000000};
    return {};
#else
    const QFileInfo info(ruta);
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
#endif
}

// Reads the files on threads of its own and hands them over in the order given, each
// as soon as it and those before it are read. The readers run at most kAdelanto files
// ahead of the one taking them, which bounds what waits in memory.
class LecturaEnParalelo
{
public:
    explicit LecturaEnParalelo(const QStringList &rutas) : rutas_(rutas), leidos_(size_t(rutas.size()))
    {
        const int hilos = std::max(1, QThread::idealThreadCount());
        hilos_.setMaxThreadCount(hilos);
        for (int h = 0; h < hilos; ++h)
            hilos_.start([this] { leer(); });
    }
    ~LecturaEnParalelo()
    {
        parar_ = true;
        espacio_.release(kAdelanto);
        hilos_.waitForDone();
    }

    // The i-th file, read; call for 0, 1, 2… in turn.
    Leido tomar(qsizetype i)
    {
        {
            QMutexLocker cerrojo(&mutex_);
            while (!leidos_[size_t(i)].listo)
                listo_.wait(&mutex_);
        }
        Leido l = std::move(leidos_[size_t(i)].leido);
        espacio_.release();
        return l;
    }

private:
    static constexpr int kAdelanto = 256;

    void leer()
    {
        for (;;) {
            espacio_.acquire();
            const qsizetype i = siguiente_++;
            if (parar_ || i >= rutas_.size())
                return;
            Leido l = leerArchivo(rutas_[i]);
            QMutexLocker cerrojo(&mutex_);
            leidos_[size_t(i)].leido = std::move(l);
            leidos_[size_t(i)].listo = true;
            listo_.wakeAll();
        }
    }

    struct Casilla
    {
        Leido leido;
        bool listo = false;
    };
    const QStringList rutas_;
    std::vector<Casilla> leidos_;
    std::atomic<qsizetype> siguiente_ {0};
    std::atomic<bool> parar_ {false};
    QSemaphore espacio_ {kAdelanto};
    QMutex mutex_;
    QWaitCondition listo_;
    QThreadPool hilos_; // last: its threads stop before what they use goes
};

} // namespace

LectorDeCarpeta::LectorDeCarpeta() = default;

Clase LectorDeCarpeta::leer(const QString &carpeta)
{
    if (carpeta != carpeta_ || textos_.isEmpty()) {
        cache_.clear();
        todas_.clear();
        textos_ = {QByteArray()}; // 0 is the empty text
        numeracion_.clear();
        numeracion_.agregar(textos_.constFirst(), qHash(QByteArrayView()));
        carpeta_ = carpeta;
        ++version_; // another folder: whatever was made of the last one is not this one's
    }
    leidos_ = 0;
    QHash<QString, Entrada> vistos;
    QStringList nuevos; // to read: new, or changed since
    QDirIterator it(carpeta, {QStringLiteral("*.csv")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString ruta = it.filePath();
        Entrada e = cache_.take(ruta);
        const Sello sello = selloDe(ruta);
        if (e.tamano != sello.tamano || e.ms != sello.ms) {
            e.tamano = sello.tamano;
            e.ms = sello.ms;
            nuevos << ruta;
        }
        vistos.emplace(ruta, std::move(e));
    }

    // Each file's texts renumbered into the whole as it comes.
    if (!nuevos.isEmpty()) {
        LecturaEnParalelo lectura(nuevos);
        std::vector<quint32> global;
        for (qsizetype i = 0; i < nuevos.size(); ++i) {
            Leido l = lectura.tomar(i);
            Entrada &e = vistos[nuevos[i]];
            e.legible = l.legible;
            global.resize(l.textos.size());
            for (quint32 t = 0; t < l.textos.size(); ++t) {
                const QByteArrayView v = l.textos.texto(t);
                const size_t h = l.textos.hash(t);
                quint32 n = numeracion_.buscar(v, h);
                if (n == Numeracion::kNinguno) {
                    textos_.append(v.toByteArray());
                    n = numeracion_.agregar(textos_.constLast(), h);
                }
                global[t] = n;
            }
            for (RespuestaLeida &r : l.respuestas)
                for (quint32 *campo : {&r.alumno, &r.cuestionario, &r.titulo, &r.terminos, &r.esperadas, &r.definicion})
                    *campo = global[*campo];
            e.respuestas = std::move(l.respuestas);
            e.respuestas.shrink_to_fit();
        }
    }
    leidos_ = int(nuevos.size());

    Clase clase;
    for (const Entrada &e : std::as_const(vistos)) {
        ++clase.archivos;
        clase.ilegibles += !e.legible;
    }
    // Nothing new or changed, nothing gone (every file of the cache was seen again): the
    // answers as they were gathered last time.
    const bool igual = nuevos.isEmpty() && cache_.isEmpty();
    cache_ = std::move(vistos); // files gone from the folder go from the cache too
    if (!igual) {
        ++version_;
        todas_.clear();
        size_t total = 0;
        for (const Entrada &e : std::as_const(cache_))
            total += e.respuestas.size();
        todas_.reserve(qsizetype(total));
        for (const Entrada &e : std::as_const(cache_))
            todas_.append(QList<RespuestaLeida>(e.respuestas.begin(), e.respuestas.end()));
    }
    clase.respuestas = todas_;
    clase.textos = textos_;
    clase.version = version_;
    return clase;
}

} // namespace tavirindo
