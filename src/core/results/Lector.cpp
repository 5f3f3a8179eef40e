// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Lector.h"

#include "core/results/Formato.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace tavirindo {

using namespace resultados;

quint32 LectorDeCarpeta::Textos::id(QByteArrayView texto)
{
    const size_t h = qHash(texto);
    for (auto it = porHash.constFind(h); it != porHash.cend() && it.key() == h; ++it)
        if (lista.at(*it) == texto)
            return *it;
    const auto n = quint32(lista.size());
    lista << texto.toByteArray();
    porHash.insert(h, n);
    return n;
}

namespace {

struct Leido
{
    bool legible = false;
    LectorDeCarpeta::Textos textos;
    std::vector<RespuestaLeida> respuestas; // with the file's own numbers
};

Leido leerArchivo(const QString &ruta)
{
    Leido l;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return l;
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return l;
    const char *p = datos.constData();
    const char *fin = p + datos.size();
    if (QByteArrayView(p, fin - p).startsWith(kBom))
        p += kBom.size();
    Campos c;
    if (!leerRegistro(&p, fin, c) || c.size() != kCampos || c[Fecha] != "fecha")
        return l; // not a results file
    l.legible = true;
    l.textos.id({}); // 0 is the empty text, as in the whole
    QByteArray clave;
    // A session's pupil and quiz repeat line after line: numbered again only when they change.
    QByteArray ultimoAlumno, ultimaClave, ultimoTitulo;
    quint32 alumno = 0, cuestionario = 0, titulo = 0;
    const auto repetido = [&l](QByteArrayView v, QByteArray &ultimo, quint32 &id) {
        if (id == 0 || ultimo != v) {
            ultimo = v.toByteArray();
            id = l.textos.id(v);
        }
        return id;
    };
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
        r.alumno = repetido(c[Alumno], ultimoAlumno, alumno);
        r.cuestionario = repetido(clave, ultimaClave, cuestionario);
        r.titulo = repetido(c[Titulo], ultimoTitulo, titulo);
        r.terminos = l.textos.id(c[Terminos]);
        r.esperadas = l.textos.id(c[Esperadas]);
        r.definicion = l.textos.id(c[Definicion]);
        l.respuestas.push_back(r);
    }
    return l;
}

} // namespace

namespace {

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

} // namespace

LectorDeCarpeta::LectorDeCarpeta() { textos_.id({}); } // 0 is the empty text

Clase LectorDeCarpeta::leer(const QString &carpeta)
{
    if (carpeta != carpeta_) {
        cache_.clear();
        todas_.clear();
        orden_.clear();
        carpeta_ = carpeta;
    }
    leidos_ = 0;
    QHash<QString, Entrada> vistos;
    QStringList orden;
    QList<QString> nuevos; // to read: new, or changed since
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
        orden << ruta;
        vistos.insert(ruta, std::move(e));
    }

    // The files read side by side, each with its own numbering, a batch at a time; then
    // renumbered into the whole, one by one. The batch bounds what waits in memory.
    constexpr qsizetype kTanda = 256;
    const int n = std::max(1, QThread::idealThreadCount());
    for (qsizetype desde = 0; desde < nuevos.size(); desde += kTanda) {
        const qsizetype hasta = std::min(nuevos.size(), desde + kTanda);
        std::vector<Leido> leidos(size_t(hasta - desde));
        {
            QThreadPool hilos;
            for (int h = 0; h < n; ++h)
                hilos.start([&, h] {
                    for (qsizetype i = desde + h; i < hasta; i += n)
                        leidos[size_t(i - desde)] = leerArchivo(nuevos[i]);
                });
            hilos.waitForDone();
        }
        for (qsizetype i = desde; i < hasta; ++i) {
            Leido &l = leidos[size_t(i - desde)];
            Entrada &e = vistos[nuevos[i]];
            e.legible = l.legible;
            std::vector<quint32> global(size_t(l.textos.lista.size()));
            for (qsizetype t = 0; t < l.textos.lista.size(); ++t)
                global[size_t(t)] = textos_.id(l.textos.lista[t]);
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
    // Nothing new, nothing gone: the answers as they were gathered last time.
    const bool igual = nuevos.isEmpty() && orden.size() == orden_.size() && cache_.isEmpty();
    cache_ = std::move(vistos); // files gone from the folder go from the cache too
    if (!igual) {
        todas_.clear();
        size_t total = 0;
        for (const Entrada &e : std::as_const(cache_))
            total += e.respuestas.size();
        todas_.reserve(qsizetype(total));
        for (const Entrada &e : std::as_const(cache_))
            todas_.append(QList<RespuestaLeida>(e.respuestas.begin(), e.respuestas.end()));
    }
    orden_ = orden;
    clase.respuestas = todas_;
    clase.textos = textos_.lista;
    return clase;
}

} // namespace tavirindo
