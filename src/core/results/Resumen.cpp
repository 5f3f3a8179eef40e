// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Resumen.h"

#include "core/files/EscritorCsv.h"
#include "core/files/Texto.h"
#include "core/results/Formato.h"

#include <QCollator>
#include <QIODevice>
#include <QMap>
#include <algorithm>

namespace tavirindo {

QDate diaDe(const RespuestaLeida &r) { return QDate::fromJulianDay(2440588 + (r.msUtc / 1000 + r.offset) / 86400); }

namespace {

bool dentro(const RespuestaLeida &r, const FiltroDeClase &f)
{
    if (f.cuestionario && r.cuestionario != f.cuestionario)
        return false;
    if (f.desde.isNull() && f.hasta.isNull())
        return true;
    const QDate d = diaDe(r);
    return (f.desde.isNull() || d >= f.desde) && (f.hasta.isNull() || d <= f.hasta);
}

QCollator collator()
{
    QCollator c{QLocale(QLocale::Spanish)};
    c.setNumericMode(true);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

} // namespace

ResumenDeClase resumir(const Clase &clase, const FiltroDeClase &filtro)
{
    struct Cuenta
    {
        int correctas = 0;
        int respondidas = 0;
    };
    QHash<quint64, Cuenta> celdas; // pupil << 32 | quiz
    QHash<quint32, Cuenta> alumnos;
    QHash<quint32, quint32> titulos; // quiz -> title
    struct Fallo
    {
        quint32 esperada = 0;
        QString esperadaTexto; // for a term ticked with others
        int veces = 0;
        QHash<quint32, int> elegidas;
    };
    // Quiz and term, by number: a term ticked alone (nearly always) needs no text at all.
    QHash<quint64, Fallo> solos; // quiz << 32 | terms
    QHash<quint32, QHash<QString, Fallo>> juntos; // quiz -> term of several ticked together
    for (const RespuestaLeida &r : clase.respuestas) {
        if (r.veredicto == Veredicto::SinTermino || !dentro(r, filtro))
            continue;
        const bool bien = r.veredicto == Veredicto::Correcta;
        Cuenta &c = celdas[quint64(r.alumno) << 32 | r.cuestionario];
        c.correctas += bien;
        ++c.respondidas;
        Cuenta &a = alumnos[r.alumno];
        a.correctas += bien;
        ++a.respondidas;
        titulos.insert(r.cuestionario, r.titulo);
        if (bien)
            continue;
        if (!clase.textos.at(r.terminos).contains('\n')) {
            Fallo &p = solos[quint64(r.cuestionario) << 32 | r.terminos];
            p.esperada = r.esperadas;
            ++p.veces;
            ++p.elegidas[r.definicion];
            continue;
        }
        const QStringList terminos = clase.texto(r.terminos).split(u'\n');
        const QStringList esperadas = clase.texto(r.esperadas).split(u'\n');
        QHash<QString, Fallo> &f = juntos[r.cuestionario];
        for (qsizetype i = 0; i < terminos.size(); ++i) {
            Fallo &p = f[terminos[i]];
            p.esperadaTexto = esperadas.value(i);
            ++p.veces;
            ++p.elegidas[r.definicion];
        }
    }
    // Both kinds gathered by quiz and term text.
    QHash<quint32, QMap<QString, Fallo>> fallos;
    for (auto it = solos.cbegin(); it != solos.cend(); ++it) {
        Fallo f = *it;
        f.esperadaTexto = clase.texto(f.esperada);
        fallos[quint32(it.key() >> 32)].insert(clase.texto(quint32(it.key())), f);
    }
    for (auto q = juntos.cbegin(); q != juntos.cend(); ++q)
        for (auto t = q->cbegin(); t != q->cend(); ++t) {
            Fallo &f = fallos[q.key()][t.key()];
            if (f.veces == 0)
                f.esperadaTexto = t->esperadaTexto;
            f.veces += t->veces;
            for (auto e = t->elegidas.cbegin(); e != t->elegidas.cend(); ++e)
                f.elegidas[e.key()] += e.value();
        }

    const QCollator orden = collator();
    ResumenDeClase res;
    res.ilegibles = clase.ilegibles;
    for (auto it = celdas.cbegin(); it != celdas.cend(); ++it)
        res.filas.append({clase.texto(quint32(it.key() >> 32)), clase.texto(titulos.value(quint32(it.key()))),
                          it->correctas, it->respondidas});
    std::sort(res.filas.begin(), res.filas.end(), [&](const FilaDeClase &a, const FilaDeClase &b) {
        if (const int c = orden.compare(a.alumno, b.alumno))
            return c < 0;
        return orden.compare(a.cuestionario, b.cuestionario) < 0;
    });
    for (auto it = alumnos.cbegin(); it != alumnos.cend(); ++it)
        res.porAlumno.append({clase.texto(it.key()), 100.0 * it->correctas / it->respondidas});
    std::sort(res.porAlumno.begin(), res.porAlumno.end(),
              [&](const auto &a, const auto &b) { return orden.compare(a.first, b.first) < 0; });

    for (auto it = fallos.cbegin(); it != fallos.cend(); ++it) {
        FallosDeCuestionario q {clase.texto(titulos.value(it.key())), {}};
        for (auto p = it->cbegin(); p != it->cend(); ++p) {
            ParFallado par {p.key(), p->esperadaTexto, p->veces, {}};
            for (auto e = p->elegidas.cbegin(); e != p->elegidas.cend(); ++e)
                par.elegidas.append({clase.texto(e.key()), e.value()});
            std::sort(par.elegidas.begin(), par.elegidas.end(), [&](const auto &a, const auto &b) {
                return a.second != b.second ? a.second > b.second : orden.compare(a.first, b.first) < 0;
            });
            q.pares.append(par);
        }
        std::stable_sort(q.pares.begin(), q.pares.end(),
                         [](const ParFallado &a, const ParFallado &b) { return a.veces > b.veces; });
        if (q.pares.size() > kParesFallados)
            q.pares.resize(kParesFallados);
        res.fallos.append(q);
    }
    std::sort(res.fallos.begin(), res.fallos.end(),
              [&](const auto &a, const auto &b) { return orden.compare(a.cuestionario, b.cuestionario) < 0; });
    return res;
}

QList<QPair<quint32, QString>> cuestionariosDe(const Clase &clase)
{
    QHash<quint32, quint32> titulos;
    for (const RespuestaLeida &r : clase.respuestas)
        titulos.insert(r.cuestionario, r.titulo);
    QList<QPair<quint32, QString>> lista;
    for (auto it = titulos.cbegin(); it != titulos.cend(); ++it)
        lista.append({it.key(), clase.texto(it.value())});
    const QCollator orden = collator();
    std::sort(lista.begin(), lista.end(), [&](const auto &a, const auto &b) {
        if (const int c = orden.compare(a.second, b.second))
            return c < 0;
        return a.first < b.first;
    });
    return lista;
}

std::vector<RespuestaLeida> respuestasDe(const Clase &clase, const QString &alumno, const FiltroDeClase &filtro)
{
    std::vector<RespuestaLeida> lista;
    for (const RespuestaLeida &r : clase.respuestas)
        if (dentro(r, filtro) && clase.texto(r.alumno) == alumno)
            lista.push_back(r);
    std::stable_sort(lista.begin(), lista.end(), [](const auto &a, const auto &b) { return a.msUtc < b.msUtc; });
    return lista;
}

bool escribirTabla(QIODevice &destino, const QList<FilaDeClase> &filas)
{
    QByteArray s
            = kBomUtf8.toByteArray() + "\"Alumno\";\"Cuestionario\";\"Correctas\";\"Respondidas\";\"Porcentaje\"\r\n";
    for (const FilaDeClase &f : filas)
        s += campoCsv(f.alumno) + ';' + campoCsv(f.cuestionario) + ';' + QByteArray::number(f.correctas) + ';'
                + QByteArray::number(f.respondidas) + ';'
                + QLocale(QLocale::Spanish).toString(f.porcentaje(), 'f', 1).toUtf8() + "\r\n";
    return destino.write(s) == s.size();
}

} // namespace tavirindo
