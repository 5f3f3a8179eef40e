// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace pdf {

namespace {

// Waits up to 60 s. A timeout, a crash or a non-zero exit stops the whole test process through
// qFatal with the tool's stderr; otherwise stdout is decoded as UTF-8.
QString ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(programa), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "&amp;" is replaced last, so "&amp;lt;" becomes "&lt;" and is decoded only once.
QString entidades(QString s)
{
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

// With MultilineOption, ^ and $ match at each line of pdfinfo's output. The result is the trimmed
// text after the colon, or empty when there is no such line. nombre goes into the pattern as it
// is, so it must hold no regular-expression characters.
QString campo(const QString &info, const QString &nombre)
{
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(nombre), QRegularExpression::MultilineOption);
    return re.match(info).captured(1).trimmed();
}

} // namespace

// All three tools must be found on the PATH.
bool hayPoppler()
{
    for (const char *p : {"pdftotext", "pdfinfo", "pdffonts"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty())
            return false;
    return true;
}

int paginas(const QString &ruta)
{
    // A missing "Pages" line gives an empty string, which toInt() turns into 0.
    return campo(ejecutar(QStringLiteral("pdfinfo"), {ruta}), QStringLiteral("Pages")).toInt();
}

QSizeF tamano(const QString &ruta)
{
    // "Page size:      595.276 x 841.89 pts (A4)"
    const QString s = campo(ejecutar(QStringLiteral("pdfinfo"), {ruta}), QStringLiteral("Page size"));
    // Example: "595.276 x 841.89 pts (A4)" splits into ["595.276", "x", "841.89", …], so the width
    // is part 0 and the height part 2. Fewer than three parts give an invalid QSizeF.
    const QStringList partes = s.split(u' ', Qt::SkipEmptyParts);
    return partes.size() >= 3 ? QSizeF(partes.at(0).toDouble(), partes.at(2).toDouble()) : QSizeF();
}

QStringList separar(const QString &texto)
{
    // A line may also break after a hyphen or a slash ("al-" / "Andalus"): both sides are
    // cut there, so that a wrapped text reads as the same words.
    static const QRegularExpression corte(QStringLiteral("\\s+|(?<=[-/])"));
    // The lookbehind has zero width, so the hyphen or slash stays on the first piece: "al-Andalus"
    // becomes ["al-", "Andalus"]. SkipEmptyParts drops the empty piece that leading white space
    // would give.
    return texto.normalized(QString::NormalizationForm_KC).split(corte, Qt::SkipEmptyParts);
}

QStringList palabras(const QString &ruta, int pagina, const QRectF &recorte)
{
    QStringList argumentos {QStringLiteral("-layout"), QStringLiteral("-enc"),  QStringLiteral("UTF-8"),
                            QStringLiteral("-f"),      QString::number(pagina), QStringLiteral("-l"),
                            QString::number(pagina)};
    // The left and top are floored and the width and height raised to whole points. Example: a
    // left edge at 265.98 becomes -x 265.
    if (!recorte.isEmpty()) {
        // At 72 pixels an inch, pdftotext's pixels are points.
        argumentos << QStringLiteral("-r") << QStringLiteral("72") << QStringLiteral("-x")
                   << QString::number(qFloor(recorte.left())) << QStringLiteral("-y")
                   << QString::number(qFloor(recorte.top())) << QStringLiteral("-W")
                   << QString::number(qCeil(recorte.width())) << QStringLiteral("-H")
                   << QString::number(qCeil(recorte.height()));
    }
    // "-" makes pdftotext write to stdout.
    argumentos << ruta << QStringLiteral("-");
    return separar(ejecutar(QStringLiteral("pdftotext"), argumentos));
}

QList<Palabra> cajas(const QString &ruta, int pagina)
{
    const QString html = ejecutar(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                   QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                   QString::number(pagina), ruta, QStringLiteral("-")});
    // Only word elements whose attributes come in this order, with plain decimal numbers, match;
    // anything else in the output is passed over.
    static const QRegularExpression re(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Palabra> lista;
    for (const QRegularExpressionMatch &m : re.globalMatch(html)) {
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        // Entities are decoded before the NFKC step, so the text compares equal to what separar()
        // gives.
        lista.append({entidades(m.captured(5)).normalized(QString::NormalizationForm_KC), QRectF(a, b)});
    }
    return lista;
}

QList<FuentePdf> fuentes(const QString &ruta)
{
    // A table whose columns the line of dashes under the heading measures.
    const QStringList lineas = ejecutar(QStringLiteral("pdffonts"), {ruta}).split(u'\n', Qt::SkipEmptyParts);
    // Without a heading and a line of dashes there is no table to read.
    if (lineas.size() < 2)
        return {};
    const QStringList encabezado = lineas.at(0).split(u' ', Qt::SkipEmptyParts);
    // The index among the heading's words is used as a column number, so each heading word before
    // "emb" must be one column.
    const qsizetype columnaEmb = encabezado.indexOf(QStringLiteral("emb"));
    QList<qsizetype> inicios;
    const QString rayas = lineas.at(1);
    // A column begins at each run of dashes: a dash at the start of the line or after a space.
    for (qsizetype i = 0; i < rayas.size(); ++i)
        if (rayas.at(i) == u'-' && (i == 0 || rayas.at(i - 1) == u' '))
            inicios.append(i);
    QList<FuentePdf> lista;
    for (qsizetype n = 2; n < lineas.size(); ++n) {
        const QString &l = lineas.at(n);
        auto columna = [&](qsizetype c) {
            // The last column runs to the end of the line.
            const qsizetype fin = c + 1 < inicios.size() ? inicios.at(c + 1) : l.size();
            return l.mid(inicios.at(c), fin - inicios.at(c)).trimmed();
        };
        // The name comes from the first column; a font counts as embedded only when its "emb"
        // column reads "yes".
        lista.append({columna(0), columna(columnaEmb) == u"yes"});
    }
    return lista;
}

// A straightforward scan: each start position is compared word by word. Example: todas = [a, b, c,
// b, c], seguidas = [b, c], desde = 2 gives 3.
qsizetype buscar(const QStringList &todas, const QStringList &seguidas, qsizetype desde)
{
    // An empty seguidas matches at once, at desde, even when desde lies past the end of todas.
    if (seguidas.isEmpty())
        return desde;
    for (qsizetype i = desde; i + seguidas.size() <= todas.size(); ++i) {
        qsizetype j = 0;
        while (j < seguidas.size() && todas.at(i + j) == seguidas.at(j))
            ++j;
        if (j == seguidas.size())
            return i;
    }
    return -1;
}

} // namespace pdf
