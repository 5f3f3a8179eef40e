// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/EscritorPaginaWeb.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavirindo {

namespace {

// Reads a file compiled into the program under :/tavirindo/web/. A missing one stops the program
// with qFatal rather than producing a page without it.
QByteArray recurso(const QString &nombre)
{
    QFile f(u":/tavirindo/web/" + nombre);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(nombre));
    return f.readAll();
}

// Each template is read from the resources on its first request and kept in a function-local hash
// for later calls.
const QByteArray &plantilla(const QString &nombre)
{
    static QHash<QString, QByteArray> leidas;
    auto it = leidas.find(nombre);
    if (it == leidas.end())
        it = leidas.insert(nombre, recurso(nombre));
    return it.value();
}

// Produces the policy's source form 'sha256-<base64>', quotes included. css and js go into the
// page unchanged, so the digest matches the bytes the browser hashes.
QByteArray digesto(const QByteArray &texto)
{
    return "'sha256-" + QCryptographicHash::hash(texto, QCryptographicHash::Sha256).toBase64() + '\'';
}

// The template's @NAME@ marks, each replaced once, in one pass over the template only:
// nothing put in is looked at again.
QByteArray rellenar(const QByteArray &base, const QHash<QByteArray, QByteArray> &valores)
{
    QByteArray s;
    qsizetype desde = 0;
    for (;;) {
        // Each pass takes the next two '@' as a candidate mark. When the name between them is no
        // key, the text up to the second '@' is copied and the search resumes from that '@'. In
        // "a@b@NAME@", "b" is unknown, "a@b" is copied, and "@NAME@" still matches.
        const qsizetype a = base.indexOf('@', desde);
        const qsizetype b = a < 0 ? -1 : base.indexOf('@', a + 1);
        if (b < 0)
            break;
        const QByteArray nombre = base.mid(a + 1, b - a - 1);
        const auto it = valores.constFind(nombre);
        if (it == valores.cend()) {
            s += base.mid(desde, b - desde);
            desde = b;
            continue;
        }
        s += base.mid(desde, a - desde);
        s += it.value();
        desde = b + 1;
    }
    // The text after the last mark, including an unpaired '@', is copied as it is.
    return s + base.mid(desde);
}

QJsonArray arreglo(const QStringList &textos) { return QJsonArray::fromStringList(textos); }

// Direction is judged on the title followed by the first term of the first board. isRightToLeft
// decides by the first strong directional character, so a Latin-script title gives "ltr" even when
// the terms are Arabic.
bool derechaAIzquierda(const QString &titulo, const QList<TableroDePagina> &tableros)
{
    QString muestra = titulo;
    if (!tableros.isEmpty() && !tableros.constFirst().tablero.terminos.isEmpty())
        muestra += tableros.constFirst().tablero.terminos.constFirst();
    return muestra.isRightToLeft();
}

} // namespace

// Each board becomes an object whose texts are arrays and whose acepta is an array of arrays of
// row numbers. The whole is serialized as compact JSON and then escaped byte by byte.
QByteArray datosDePagina(const QString &titulo, const QList<TableroDePagina> &tableros)
{
    QJsonArray lista;
    for (const TableroDePagina &t : tableros) {
        QJsonArray acepta;
        for (const FilasAceptadas &filas : t.tablero.acepta) {
            QJsonArray a;
            for (const int f : filas)
                a.append(f);
            acepta.append(a);
        }
        lista.append(QJsonObject {{QStringLiteral("titulo"), t.tablero.titulo},
                                  {QStringLiteral("categoria"), t.categoria},
                                  {QStringLiteral("numero"), t.numero},
                                  {QStringLiteral("huella"), t.huella},
                                  {QStringLiteral("terminos"), arreglo(t.tablero.terminos)},
                                  {QStringLiteral("definiciones"), arreglo(t.tablero.definiciones)},
                                  {QStringLiteral("acepta"), acepta}});
    }
    const QByteArray json = QJsonDocument(QJsonObject {{QStringLiteral("titulo"), titulo},
                                                       {QStringLiteral("tableros"), lista}})
                                    .toJson(QJsonDocument::Compact);
    // Outside its strings JSON has none of these, so each is inside one and its escape
    // reads back as the same character.
    QByteArray s;
    // Reserves room for about one escape in sixteen bytes; more escapes just grow the array.
    s.reserve(json.size() + json.size() / 16);
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '<')
            s += "\\u003c";
        else if (c == '>')
            s += "\\u003e";
        else if (c == '&')
            s += "\\u0026";
        else if (c == '\xE2' && i + 2 < json.size() && json.at(i + 1) == '\x80'
                 && (json.at(i + 2) == '\xA8' || json.at(i + 2) == '\xA9')) {
            // U+2028 and U+2029 are the UTF-8 bytes E2 80 A8 and E2 80 A9. The three bytes become
            // one six-character escape, and i skips the two continuation bytes.
            s += json.at(i + 2) == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            s += c;
        }
    }
    return s;
}

QByteArray paginaWeb(const QString &titulo, const QList<TableroDePagina> &tableros)
{
    const QByteArray css = plantilla(QStringLiteral("pagina.css"));
    const QByteArray js = plantilla(QStringLiteral("pagina.js"));
    const QByteArray csp = "default-src 'none'; script-src " + digesto(js) + "; style-src " + digesto(css)
            + "; img-src 'none'; base-uri 'none'; form-action 'none'";
    // The title is HTML-escaped and the data is the escaped JSON. Because rellenar never rescans
    // what it inserts, an "@CSS@" inside the title or a term stays plain text.
    return rellenar(plantilla(QStringLiteral("pagina.html")),
                    {{"DIR", derechaAIzquierda(titulo, tableros) ? "rtl" : "ltr"},
                     {"CSP", csp},
                     {"TITULO", titulo.toHtmlEscaped().toUtf8()},
                     {"CSS", css},
                     {"JS", js},
                     {"DATOS", datosDePagina(titulo, tableros)}});
}

bool escribirPaginaWeb(QIODevice &destino, const QString &titulo, const QList<TableroDePagina> &tableros)
{
    const QByteArray pagina = paginaWeb(titulo, tableros);
    // The page is built whole in memory and written at once; the result is false when the device
    // takes fewer bytes than the page holds.
    return destino.write(pagina) == pagina.size();
}

} // namespace tavirindo
