// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Comprobar.h"

#include "Pdf.h"

using tavirindo::Hoja;

namespace comprobar {

namespace {

// The items, one after another on each page: where each one begins in that page's
// column, or -1. An item found on no page, or out of order, is reported.
QString enOrden(const QList<QStringList> &paginas, const QList<QStringList> &items, const QString &que)
{
    // The search cursor: pagina is the page where the previous item was found and desde is the
    // word just after its end. Each item is looked for from desde on that page, then from 0 on
    // later pages, and never on an earlier page, so the items must appear in the list's order.
    int pagina = 0;
    qsizetype desde = 0;
    qsizetype finAnterior = -1;
    for (int i = 0; i < items.size(); ++i) {
        qsizetype donde = -1;
        int p = pagina;
        for (; p < paginas.size(); ++p) {
            // Only the cursor's own page resumes at desde; a later page is searched from its first
            // word.
            donde = pdf::buscar(paginas.at(p), items.at(i), p == pagina ? desde : 0);
            if (donde >= 0)
                break;
        }
        // paginas.value() gives an empty list when paginas is empty, so the report still builds;
        // it quotes up to 60 words from the cursor.
        if (donde < 0)
            return QStringLiteral("%1 %2 («%3») is not whole on one page, in order; read: %4")
                    .arg(que, QString::number(i + 1), items.at(i).join(u' '),
                         paginas.value(pagina).mid(desde, 60).join(u' '));
        // Two items in a row on the same page follow each other with nothing between.
        if (p == pagina && finAnterior >= 0 && donde != finAnterior)
            return QStringLiteral("something between %1 %2 and %3: %4")
                    .arg(que, QString::number(i), QString::number(i + 1),
                         paginas.at(p).mid(finAnterior, donde - finAnterior).join(u' '));
        pagina = p;
        desde = donde + items.at(i).size();
        finAnterior = desde;
    }
    return {};
}

} // namespace

// The number is 1-based: i = 2 gives "3." followed by the term's words split as the PDF reads
// them.
QStringList termino(const Hoja &h, int i)
{
    return QStringList {QString::number(i + 1) + u'.'} + pdf::separar(h.terminos.at(i));
}

// The label from tavirindo::letra(j) joined to ")", then the definition's words.
QStringList definicion(const Hoja &h, int j)
{
    return QStringList {tavirindo::letra(j) + u')'} + pdf::separar(h.definiciones.at(j));
}

// The same label, then the words of tavirindo::respuesta for that definition.
QStringList respuestaEsperada(const Hoja &h, int j)
{
    return QStringList {tavirindo::letra(j) + u')'} + pdf::separar(tavirindo::respuesta(h, j));
}

// Takes the leftmost "a)" on the page and moves 12 mm (12 * 72 / 25.4 ≈ 34.02 pt) to its left.
// Example: "a)" at x = 300 gives about 265.98. With no "a)", x stays -1 and the result is about
// -35.02.
double inicioDeDefiniciones(const QString &ruta, int pagina)
{
    double x = -1;
    for (const pdf::Palabra &p : pdf::cajas(ruta, pagina))
        if (p.texto == u"a)" && (x < 0 || p.caja.left() < x))
            x = p.caja.left();
    // The box (8 mm) and the space before the letter (2.5 mm) are left of it.
    return x - 12 * 72 / 25.4;
}

QString hoja(const QString &ruta, int desde, int hasta, const Hoja &h)
{
    // The cut is measured on the first page only and applied to every page through hasta.
    const double corte = inicioDeDefiniciones(ruta, desde);
    // Negative when no "a)" was found, and also when it lies less than about 34 pt from the left
    // edge.
    if (corte < 0)
        return QStringLiteral("no «a)» on page %1").arg(desde);
    // The size read is the first page's, used for all the pages cropped here.
    const QSizeF papel = pdf::tamano(ruta);
    QList<QStringList> izquierda, derecha;
    for (int p = desde; p <= hasta; ++p) {
        izquierda.append(pdf::palabras(ruta, p, QRectF(0, 0, corte, papel.height())));
        derecha.append(pdf::palabras(ruta, p, QRectF(corte, 0, papel.width() - corte, papel.height())));
    }
    QList<QStringList> terminos, definiciones;
    for (int i = 0; i < h.terminos.size(); ++i)
        terminos.append(termino(h, i));
    for (int j = 0; j < h.definiciones.size(); ++j)
        definiciones.append(definicion(h, j));
    // Terms are checked first, and definitions only when the terms pass, so only the first failure
    // is reported.
    const QString a = enOrden(izquierda, terminos, QStringLiteral("term"));
    return a.isEmpty() ? enOrden(derecha, definiciones, QStringLiteral("definition")) : a;
}

QString respuestasEn(const QStringList &palabras, const Hoja &h)
{
    // The caption may be anywhere in palabras; the key is read from the word right after it.
    qsizetype donde = pdf::buscar(palabras, pdf::separar(h.titulo));
    if (donde < 0)
        return QStringLiteral("the key of «%1» has no caption; read: %2").arg(h.titulo, palabras.join(u' '));
    donde += pdf::separar(h.titulo).size();
    for (int j = 0; j < h.definiciones.size(); ++j) {
        const QStringList esperada = respuestaEsperada(h, j);
        // mid() returns fewer words near the end of the list, so a key cut short fails and shows
        // what was read.
        if (palabras.mid(donde, esperada.size()) != esperada)
            return QStringLiteral("key of «%1»: expected «%2», read «%3»")
                    .arg(h.titulo, esperada.join(u' '), palabras.mid(donde, esperada.size()).join(u' '));
        donde += esperada.size();
    }
    return {};
}

// Example: an A4 page (595.276 pt wide) with margenPt = 36 leaves x from 36 to 559.276. Each
// word's whole box must fall inside, and the first word that does not ends the check.
QString dentroDeLosMargenes(const QString &ruta, double margenPt)
{
    const QSizeF papel = pdf::tamano(ruta);
    const QRectF dentro(margenPt, margenPt, papel.width() - 2 * margenPt, papel.height() - 2 * margenPt);
    // n is read once, and pages are numbered from 1.
    for (int p = 1, n = pdf::paginas(ruta); p <= n; ++p)
        for (const pdf::Palabra &w : pdf::cajas(ruta, p))
            if (!dentro.contains(w.caja))
                return QStringLiteral("page %1: «%2» at (%3, %4)-(%5, %6) is outside the margins")
                        .arg(p)
                        .arg(w.texto)
                        .arg(w.caja.left())
                        .arg(w.caja.top())
                        .arg(w.caja.right())
                        .arg(w.caja.bottom());
    return {};
}

} // namespace comprobar
