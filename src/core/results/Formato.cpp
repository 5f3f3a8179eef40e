// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Formato.h"

#include "core/files/EscritorCsv.h"
#include "core/files/Texto.h"

#include <QTimeZone>

namespace tavirindo::resultados {

QByteArray comienzo()
{
    static const char *const nombres[kCampos]
            = {"fecha",  "sesion",   "alumno",    "equipo",     "evento",    "categoria", "numero",     "titulo",
               "huella", "terminos", "esperadas", "definicion", "resultado", "correctas", "respondidas"};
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
        const bool numero = i == Numero || i == Correctas || i == Respondidas;
        s += numero ? campos[i].toUtf8() : campoCsv(campos[i]);
    }
    return s + "\r\n";
}

QString fecha(const QDateTime &momento)
{
    // Always with its offset, +00:00 too: a reader on another machine gets the same instant.
    const QDateTime local = momento.toOffsetFromUtc(momento.offsetFromUtc());
    return local.toString(Qt::ISODate);
}

namespace {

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
    if (!dia.isValid() || h > 23 || mi > 59 || s > 59)
        return false;
    int desfase = 0;
    const QByteArrayView resto = t.sliced(19);
    if (resto == "Z") {
        desfase = 0;
    } else if (resto.size() == 6 && (resto[0] == '+' || resto[0] == '-') && resto[3] == ':') {
        int oh, om;
        if (!digitos(resto, 1, 2, &oh) || !digitos(resto, 4, 2, &om))
            return false;
        desfase = (oh * 3600 + om * 60) * (resto[0] == '-' ? -1 : 1);
    } else {
        return false;
    }
    constexpr qint64 kDiaUnix = 2440588; // the Julian day of 1970-01-01
    const qint64 segundos = (dia.toJulianDay() - kDiaUnix) * 86400 + h * 3600 + mi * 60 + s - desfase;
    *msUtc = segundos * 1000;
    *offset = desfase;
    return true;
}

bool leerRegistro(const char **p, const char *fin, Campos &campos)
{
    campos.vistas_.clear();
    if (campos.copias_.size() < kCampos)
        campos.copias_.resize(kCampos);
    const char *c = *p;
    // One field at a time: its start, and whether it had to be copied.
    for (;;) {
        QByteArrayView vista;
        if (c < fin && *c == '"') {
            const char *inicio = ++c;
            const char *q = static_cast<const char *>(memchr(c, '"', size_t(fin - c)));
            if (!q)
                return false;
            if (q + 1 < fin && q[1] == '"') {
                // Doubled quotes inside: undone into a copy.
                const qsizetype n = campos.vistas_.size();
                if (n >= campos.copias_.size())
                    campos.copias_.resize(n + 1);
                QByteArray &copia = campos.copias_[n];
                copia.clear();
                for (;;) {
                    copia.append(c, q - c);
                    c = q + 1;
                    if (c < fin && *c == '"') {
                        copia += '"';
                        ++c;
                        q = static_cast<const char *>(memchr(c, '"', size_t(fin - c)));
                        if (!q)
                            return false;
                    } else {
                        break;
                    }
                }
                vista = copia;
            } else {
                vista = QByteArrayView(inicio, q - inicio);
                c = q + 1;
            }
            // Anything between the closing quote and the separator is left out.
            while (c < fin && *c != ';' && *c != '\n' && *c != '\r')
                ++c;
        } else {
            const char *inicio = c;
            while (c < fin && *c != ';' && *c != '\n' && *c != '\r')
                ++c;
            vista = QByteArrayView(inicio, c - inicio);
        }
        campos.vistas_.append(vista);
        if (c >= fin)
            return false;
        if (*c == ';') {
            ++c;
            continue;
        }
        if (*c == '\r') {
            ++c;
            if (c >= fin)
                return false; // a CR at the very end may be the half of a CRLF
            if (*c == '\n')
                ++c;
        } else {
            ++c; // LF
        }
        *p = c;
        return true;
    }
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
    return QStringLiteral("sin término");
}

} // namespace tavirindo::resultados
