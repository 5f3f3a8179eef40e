// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Formato.h"

#include "core/files/EscritorCsv.h"
#include "core/files/Texto.h"

#include "core/results/Neutralizar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace tavirindo::resultados {

namespace {

// Header names in column order; the indices such as Terminos, Esperadas, Numero, Correctas and
// Respondidas used below index this array.
const char *const kNombres[kCampos]
        = {"fecha",  "sesion",        "alumno",         "equipo",     "evento",    "categoria", "numero",     "titulo",
           "huella", "terminos_json", "esperadas_json", "definicion", "resultado", "correctas", "respondidas"};

} // namespace

Disposicion disposicionDe(const Campos &c)
{
    // Only a header with exactly kCampos fields can match either layout.
    if (c.size() != kCampos)
        return Disposicion::Ninguna;
    // Both layouts are checked in one pass; the older one differs only in the two list columns,
    // whose names lack the last five bytes, so "terminos" stands where the newer header has
    // "terminos_json".
    bool json = true, lineas = true;
    for (int i = 0; i < kCampos; ++i) {
        const QByteArrayView nombre(kNombres[i]);
        json = json && c[i] == nombre;
        lineas = lineas && (i == Terminos || i == Esperadas ? c[i] == nombre.chopped(5) : c[i] == nombre);
    }
    return json ? Disposicion::Json : lineas ? Disposicion::Lineas : Disposicion::Ninguna;
}

QString campoDeTerminos(const QStringList &terminos)
{
    // A compact JSON array of strings, such as ["a","b"] for two terms.
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(terminos)).toJson(QJsonDocument::Compact));
}

QString campoDeEsperadas(const QList<QStringList> &aceptan, int pares)
{
    QJsonArray lista;
    for (const QStringList &a : aceptan)
        lista.append(QJsonArray::fromStringList(a));
    QJsonObject o {{QStringLiteral("aceptan"), lista}};
    // pares is written only when positive; the reader takes a missing one as 0.
    if (pares > 0)
        o.insert(QStringLiteral("pares"), pares);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QString campoDeEsperadas(const RespuestaDada &r)
{
    // When aceptan has one list per term it is used as it is; otherwise each expected string is
    // split on newlines into its accepted definitions.
    if (r.aceptan.size() == r.terminos.size())
        return campoDeEsperadas(r.aceptan, r.cuestionario.pares);
    QList<QStringList> aceptan;
    for (const QString &e : r.esperadas)
        aceptan << e.split(u'\n');
    return campoDeEsperadas(aceptan, r.cuestionario.pares);
}

namespace {

QStringList textos(const QJsonArray &a)
{
    QStringList l;
    l.reserve(a.size());
    for (const QJsonValue &v : a)
        l << v.toString();
    return l;
}

} // namespace

Marcados leerMarcados(QByteArrayView terminos, QByteArrayView esperadas, Disposicion d)
{
    Marcados m;
    if (d == Disposicion::Json) {
        const QJsonArray t = QJsonDocument::fromJson(terminos.toByteArray()).array();
        const QJsonObject e = QJsonDocument::fromJson(esperadas.toByteArray()).object();
        const QJsonArray aceptan = e.value(QStringLiteral("aceptan")).toArray();
        // A negative or missing pares reads as 0; a term with no matching entry in aceptan gets an
        // empty list, since an out-of-range at() gives an undefined value and toArray() of that is
        // empty.
        m.pares = std::max(0, e.value(QStringLiteral("pares")).toInt());
        for (qsizetype i = 0; i < t.size(); ++i)
            m.terminos.append({t.at(i).toString(), textos(aceptan.at(i).toArray())});
        return m;
    }
    // The first layout: one line per term, and for a term ticked alone, each line one of
    // the definitions that accept it; ticked together, their lines taken in turn.
    if (terminos.isEmpty())
        return m;
    const QStringList t = QString::fromUtf8(terminos).split(u'\n');
    const QStringList e = esperadas.isEmpty() ? QStringList() : QString::fromUtf8(esperadas).split(u'\n');
    // One term takes every line of esperadas; with several, line i goes to term i, and a term with
    // no line gets none: terms "a\nb" with esperadas "x" give a→[x] and b→[].
    if (t.size() == 1) {
        m.terminos.append({t.first(), e});
        return m;
    }
    for (qsizetype i = 0; i < t.size(); ++i)
        m.terminos.append({t.at(i), i < e.size() ? QStringList {e.at(i)} : QStringList()});
    return m;
}

namespace {

// Characters that change how the text around them is shown, or show nothing.
bool invisible(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format || (c >= 0xfe00 && c <= 0xfe0f) || c == 0x034f
            || c == 0x115f || c == 0x1160 || c == 0x3164 || c == 0xffa0;
}

// Runs of blanks and control characters become one space, with none kept at the start or the end,
// and invisible characters are dropped: "  a\t\tb " gives "a b".
QString visible(const QString &texto, int maximo)
{
    QString s;
    s.reserve(std::min<qsizetype>(texto.size(), maximo + 2));
    int caracteres = 0;
    bool cortado = false;
    bool blanco = true; // no blank at the start
    for (const char32_t c : texto.toUcs4()) {
        if (invisible(c))
            continue;
        const bool esBlanco = QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control;
        if (esBlanco) {
            if (!blanco) {
                s += u' ';
                ++caracteres;
            }
            blanco = true;
        } else {
            s += QString::fromUcs4(&c, 1);
            ++caracteres;
            blanco = false;
        }
        // Kept characters and single spaces both count, so "ab cd" with maximo 3 stops after the
        // space, the trailing space is chopped, and the result is "ab" plus the ellipsis.
        if (caracteres >= maximo) {
            cortado = true;
            break;
        }
    }
    if (s.endsWith(u' '))
        s.chop(1);
    if (cortado)
        s += QChar(0x2026);
    return s;
}

} // namespace

QString nombreLimpio(const QString &nombre)
{
    // The ellipsis of a cut name is removed, so a name is never shown as cut.
    QString s = visible(nombre, kNombreMaximo);
    if (s.endsWith(QChar(0x2026)))
        s.chop(1);
    // As written (the writer's apostrophe undone), then shown as a spreadsheet would not
    // take it for a formula.
    s = desneutralizado(s);
    // When pareceFormula holds, an apostrophe is put in front; that can push the name one past
    // kNombreMaximo, which the loop below trims.
    if (pareceFormula(s))
        s.prepend(u'\'');
    // Trimmed by code points from the end, a surrogate pair's two halves together, so no half
    // character is left.
    while (s.toUcs4().size() > kNombreMaximo)
        s.chop(s.back().isLowSurrogate() ? 2 : 1);
    return s;
}

QString textoVisible(const QString &texto, int maximo) { return visible(texto, maximo); }

QByteArray comienzo()
{
    const char *const *nombres = kNombres;
    // kBomUtf8 first, then the names joined by semicolons, and CRLF at the end, as each line()
    // ends.
    QByteArray s = kBomUtf8.toByteArray();
    for (int i = 0; i < kCampos; ++i) {
        if (i)
            s += ';';
        s += nombres[i];
    }
    return s + "\r\n";
}

QByteArray linea(const QStringList &campos)
{
    QByteArray s;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i)
            s += ';';
        // The three count columns are written as they are; every other field goes through
        // campoCsv.
        const bool numero = i == Numero || i == Correctas || i == Respondidas;
        s += numero ? campos[i].toUtf8() : campoCsv(campos[i]);
    }
    return s + "\r\n";
}

QString fecha(const QDateTime &momento)
{
    // Always with its offset (Z at UTC): a reader on another machine gets the same instant.
    const QDateTime local = momento.toOffsetFromUtc(momento.offsetFromUtc());
    // A fixed offset gives, for example, 2026-03-09T10:15:30+01:00, and a trailing Z at offset 0.
    return local.toString(Qt::ISODate);
}

namespace {

// Exactly n decimal digits from desde; any other byte fails and leaves *valor unchanged.
bool digitos(QByteArrayView t, qsizetype desde, qsizetype n, int *valor)
{
    int v = 0;
    for (qsizetype i = desde; i < desde + n; ++i) {
        const char c = t[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    *valor = v;
    return true;
}

} // namespace

// Parsed by hand: a school year of files holds hundreds of thousands of them.
bool leerFecha(QByteArrayView t, qint64 *msUtc, int *offset)
{
    // 2026-03-09T10:15:30+01:00 or ...Z
    if (t.size() < 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return false;
    int a, m, d, h, mi, s;
    if (!digitos(t, 0, 4, &a) || !digitos(t, 5, 2, &m) || !digitos(t, 8, 2, &d) || !digitos(t, 11, 2, &h)
        || !digitos(t, 14, 2, &mi) || !digitos(t, 17, 2, &s))
        return false;
    const QDate dia(a, m, d);
    // QDate refuses days such as 2026-02-30, and a second of 60 is refused too.
    if (!dia.isValid() || h > 23 || mi > 59 || s > 59)
        return false;
    int desfase = 0;
    // After the seconds only "Z" or a six-byte offset may follow, so fractional seconds or a
    // missing offset fail.
    const QByteArrayView resto = t.sliced(19);
    if (resto == "Z") {
        desfase = 0;
    } else if (resto.size() == 6 && (resto[0] == '+' || resto[0] == '-') && resto[3] == ':') {
        int oh, om;
        if (!digitos(resto, 1, 2, &oh) || !digitos(resto, 4, 2, &om))
            return false;
        // "-03:30" gives -(3*3600 + 30*60) = -12600 seconds.
        desfase = (oh * 3600 + om * 60) * (resto[0] == '-' ? -1 : 1);
    } else {
        return false;
    }
    constexpr qint64 kDiaUnix = 2440588; // the Julian day of 1970-01-01
    // Days since 1970-01-01 times 86400, plus the time of day, minus the offset gives UTC:
    // 1970-01-02T01:00:00+01:00 is 86400 + 3600 - 3600 = 86400 seconds.
    const qint64 segundos = (dia.toJulianDay() - kDiaUnix) * 86400 + h * 3600 + mi * 60 + s - desfase;
    *msUtc = segundos * 1000;
    *offset = desfase;
    return true;
}

bool leerFila(const char **p, const char *fin, Campos &campos)
{
    // One reader goes on through a file, record after record; a caller that moved on or
    // whose text grew gets a new one.
    if (!campos.lector_ || campos.siguiente_ != *p || campos.fin_ != fin) {
        // A new reader over [*p, fin) when there is none yet, when *p is not where the last row
        // ended, or when the end moved.
        campos.lector_.emplace(QByteArrayView(*p, fin - *p), ';',
                               ReglasDeCampos{.cortadaIncompleta = true, .camposGuardados = kCampos + 1});
        campos.inicio_ = *p;
        campos.fin_ = fin;
    }
    // Anything but a whole row clears siguiente_, so the next call starts a fresh reader.
    if (campos.lector_->leer() != LectorDeCampos<QByteArrayView>::Lectura::Fila) {
        campos.siguiente_ = nullptr;
        return false;
    }
    *p = campos.inicio_ + campos.lector_->posicion();
    campos.siguiente_ = *p;
    return true;
}

QString textoDe(Veredicto veredicto)
{
    switch (veredicto) {
    case Veredicto::Correcta:
        return QStringLiteral("correcta");
    case Veredicto::Incorrecta:
        return QStringLiteral("incorrecta");
    case Veredicto::SinTermino:
        break;
    }
    // SinTermino, and any value outside the three named ones, ends here as "sin término".
    return QStringLiteral("sin término");
}

} // namespace tavirindo::resultados
