// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Lector.h"

#include "core/files/Texto.h"
#include "core/results/ArchivoRegular.h"
#include "core/results/Formato.h"

#include <QDirIterator>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <new>

namespace tavirindo {

using namespace resultados;

namespace {

// One file read on its own: its answers carry the file's own text numbers, whose texts
// are views into the file's bytes (or into the few copies made where quotes were undone).
struct Leido
{
    bool legible = false;
    bool grande = false;
    qint64 tamano = -1; // as opened
    qint64 ms = 0;
    QByteArray datos;
    std::deque<QByteArray> copias;
    Numeracion textos;
    std::vector<RespuestaLeida> respuestas;
};

// A text as it was before the writer made it safe for a spreadsheet (desneutralizado):
// the same bytes, one fewer.
QByteArrayView sinApostrofo(QByteArrayView v) { return v.startsWith('\'') ? v.sliced(1) : v; }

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

    // The same for a pupil's name, shown as nombreLimpio makes it: names that look
    // alike are one name.
    quint32 alumno(QByteArrayView v)
    {
        if (n_ == Numeracion::kNinguno || crudo_ != v) {
            crudo_ = v; // valid while the record's field is
            const QString bruto = QString::fromUtf8(v);
            const QString limpio = nombreLimpio(bruto);
            n_ = limpio == bruto ? numero(v) : numero(l_.copias.emplace_back(limpio.toUtf8()));
            // The view may have been into a copy the next record overwrites.
            crudo_ = l_.copias.emplace_back(v.toByteArray());
        }
        return n_;
    }

private:
    Leido &l_;
    QByteArrayView crudo_;
    quint32 n_ = Numeracion::kNinguno;
};

// A real session is a few kilobytes.
constexpr qint64 kTamanoMaximo = 4 * 1024 * 1024;

Leido leerArchivo(const QString &ruta)
{
    Leido l;
    ArchivoRegular a = leerRegular(ruta, kTamanoMaximo);
    l.tamano = a.tamano;
    l.ms = a.ms;
    l.grande = a.estado == ArchivoRegular::Grande;
    if (a.estado != ArchivoRegular::Leido)
        return l;
    l.datos = std::move(a.datos);
    const char *p = l.datos.constData();
    const char *fin = p + l.datos.size();
    if (QByteArrayView(p, fin - p).startsWith(kBomUtf8))
        p += kBomUtf8.size();
    Campos c;
    const Disposicion disposicion = leerRegistro(&p, fin, c) ? disposicionDe(c) : Disposicion::Ninguna;
    if (disposicion == Disposicion::Ninguna)
        return l; // not a results file
    l.legible = true;
    LectorDeArchivo lector(l);
    QByteArray clave;
    QByteArrayView ultimaClave, ultimoTitulo;
    quint32 cuestionario = Numeracion::kNinguno, titulo = cuestionario;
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
        r.json = disposicion == Disposicion::Json;
        clave.clear();
        clave.append(c[Categoria]).append('\x1f').append(c[Numero]).append('\x1f').append(c[Huella]);
        r.alumno = lector.alumno(c[Alumno]);
        r.cuestionario = lector.repetido(clave, ultimaClave, cuestionario);
        r.titulo = lector.repetido(sinApostrofo(c[Titulo]), ultimoTitulo, titulo);
        r.terminos = lector.numero(c[Terminos]);
        r.esperadas = lector.numero(c[Esperadas]);
        r.definicion = lector.numero(sinApostrofo(c[Definicion]));
        l.respuestas.push_back(r);
    }
    return l;
}

// Whatever a file holds, its reading ends: memory that runs out is a file not read.
Leido leerSinExcepciones(const QString &ruta)
{
    try {
        return leerArchivo(ruta);
    } catch (...) {
        return {};
    }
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
    // Files of at most kTamanoMaximo: what waits stays within some tens of megabytes.
    static constexpr int kAdelanto = 4;

    void leer()
    {
        for (;;) {
            espacio_.acquire();
            const qsizetype i = siguiente_++;
            if (parar_ || i >= rutas_.size())
                return;
            Leido l = leerSinExcepciones(rutas_[i]);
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

namespace {

// Bounds on what a reading keeps, whatever the folder holds; a file that would go past one
// is named and not read. A school year (30 pupils, 600,000 answers, a few thousand texts)
// is far within each; what the summary makes grows with the pupils and quizzes.
constexpr qint64 kPresupuesto = 32 * 1024 * 1024; // the texts, roughly
constexpr qint64 kPorTexto = 112; // each text's own allocation and its places in the lists
constexpr qsizetype kRespuestasMaximas = 1500000;
constexpr qsizetype kAlumnosMaximos = 2000;
constexpr qsizetype kCuestionariosMaximos = 2000;

} // namespace

LectorDeCarpeta::LectorDeCarpeta() = default;

Clase LectorDeCarpeta::leer(const QString &carpeta)
{
    try {
        return leerCarpeta(carpeta);
    } catch (...) {
        // Nothing of a reading that could not end is kept: the next starts afresh.
        cache_.clear();
        todas_.clear();
        textos_.clear();
        numeracion_.clear();
        ocupado_ = 0;
        alumnos_.clear();
        cuestionarios_.clear();
        carpeta_.clear();
        Clase c;
        c.version = ++version_;
        c.ilegibles = 1;
        return c;
    }
}

Clase LectorDeCarpeta::leerCarpeta(const QString &carpeta)
{
    if (carpeta != carpeta_ || textos_.isEmpty()) {
        cache_.clear();
        todas_.clear();
        textos_ = {QByteArray()}; // 0 is the empty text
        numeracion_.clear();
        numeracion_.agregar(textos_.constFirst(), qHash(QByteArrayView()));
        ocupado_ = 0;
        alumnos_.clear();
        cuestionarios_.clear();
        carpeta_ = carpeta;
        ++version_; // another folder: whatever was made of the last one is not this one's
    }
    leidos_ = 0;
    QMap<QString, Entrada> vistos;
    QStringList nuevos; // to read: new, or changed since
    // Pipes, devices and links are listed too: each is counted, and none is followed.
    QDirIterator it(carpeta, {QStringLiteral("*.csv")}, QDir::Files | QDir::System | QDir::Hidden);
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
        vistos.insert(ruta, std::move(e));
    }
    nuevos.sort();
    qsizetype respuestas = 0; // kept from before
    for (const Entrada &e : std::as_const(vistos))
        respuestas += qsizetype(e.respuestas.size());

    // Each file's texts renumbered into the whole as it comes.
    if (!nuevos.isEmpty()) {
        LecturaEnParalelo lectura(nuevos);
        std::vector<quint32> global;
        for (qsizetype i = 0; i < nuevos.size(); ++i) {
            Leido l = lectura.tomar(i);
            Entrada &e = vistos[nuevos[i]];
            e.legible = l.legible;
            e.omitido = l.grande;
            respuestas -= qsizetype(e.respuestas.size());
            e.respuestas.clear();
            // Measured as opened: a file that grew while it was read is read again next time.
            if (l.tamano >= 0 && (l.tamano != e.tamano || l.ms != e.ms))
                e.tamano = -2;
            // What it would add to what is kept: texts, answers, pupils and quizzes. Each
            // text looked up once: its number in the whole, or none yet.
            qint64 nuevo = 0;
            global.resize(l.textos.size());
            for (quint32 t = 0; t < l.textos.size(); ++t) {
                global[t] = numeracion_.buscar(l.textos.texto(t), l.textos.hash(t));
                if (global[t] == Numeracion::kNinguno)
                    nuevo += l.textos.texto(t).size() + kPorTexto;
            }
            // A session's lines repeat its pupil and quiz: only a change is looked at.
            QSet<quint32> alumnos, cuestionarios; // the file's own numbers of those new to the whole
            quint32 ultimoAlumno = Numeracion::kNinguno, ultimoCuestionario = Numeracion::kNinguno;
            for (const RespuestaLeida &r : l.respuestas) {
                if (r.alumno != ultimoAlumno) {
                    ultimoAlumno = r.alumno;
                    if (global[r.alumno] == Numeracion::kNinguno || !alumnos_.contains(global[r.alumno]))
                        alumnos.insert(r.alumno);
                }
                if (r.cuestionario != ultimoCuestionario) {
                    ultimoCuestionario = r.cuestionario;
                    if (global[r.cuestionario] == Numeracion::kNinguno
                        || !cuestionarios_.contains(global[r.cuestionario]))
                        cuestionarios.insert(r.cuestionario);
                }
            }
            if (ocupado_ + nuevo > kPresupuesto || respuestas + qsizetype(l.respuestas.size()) > kRespuestasMaximas
                || alumnos_.size() + alumnos.size() > kAlumnosMaximos
                || cuestionarios_.size() + cuestionarios.size() > kCuestionariosMaximos) {
                e.legible = false;
                e.omitido = true;
                continue;
            }
            respuestas += qsizetype(l.respuestas.size());
            for (quint32 t = 0; t < l.textos.size(); ++t) {
                if (global[t] != Numeracion::kNinguno)
                    continue;
                const QByteArrayView v = l.textos.texto(t);
                textos_.append(v.toByteArray());
                global[t] = numeracion_.agregar(textos_.constLast(), l.textos.hash(t));
                ocupado_ += v.size() + kPorTexto;
            }
            ultimoAlumno = ultimoCuestionario = Numeracion::kNinguno;
            for (RespuestaLeida &r : l.respuestas) {
                for (quint32 *campo : {&r.alumno, &r.cuestionario, &r.titulo, &r.terminos, &r.esperadas, &r.definicion})
                    *campo = global[*campo];
                if (r.alumno != ultimoAlumno)
                    alumnos_.insert(ultimoAlumno = r.alumno);
                if (r.cuestionario != ultimoCuestionario)
                    cuestionarios_.insert(ultimoCuestionario = r.cuestionario);
            }
            e.respuestas = std::move(l.respuestas);
            e.respuestas.shrink_to_fit();
        }
    }
    leidos_ = int(nuevos.size());

    Clase clase;
    for (auto it = vistos.cbegin(); it != vistos.cend(); ++it) {
        ++clase.archivos;
        if (it->omitido)
            clase.omitidos << QDir(carpeta).relativeFilePath(it.key());
        else
            clase.ilegibles += !it->legible;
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
        for (const Entrada &e : std::as_const(cache_)) // by name
            todas_.append(QList<RespuestaLeida>(e.respuestas.begin(), e.respuestas.end()));
    }
    clase.respuestas = todas_;
    clase.textos = textos_;
    clase.version = version_;
    return clase;
}

} // namespace tavirindo
