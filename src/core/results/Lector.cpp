// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Lector.h"

#include "core/files/Texto.h"
#include "core/results/ArchivoRegular.h"
#include "core/results/Formato.h"

#include <QDirIterator>
#include <QtConcurrent/QtConcurrentMap>

#include <deque>
#include <utility>

namespace tavirindo {

using namespace resultados;

// One file read on its own: its answers carry the file's own text numbers, whose texts
// are views into the file's bytes (or into the few copies made where quotes were undone).
struct ArchivoLeido
{
    bool legible = false;
    bool grande = false;
    qint64 tamano = -1; // as opened
    qint64 ms = 0;
    QByteArray datos;
    std::deque<QByteArray> copias;
    std::vector<VistaDeTexto> textos; // in the order first met
    QHash<VistaDeTexto, quint32> numeros;
    std::vector<RespuestaLeida> respuestas;
};

namespace {

constexpr quint32 kNinguno = ~quint32(0);

// A text as it was before the writer made it safe for a spreadsheet (desneutralizado):
// the same bytes, one fewer.
QByteArrayView sinApostrofo(QByteArrayView v) { return v.startsWith('\'') ? v.sliced(1) : v; }

class LectorDeArchivo
{
public:
    explicit LectorDeArchivo(ArchivoLeido &l) : l_(l) { }

    // The text's number in the file; a text that is not in the file's bytes is copied
    // the first time, since the view it came in is about to be overwritten.
    quint32 numero(QByteArrayView v) { return numerar(v).value(); }

    // A session's pupil and quiz repeat line after line: looked up only when they change.
    quint32 repetido(QByteArrayView v, QByteArrayView &ultimo, quint32 &n)
    {
        if (n == kNinguno || ultimo != v) {
            const auto it = numerar(v);
            ultimo = it.key().bytes;
            n = it.value();
        }
        return n;
    }

    // The same for a pupil's name, shown as nombreLimpio makes it: names that look
    // alike are one name.
    quint32 alumno(QByteArrayView v)
    {
        if (n_ == kNinguno || crudo_ != v) {
            const QString bruto = QString::fromUtf8(v);
            const QString limpio = nombreLimpio(bruto);
            n_ = limpio == bruto ? numero(v) : numero(l_.copias.emplace_back(limpio.toUtf8()));
            // The view may have been into a copy the next record overwrites.
            crudo_ = l_.copias.emplace_back(v.toByteArray());
        }
        return n_;
    }

private:
    QHash<VistaDeTexto, quint32>::const_iterator numerar(QByteArrayView bytes)
    {
        VistaDeTexto v(bytes);
        const auto it = l_.numeros.constFind(v);
        if (it != l_.numeros.cend())
            return it;
        const char *base = l_.datos.constData();
        if (!bytes.isEmpty() && (bytes.data() < base || bytes.data() + bytes.size() > base + l_.datos.size()))
            v.bytes = l_.copias.emplace_back(bytes.toByteArray());
        l_.textos.push_back(v);
        return l_.numeros.insert(v, quint32(l_.textos.size() - 1));
    }

    ArchivoLeido &l_;
    QByteArrayView crudo_;
    quint32 n_ = kNinguno;
};

// A real session is a few kilobytes.
constexpr qint64 kTamanoMaximo = 4 * 1024 * 1024;

// The answer a record holds, its texts numbered by lector; false when the record is
// another event or not a well-made answer.
bool leerRespuesta(const Campos &c, LectorDeArchivo &lector, RespuestaLeida &r)
{
    if (c.size() != kCampos || c[Evento] != "respuesta")
        return false;
    int offset = 0;
    if (!leerFecha(c[Fecha], &r.msUtc, &offset))
        return false;
    r.offset = offset;
    const QByteArrayView d = c[Resultado];
    if (d == "correcta")
        r.veredicto = Veredicto::Correcta;
    else if (d == "incorrecta")
        r.veredicto = Veredicto::Incorrecta;
    else if (d == "sin término")
        r.veredicto = Veredicto::SinTermino;
    else
        return false;
    r.alumno = lector.alumno(c[Alumno]);
    r.terminos = lector.numero(c[Terminos]);
    r.esperadas = lector.numero(c[Esperadas]);
    r.definicion = lector.numero(sinApostrofo(c[Definicion]));
    return true;
}

ArchivoLeido leerSesion(const QString &ruta)
{
    ArchivoLeido l;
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
    const Disposicion disposicion = leerFila(&p, fin, c) ? disposicionDe(c) : Disposicion::Ninguna;
    if (disposicion == Disposicion::Ninguna)
        return l; // not a results file
    l.legible = true;
    LectorDeArchivo lector(l);
    QByteArray clave;
    QByteArrayView ultimaClave, ultimoTitulo;
    quint32 cuestionario = kNinguno, titulo = kNinguno;
    while (leerFila(&p, fin, c)) {
        RespuestaLeida r;
        if (!leerRespuesta(c, lector, r))
            continue;
        r.json = disposicion == Disposicion::Json;
        clave.clear();
        clave.append(c[Categoria]).append('\x1f').append(c[Numero]).append('\x1f').append(c[Huella]);
        r.cuestionario = lector.repetido(clave, ultimaClave, cuestionario);
        r.titulo = lector.repetido(sinApostrofo(c[Titulo]), ultimoTitulo, titulo);
        l.respuestas.push_back(r);
    }
    return l;
}

// Whatever a file holds, its reading ends: memory that runs out is a file not read.
ArchivoLeido leerSinExcepciones(const QString &ruta)
{
    try {
        return leerSesion(ruta);
    } catch (...) {
        return {};
    }
}

// Bounds on what a reading keeps, whatever the folder holds; a file that would go past one
// is named and not read. A school year (30 pupils, 600,000 answers, a few thousand texts)
// is far within each; what the summary makes grows with the pupils and quizzes.
constexpr qint64 kPresupuesto = 32 * 1024 * 1024; // the texts, roughly
constexpr qint64 kPorTexto = 112; // each text's own allocation and its places in the lists
constexpr qsizetype kRespuestasMaximas = 1500000;
constexpr qsizetype kAlumnosMaximos = 2000;
constexpr qsizetype kCuestionariosMaximos = 2000;

// The files are read on the pool's threads and added in their order, a batch at a time:
// what waits to be added stays within a batch, some megabytes, whatever the folder holds.
constexpr qint64 kBytesPorTanda = 16 * 1024 * 1024;
constexpr qsizetype kArchivosPorTanda = 64;

} // namespace

LectorDeCarpeta::LectorDeCarpeta() = default;

Clase LectorDeCarpeta::leer(const QString &carpeta)
{
    try {
        return leerCarpeta(carpeta);
    } catch (...) {
        // Nothing of a reading that could not end is kept: the next starts afresh.
        olvidar();
        Clase c;
        c.version = ++version_;
        c.ilegibles = 1;
        return c;
    }
}

void LectorDeCarpeta::olvidar()
{
    cache_.clear();
    todas_.clear();
    textos_.clear();
    numeros_.clear();
    ocupado_ = 0;
    alumnos_.clear();
    cuestionarios_.clear();
    carpeta_.clear();
}

Clase LectorDeCarpeta::leerCarpeta(const QString &carpeta)
{
    if (carpeta != carpeta_ || textos_.isEmpty()) {
        olvidar();
        textos_ = {QByteArray()}; // 0 is the empty text
        numeros_.insert(QByteArrayView(), 0);
        carpeta_ = carpeta;
        ++version_; // another folder: whatever was made of the last one is not this one's
    }
    Entradas vistos;
    const QStringList nuevos = cambiados(carpeta, vistos);
    leerCambiados(nuevos, vistos);
    leidos_ = int(nuevos.size());
    return reunir(carpeta, std::move(vistos), nuevos.isEmpty());
}

// Every file of the folder into vistos, with what was kept of it; the new and the changed
// since, by name, to be read.
QStringList LectorDeCarpeta::cambiados(const QString &carpeta, Entradas &vistos)
{
    QStringList nuevos;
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
    return nuevos;
}

void LectorDeCarpeta::leerCambiados(const QStringList &rutas, Entradas &vistos)
{
    qsizetype respuestas = 0; // kept from before
    for (const Entrada &e : std::as_const(vistos))
        respuestas += qsizetype(e.respuestas.size());
    for (qsizetype desde = 0; desde < rutas.size();) {
        qsizetype hasta = desde;
        for (qint64 bytes = 0; hasta < rutas.size() && hasta - desde < kArchivosPorTanda && bytes < kBytesPorTanda; ++hasta)
            bytes += std::max<qint64>(vistos.constFind(rutas[hasta])->tamano, 0);
        const QStringList tanda = rutas.sliced(desde, hasta - desde);
        qsizetype i = 0; // OrderedReduce: the files come in the batch's order, one at a time
        QtConcurrent::blockingMappedReduced<int>(
            tanda, leerSinExcepciones, [&](int &, const ArchivoLeido &l) { agregar(vistos[tanda[i++]], l, respuestas); },
            QtConcurrent::OrderedReduce);
        desde = hasta;
    }
}

// A file's answers added to what is kept, its texts renumbered into the whole; left out
// and named when it would take the reading past a bound.
void LectorDeCarpeta::agregar(Entrada &e, const ArchivoLeido &l, qsizetype &respuestas)
{
    e.legible = l.legible;
    e.omitido = l.grande;
    respuestas -= qsizetype(e.respuestas.size());
    e.respuestas.clear();
    // Measured as opened: a file that grew while it was read is read again next time.
    if (l.tamano >= 0 && (l.tamano != e.tamano || l.ms != e.ms))
        e.tamano = -2;
    // What it would add to what is kept: texts, answers, pupils and quizzes. Each text
    // looked up once: its number in the whole, or none yet.
    qint64 nuevo = 0;
    std::vector<quint32> global(l.textos.size());
    for (size_t t = 0; t < l.textos.size(); ++t) {
        global[t] = numeros_.value(l.textos[t], kNinguno);
        if (global[t] == kNinguno)
            nuevo += l.textos[t].bytes.size() + kPorTexto;
    }
    // A session's lines repeat its pupil and quiz: only a change is looked at.
    QSet<quint32> alumnos, cuestionarios; // the file's own numbers of those new to the whole
    quint32 ultimoAlumno = kNinguno, ultimoCuestionario = kNinguno;
    const auto nuevoEn = [&](quint32 t, const QSet<quint32> &conocidos) {
        return global[t] == kNinguno || !conocidos.contains(global[t]);
    };
    for (const RespuestaLeida &r : l.respuestas) {
        if (std::exchange(ultimoAlumno, r.alumno) != r.alumno && nuevoEn(r.alumno, alumnos_))
            alumnos.insert(r.alumno);
        if (std::exchange(ultimoCuestionario, r.cuestionario) != r.cuestionario && nuevoEn(r.cuestionario, cuestionarios_))
            cuestionarios.insert(r.cuestionario);
    }
    if (ocupado_ + nuevo > kPresupuesto || respuestas + qsizetype(l.respuestas.size()) > kRespuestasMaximas
        || alumnos_.size() + alumnos.size() > kAlumnosMaximos
        || cuestionarios_.size() + cuestionarios.size() > kCuestionariosMaximos) {
        e.legible = false;
        e.omitido = true;
        return;
    }
    respuestas += qsizetype(l.respuestas.size());
    for (size_t t = 0; t < l.textos.size(); ++t) {
        if (global[t] != kNinguno)
            continue;
        global[t] = quint32(textos_.size());
        textos_.append(l.textos[t].bytes.toByteArray());
        numeros_.insert({textos_.constLast(), l.textos[t].hash}, global[t]);
        ocupado_ += l.textos[t].bytes.size() + kPorTexto;
    }
    e.respuestas.reserve(l.respuestas.size());
    ultimoAlumno = ultimoCuestionario = kNinguno;
    for (RespuestaLeida r : l.respuestas) {
        for (quint32 *campo : {&r.alumno, &r.cuestionario, &r.titulo, &r.terminos, &r.esperadas, &r.definicion})
            *campo = global[*campo];
        if (std::exchange(ultimoAlumno, r.alumno) != r.alumno)
            alumnos_.insert(r.alumno);
        if (std::exchange(ultimoCuestionario, r.cuestionario) != r.cuestionario)
            cuestionarios_.insert(r.cuestionario);
        e.respuestas.push_back(r);
    }
}

// What the folder holds now: the files counted, and the answers of every file by name,
// gathered again only when something changed.
Clase LectorDeCarpeta::reunir(const QString &carpeta, Entradas &&vistos, bool nadaLeido)
{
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
    const bool igual = nadaLeido && cache_.isEmpty();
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
