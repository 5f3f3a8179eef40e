// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Resumen.h"

#include "core/content/Catalogo.h"
#include "core/files/EscritorCsv.h"
#include "core/files/Texto.h"
#include "core/results/ArchivoRegular.h"
#include "core/results/Formato.h"
#include "core/results/Neutralizar.h"

#include <QCollator>
#include <QDir>
#include <QIODevice>
#include <QSet>
#include <algorithm>
#include <unordered_map>

namespace tavirindo {

using resultados::Marcado;
using resultados::Marcados;
using resultados::textoVisible;

// 2440588 is the Julian day of 1970-01-01, so adding whole days since the epoch gives a QDate. The
// writer's offset makes it the writer's local day: 23:00 UTC with an offset of 3600 gives (82800 +
// 3600) / 86400 = 1, the next day.
QDate diaDe(const RespuestaLeida &r) { return QDate::fromJulianDay(2440588 + (r.msUtc / 1000 + r.offset) / 86400); }

namespace {

// A cuestionario of 0 in the filter lets every quiz through, and a null bound leaves that side
// open. With both bounds null, the day is never worked out.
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
    // Spanish collation with numeric mode, so "Lista 2" comes before "Lista 10", and case is
    // ignored.
    QCollator c {QLocale(QLocale::Spanish)};
    c.setNumericMode(true);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// Each quiz's name: its title, and where two quizzes share a title, the day each was
// first played (and the time, where that day is shared too).
QHash<quint32, QString> nombresDe(const Clase &clase)
{
    struct Primera
    {
        quint32 titulo = 0;
        qint64 ms = std::numeric_limits<qint64>::max();
        RespuestaLeida r;
    };
    QHash<quint32, Primera> primeras;
    for (const RespuestaLeida &r : clase.respuestas) {
        Primera &p = primeras[r.cuestionario];
        // The title is overwritten by every answer, so the last one in list order wins. The time
        // kept is the earliest msUtc, together with that answer for its offset.
        p.titulo = r.titulo;
        if (r.msUtc < p.ms) {
            p.ms = r.msUtc;
            p.r = r;
        }
    }
    QHash<QString, QList<quint32>> porTitulo;
    for (auto it = primeras.cbegin(); it != primeras.cend(); ++it)
        porTitulo[textoVisible(clase.texto(it->titulo), 200)].append(it.key());
    QHash<quint32, QString> nombres;
    for (auto t = porTitulo.cbegin(); t != porTitulo.cend(); ++t) {
        if (t->size() == 1) {
            nombres.insert(t->first(), t.key());
            continue;
        }
        QHash<QString, int> usados;
        const auto version = [&](quint32 q, const QString &formato) -> QString {
            const Primera &p = primeras[q];
            // The first play is shown at the offset its own writer had, not at this machine's.
            const QDateTime momento = QDateTime::fromMSecsSinceEpoch(p.ms, Qt::OffsetFromUTC, p.r.offset);
            return t.key() + QStringLiteral(" — versión del ") + momento.toString(formato);
        };
        for (quint32 q : *t)
            ++usados[version(q, QStringLiteral("dd/MM/yyyy"))];
        for (quint32 q : *t) {
            QString n = version(q, QStringLiteral("dd/MM/yyyy"));
            if (usados.value(n) > 1)
                n = version(q, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            nombres.insert(q, n);
        }
        // Still alike (first played in the same second): numbered.
        QHash<QString, int> vistos;
        // The first quiz of a still equal name keeps it, and the next ones get " (2)", " (3)" and
        // so on. Which one comes first follows the hash's iteration order.
        for (quint32 q : *t) {
            const int n = ++vistos[nombres[q]];
            if (n > 1)
                nombres[q] += QStringLiteral(" (%1)").arg(n);
        }
    }
    return nombres;
}

// A built-in quiz's pairs from its key ("Historia␟1␟"); 0 for a teacher's list.
int paresDelCatalogo(const QByteArray &clave)
{
    // The key is split on the unit separator. A teacher's list has a non-empty third part, so it
    // returns 0 here, as does a number that does not parse.
    const QList<QByteArray> partes = clave.split('\x1f');
    if (partes.size() != 3 || !partes[2].isEmpty())
        return 0;
    bool bien = false;
    const int numero = partes[1].toInt(&bien);
    if (!bien)
        return 0;
    for (const Categoria &c : catalogo::categorias())
        if (partes[0] == c.palabra)
            for (const Cuestionario &q : catalogo::deCategoria(int(&c - catalogo::categorias().data())))
                if (q.numero == numero)
                    return q.pares;
    return 0;
}

// The terms of each answer's fields, decoded once per distinct field; each term numbered,
// so that what is counted per answer is numbers, not texts.
class Decodificador
{
public:
    struct Decodificado
    {
        Marcados m;
        QVarLengthArray<quint32, 2> terminos; // each term's number
    };

    explicit Decodificador(const Clase &clase) : clase_(clase) { }
    const Decodificado &de(const RespuestaLeida &r)
    {
        // The key packs terminos from bit 33, esperadas in bits 1 to 32 and json in bit 0, so
        // answers with the same three fields share one decoding. terminos 5, esperadas 7 and json
        // true give 42949672960 + 14 + 1.
        const quint64 clave = quint64(r.terminos) << 33 | quint64(r.esperadas) << 1 | quint64(r.json);
        // Consecutive answers often repeat the same fields, and this shortcut skips the map lookup
        // for them.
        if (clave == ultima_ && ultimo_)
            return *ultimo_;
        auto it = cache_.find(clave);
        if (it == cache_.end()) {
            Decodificado d {marcadosDe(clase_, r), {}};
            // Each distinct term text gets a number in the order this decoder first meets it, so
            // later counting compares numbers only.
            d.m.terminos.squeeze();
            for (const Marcado &t : d.m.terminos) {
                auto n = numeros_.find(t.termino);
                if (n == numeros_.end()) {
                    n = numeros_.insert(t.termino, quint32(textos_.size()));
                    textos_.append(t.termino);
                }
                d.terminos.append(*n);
            }
            it = cache_.emplace(clave, std::move(d)).first;
        }
        ultima_ = clave;
        ultimo_ = &it->second;
        return it->second;
    }
    const QString &termino(quint32 n) const { return textos_[n]; }

private:
    const Clase &clase_;
    std::unordered_map<quint64, Decodificado> cache_; // its values stay in place as it grows
    QHash<QString, quint32> numeros_;
    QList<QString> textos_;
    quint64 ultima_ = ~quint64(0);
    const Decodificado *ultimo_ = nullptr;
};

} // namespace

Marcados marcadosDe(const Clase &clase, const RespuestaLeida &r)
{
    // The stored layout flag chooses how leerMarcados reads the two texts.
    return resultados::leerMarcados(clase.textos.at(r.terminos), clase.textos.at(r.esperadas),
                                    r.json ? resultados::Disposicion::Json : resultados::Disposicion::Lineas);
}

namespace {

// What the answers within the filter add up to, counted in one pass over them.
class Recuento
{
public:
    explicit Recuento(const Clase &clase) : clase_(clase), decodificar_(clase) { }

    void contar(const RespuestaLeida &r, bool dentroDelFiltro);
    QHash<quint32, int> paresPorCuestionario() const;
    void filasYAlumnos(ResumenDeClase &res, const QHash<quint32, QString> &nombres) const;
    QList<FallosDeCuestionario> masFallados(const QHash<quint32, QString> &nombres, const QCollator &orden);

private:
    struct Celda
    {
        Progreso avance;
        QVarLengthArray<quint32, 12> terminos; // answered, by number
    };
    struct Cuestionario
    {
        int pares = 0; // as the records say
        QSet<quint32> terminos; // every term met, for a list whose records do not say
    };
    struct Fallo
    {
        quint32 quiz = 0;
        quint32 termino = 0;
        const QStringList *aceptan = nullptr;
        int veces = 0;
        int alumnos = 0;
    };

    void contarFallos(const RespuestaLeida &r, const Decodificador::Decodificado &d);
    QHash<quint32, QList<qsizetype>> lugaresMasFallados(const QCollator &orden);
    ParFallado parFallado(qsizetype lugar, const QList<QPair<quint32, int>> &elegidas, const QCollator &orden) const;

    const Clase &clase_;
    Decodificador decodificar_;
    QHash<quint64, Celda> celdas_; // pupil << 32 | quiz
    QHash<quint32, Cuestionario> cuestionarios_;
    QList<Fallo> fallos_;
    QHash<quint64, qsizetype> fallo_; // quiz << 32 | term -> its place in fallos_
    QSet<quint64> falloDelAlumno_; // place << 32 | pupil: each pupil counted once
    QHash<quint64, int> elegidas_; // place << 32 | definition
};

void Recuento::contar(const RespuestaLeida &r, bool dentroDelFiltro)
{
    const Decodificador::Decodificado &d = decodificar_.de(r);
    Cuestionario &q = cuestionarios_[r.cuestionario];
    // The largest count any record gives is kept. Only while the records give 0 are the terms
    // collected, and answers outside the filter add theirs too.
    q.pares = std::max(q.pares, d.m.pares);
    if (d.m.pares == 0)
        for (quint32 t : d.terminos)
            q.terminos.insert(t);
    // An answer outside the filter only tells its quiz's pairs and makes no cell.
    if (!dentroDelFiltro)
        return;
    // The cell is made before the SinTermino check, so a board only opened still yields a row with
    // nothing answered, and it counts in its pupil's tableros.
    Celda &c = celdas_[quint64(r.alumno) << 32 | r.cuestionario];
    if (r.veredicto == Veredicto::SinTermino)
        return; // the board was opened; nothing counts
    const bool bien = r.veredicto == Veredicto::Correcta;
    c.avance.correctas += bien;
    ++c.avance.respondidas;
    // Each term is counted once per cell, however many times it was answered.
    for (quint32 t : d.terminos)
        if (!c.terminos.contains(t))
            c.terminos.append(t);
    if (!bien)
        contarFallos(r, d);
}

void Recuento::contarFallos(const RespuestaLeida &r, const Decodificador::Decodificado &d)
{
    for (qsizetype i = 0; i < d.terminos.size(); ++i) {
        const quint32 t = d.terminos[i];
        auto it = fallo_.find(quint64(r.cuestionario) << 32 | t);
        if (it == fallo_.end()) {
            it = fallo_.insert(quint64(r.cuestionario) << 32 | t, fallos_.size());
            // The pointer into the decoder's cache stays valid while the Recuento lives, because
            // the cache's entries never move or get erased.
            fallos_.append({r.cuestionario, t, &d.m.terminos[i].aceptan, 0, 0});
        }
        Fallo &p = fallos_[*it];
        ++p.veces;
        // lugar | alumno in falloDelAlumno_ counts each pupil once per missed pair: two wrong
        // answers by one pupil on the same pair give veces 2 and alumnos 1. elegidas_ counts each
        // definition chosen for that pair.
        const quint64 lugar = quint64(*it) << 32;
        if (!falloDelAlumno_.contains(lugar | r.alumno)) {
            falloDelAlumno_.insert(lugar | r.alumno);
            ++p.alumnos;
        }
        ++elegidas_[lugar | r.definicion];
    }
}

// Each quiz's pairs: as its records say, else the built-in quiz's, else the terms met.
QHash<quint32, int> Recuento::paresPorCuestionario() const
{
    QHash<quint32, int> pares;
    for (auto it = cuestionarios_.cbegin(); it != cuestionarios_.cend(); ++it) {
        int n = it->pares;
        if (n == 0)
            n = paresDelCatalogo(clase_.textos.at(it.key()));
        // A quiz whose records give no pairs and that is not in the catalogue falls back to the
        // number of distinct terms met, which is 0 if no answer gave any.
        pares.insert(it.key(), n ? n : int(it->terminos.size()));
    }
    return pares;
}

// A row for each pupil and quiz, and each pupil's sum over the boards opened.
void Recuento::filasYAlumnos(ResumenDeClase &res, const QHash<quint32, QString> &nombres) const
{
    const QHash<quint32, int> pares = paresPorCuestionario();
    QHash<quint32, AlumnoDeClase> alumnos;
    for (auto it = celdas_.cbegin(); it != celdas_.cend(); ++it) {
        const quint32 alumno = quint32(it.key() >> 32), q = quint32(it.key());
        FilaDeClase f;
        static_cast<Progreso &>(f) = it->avance;
        f.alumno = clase_.texto(alumno);
        f.cuestionario = nombres.value(q);
        f.pares = pares.value(q);
        // The pairs answered are capped at the pairs known, so a quiz with 0 pairs shows 0
        // answered.
        f.paresRespondidos = std::min(int(it->terminos.size()), f.pares);
        res.filas.append(f);
        AlumnoDeClase &a = alumnos[alumno];
        a.alumno = f.alumno;
        a.pares += f.pares;
        a.paresRespondidos += f.paresRespondidos;
        a.correctas += f.correctas;
        a.respondidas += f.respondidas;
        ++a.tableros;
        a.terminados += f.terminado();
    }
    // The pupils come out in hash order, and ordenar sorts them afterwards.
    res.alumnos = alumnos.values();
}

// The pupils of the class list with no answer, at nothing.
void agregarSinRespuestas(ResumenDeClase &res, const QStringList &lista)
{
    QSet<QString> conRespuestas;
    for (const AlumnoDeClase &a : std::as_const(res.alumnos))
        conRespuestas.insert(a.alumno);
    // Names are matched exactly against the pupils' texts. A name listed twice is added once,
    // because it goes into conRespuestas.
    for (const QString &n : lista)
        if (!conRespuestas.contains(n)) {
            conRespuestas.insert(n);
            AlumnoDeClase a;
            a.alumno = n;
            a.sinRespuestas = true;
            res.alumnos.append(a);
            FilaDeClase f;
            f.alumno = n;
            f.sinRespuestas = true;
            res.filas.append(f);
        }
}

// Most done first, then most right: a pupil who stopped early is not above one who
// finished with a few mistakes. The rows follow their pupil, then by quiz.
void ordenar(ResumenDeClase &res, const QCollator &orden)
{
    const auto antes = [&](const Progreso &a, const QString &na, const Progreso &b, const QString &nb) {
        // A pupil at 100% done with 80% right comes before one at 50% done with 100% right. Ties
        // fall to the collated name.
        const double ca = a.completado(), cb = b.completado();
        if (ca != cb)
            return ca > cb;
        const double pa = a.porcentaje(), pb = b.porcentaje();
        if (pa != pb)
            return pa > pb;
        return orden.compare(na, nb) < 0;
    };
    std::sort(res.alumnos.begin(), res.alumnos.end(),
              [&](const AlumnoDeClase &a, const AlumnoDeClase &b) { return antes(a, a.alumno, b, b.alumno); });
    // Each row follows the place its pupil's name holds. Pupils' texts are numbered once each, so
    // one name stands for one pupil.
    QHash<QString, int> puesto;
    for (qsizetype i = 0; i < res.alumnos.size(); ++i)
        puesto.insert(res.alumnos[i].alumno, int(i));
    std::sort(res.filas.begin(), res.filas.end(), [&](const FilaDeClase &a, const FilaDeClase &b) {
        if (a.alumno != b.alumno)
            return puesto.value(a.alumno) < puesto.value(b.alumno);
        return orden.compare(a.cuestionario, b.cuestionario) < 0;
    });
}

// Each quiz's kParesFallados most missed pairs, as places in fallos_.
QHash<quint32, QList<qsizetype>> Recuento::lugaresMasFallados(const QCollator &orden)
{
    QHash<quint32, QList<qsizetype>> porCuestionario;
    for (qsizetype i = 0; i < fallos_.size(); ++i)
        porCuestionario[fallos_[i].quiz].append(i);
    const auto antes = [&](qsizetype a, qsizetype b) {
        const Fallo &x = fallos_[a], &y = fallos_[b];
        if (x.veces != y.veces)
            return x.veces > y.veces;
        if (x.alumnos != y.alumnos)
            return x.alumnos > y.alumnos;
        // Ties fall to the collated term text, so the order does not depend on hash order.
        return orden.compare(decodificar_.termino(x.termino), decodificar_.termino(y.termino)) < 0;
    };
    for (QList<qsizetype> &lugares : porCuestionario) {
        // Only the first n places are sorted, and the rest are dropped.
        const qsizetype n = std::min<qsizetype>(kParesFallados, lugares.size());
        std::partial_sort(lugares.begin(), lugares.begin() + n, lugares.end(), antes);
        lugares.resize(n);
    }
    return porCuestionario;
}

ParFallado Recuento::parFallado(qsizetype lugar, const QList<QPair<quint32, int>> &elegidas, const QCollator &orden) const
{
    const Fallo &f = fallos_[lugar];
    ParFallado par {decodificar_.termino(f.termino), f.aceptan->join(QStringLiteral(" / ")), f.veces, f.alumnos, {}};
    for (const auto &[definicion, veces] : elegidas)
        par.elegidas.append({clase_.texto(definicion), veces});
    std::sort(par.elegidas.begin(), par.elegidas.end(), [&](const auto &a, const auto &b) {
        // Definitions are ordered by the times chosen, then by collated text.
        return a.second != b.second ? a.second > b.second : orden.compare(a.first, b.first) < 0;
    });
    return par;
}

// Each quiz's pairs, the most missed kept with the definitions chosen for them; by quiz name.
QList<FallosDeCuestionario> Recuento::masFallados(const QHash<quint32, QString> &nombres, const QCollator &orden)
{
    const QHash<quint32, QList<qsizetype>> porCuestionario = lugaresMasFallados(orden);
    QHash<qsizetype, QList<QPair<quint32, int>>> elegidasDe;
    for (const QList<qsizetype> &lugares : porCuestionario)
        for (qsizetype l : lugares)
            elegidasDe.insert(l, {});
    // One pass over elegidas_ keeps only the definitions of the places that were kept.
    for (auto e = elegidas_.cbegin(); e != elegidas_.cend(); ++e) {
        const auto it = elegidasDe.find(qsizetype(e.key() >> 32));
        if (it != elegidasDe.end())
            it->append({quint32(e.key()), e.value()});
    }
    QList<FallosDeCuestionario> fallos;
    for (auto q = porCuestionario.cbegin(); q != porCuestionario.cend(); ++q) {
        FallosDeCuestionario grupo {q.key(), nombres.value(q.key()), {}};
        for (qsizetype l : *q)
            grupo.pares.append(parFallado(l, elegidasDe.value(l), orden));
        fallos.append(grupo);
    }
    // Groups are ordered by the quiz's shown name.
    std::sort(fallos.begin(), fallos.end(),
              [&](const auto &a, const auto &b) { return orden.compare(a.cuestionario, b.cuestionario) < 0; });
    return fallos;
}

} // namespace

ResumenDeClase resumir(const Clase &clase, const FiltroDeClase &filtro, const QStringList &lista)
{
    Recuento recuento(clase);
    for (const RespuestaLeida &r : clase.respuestas) {
        const bool dentroDelFiltro = dentro(r, filtro);
        // An answer outside the filter still tells its quiz's pairs; an opened board does not.
        if (dentroDelFiltro || r.veredicto != Veredicto::SinTermino)
            recuento.contar(r, dentroDelFiltro);
    }
    // Names are made from every answer, not only the filtered ones, so a quiz keeps the same name
    // whatever the filter.
    const QHash<quint32, QString> nombres = nombresDe(clase);
    const QCollator orden = collator();
    ResumenDeClase res;
    res.ilegibles = clase.ilegibles;
    res.omitidos = clase.omitidos;
    recuento.filasYAlumnos(res, nombres);
    agregarSinRespuestas(res, lista);
    ordenar(res, orden);
    res.fallos = recuento.masFallados(nombres, orden);
    return res;
}

QList<QPair<quint32, QString>> cuestionariosDe(const Clase &clase)
{
    const QHash<quint32, QString> nombres = nombresDe(clase);
    QList<QPair<quint32, QString>> lista;
    for (auto it = nombres.cbegin(); it != nombres.cend(); ++it)
        lista.append({it.key(), it.value()});
    const QCollator orden = collator();
    std::sort(lista.begin(), lista.end(), [&](const auto &a, const auto &b) {
        if (const int c = orden.compare(a.second, b.second))
            return c < 0;
        // Equal names are ordered by key, so the order is the same on every call.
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
    // The stable sort keeps file order for answers with the same time.
    std::stable_sort(lista.begin(), lista.end(), [](const auto &a, const auto &b) { return a.msUtc < b.msUtc; });
    return lista;
}

bool escribirTabla(QIODevice &destino, const QList<FilaDeClase> &filas)
{
    const QLocale es(QLocale::Spanish);
    // The BOM lets a spreadsheet take the bytes as UTF-8. Fields are separated by semicolons and
    // rows end in CRLF.
    QByteArray s = kBomUtf8.toByteArray()
            + "\"Alumno\";\"Cuestionario\";\"Pares respondidos\";\"Pares\";\"Completado\";\"Correctas\";"
              "\"Respondidas\";\"Porcentaje\"\r\n";
    for (const FilaDeClase &f : filas)
        s += campoCsv(neutralizado(f.alumno)) + ';' + campoCsv(neutralizado(f.cuestionario)) + ';'
                + QByteArray::number(f.paresRespondidos) + ';' + QByteArray::number(f.pares) + ';'
                + es.toString(f.completado(), 'f', 1).toUtf8() + ';' + QByteArray::number(f.correctas) + ';'
                + QByteArray::number(f.respondidas) + ';' + es.toString(f.porcentaje(), 'f', 1).toUtf8() + "\r\n";
    // It is true only when every byte was written.
    return destino.write(s) == s.size();
}

QStringList listaDeClase(const QString &carpeta)
{
    constexpr qint64 kMaxLista = 1 << 20; // a class list is a few hundred bytes
    // Any state other than Leido, such as a missing file, one that is not regular or one over the
    // bound, gives an empty list.
    const ArchivoRegular a = leerRegular(QDir(carpeta).filePath(QStringLiteral("alumnos.txt")), kMaxLista);
    if (a.estado != ArchivoRegular::Leido)
        return {};
    QStringList nombres;
    QSet<QString> vistos;
    for (const QString &linea : decodificarTexto(a.datos).split(u'\n')) {
        // Each line is cleaned by nombreLimpio. Empty and repeated names are dropped, and the
        // first occurrences keep their order.
        const QString n = resultados::nombreLimpio(linea);
        if (!n.isEmpty() && !vistos.contains(n)) {
            vistos.insert(n);
            nombres << n;
        }
    }
    return nombres;
}

} // namespace tavirindo
