// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Lector.h"

#include "core/results/Formato.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tavirindo {

using namespace resultados;

LectorDeCarpeta::LectorDeCarpeta() { id({}); } // 0 is the empty text

quint32 LectorDeCarpeta::id(const QByteArray &texto)
{
    const auto it = ids_.constFind(texto);
    if (it != ids_.cend())
        return *it;
    const auto n = quint32(textos_.size());
    textos_ << texto;
    ids_.insert(texto, n);
    return n;
}

bool LectorDeCarpeta::leerArchivo(const QString &ruta, Entrada &e)
{
    e.respuestas.clear();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    const char *p = datos.constData();
    const char *fin = p + datos.size();
    if (QByteArrayView(p, fin - p).startsWith(kBom))
        p += kBom.size();
    Campos c;
    if (!leerRegistro(&p, fin, c) || c.size() != kCampos || c[Fecha] != "fecha")
        return false; // not a results file
    while (leerRegistro(&p, fin, c)) {
        if (c.size() != kCampos || c[Evento] != "respuesta")
            continue;
        RespuestaLeida r;
        int offset = 0;
        if (!leerFecha(c[Fecha], &r.msUtc, &offset))
            continue;
        r.offset = offset;
        const QByteArray &d = c[Resultado];
        if (d == "correcta")
            r.veredicto = Veredicto::Correcta;
        else if (d == "incorrecta")
            r.veredicto = Veredicto::Incorrecta;
        else if (d == "sin término")
            r.veredicto = Veredicto::SinTermino;
        else
            continue;
        r.alumno = id(c[Alumno]);
        r.cuestionario = id(c[Categoria] + '\x1f' + c[Numero] + '\x1f' + c[Huella]);
        r.titulo = id(c[Titulo]);
        r.terminos = id(c[Terminos]);
        r.esperadas = id(c[Esperadas]);
        r.definicion = id(c[Definicion]);
        e.respuestas.push_back(r);
    }
    return true;
}

Clase LectorDeCarpeta::leer(const QString &carpeta)
{
    if (carpeta != carpeta_) {
        cache_.clear();
        carpeta_ = carpeta;
    }
    leidos_ = 0;
    QHash<QString, Entrada> vistos;
    Clase clase;
    QDirIterator it(carpeta, {QStringLiteral("*.csv")}, QDir::Files | QDir::Hidden);
    size_t total = 0;
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString ruta = info.filePath();
        Entrada e = cache_.take(ruta);
        const qint64 ms = info.lastModified().toMSecsSinceEpoch();
        if (e.tamano != info.size() || e.ms != ms) {
            e.tamano = info.size();
            e.ms = ms;
            e.legible = leerArchivo(ruta, e);
            ++leidos_;
        }
        ++clase.archivos;
        if (!e.legible)
            ++clase.ilegibles;
        total += e.respuestas.size();
        vistos.insert(ruta, std::move(e));
    }
    cache_ = std::move(vistos); // files gone from the folder go from the cache too
    clase.respuestas.reserve(total);
    for (const Entrada &e : std::as_const(cache_))
        clase.respuestas.insert(clase.respuestas.end(), e.respuestas.begin(), e.respuestas.end());
    clase.textos = textos_;
    return clase;
}

} // namespace tavirindo
