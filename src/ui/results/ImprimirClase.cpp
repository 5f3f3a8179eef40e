// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/ImprimirClase.h"

#include "core/results/Formato.h"
#include "ui/print/ExportarPdf.h"
#include "ui/print/Imprimir.h"
#include "ui/print/Lienzo.h"

#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>

namespace tavirindo {

bool pintarTablaDeClase(QPagedPaintDevice &dispositivo, const QString &titulo, const QString &filtro,
                        const QList<FilaDeClase> &filas)
{
    Lienzo l(dispositivo);
    // A painter that could not start on the device returns false before anything is painted.
    if (!l.activo())
        return false;
    QFont grande(QStringLiteral("Liberation Sans"), 16, QFont::Bold);
    QFont normal(QStringLiteral("Liberation Sans"), 10);
    QFont negrita = normal;
    negrita.setBold(true);
    const double ancho = l.ancho();
    // Pupil and quiz take what the three figures leave.
    const double cifra = l.mm(24);
    // With a 180 mm width, three 24 mm figure columns leave 108 mm: 43.2 mm for the pupil and 64.8
    // mm for the quiz. x holds the left edges of the five columns.
    const double alumno = (ancho - 3 * cifra) * 0.4;
    const double cuestionario = ancho - 3 * cifra - alumno;
    const double x[]
            = {0, alumno, alumno + cuestionario, alumno + cuestionario + cifra, alumno + cuestionario + 2 * cifra};
    const double renglon = l.altoDeLinea(normal) * 1.3;
    const QLocale es(QLocale::Spanish);

    double y = 0;
    // Paints the five heads at the current y: text columns left-aligned over their widths, figures
    // right-aligned within cifra. Then a 0.3 mm rule and a 1 mm gap follow. It is reused after
    // every page break.
    const auto cabecera = [&] {
        const QStringList t {QStringLiteral("Alumno"), QStringLiteral("Cuestionario"), QStringLiteral("Pares"),
                             QStringLiteral("Correctas"), QStringLiteral("%")};
        for (int i = 0; i < 5; ++i)
            l.pintarTexto(negrita, t[i], QRectF(x[i], y, i < 2 ? x[i + 1] - x[i] : cifra, renglon),
                          i < 2 ? Qt::AlignLeft : Qt::AlignRight);
        y += renglon;
        l.pintarLinea({0, y}, {ancho, y}, Qt::black, l.mm(0.3));
        y += l.mm(1);
    };
    l.paginaNueva();
    // The title and filter heights that pintarTexto returns advance y, with 4 mm after the filter.
    y += l.pintarTexto(grande, titulo, QRectF(0, 0, ancho, l.alto()));
    y += l.pintarTexto(normal, filtro, QRectF(0, y, ancho, l.alto())) + l.mm(4);
    cabecera();
    for (const FilaDeClase &f : filas) {
        // The folder's texts, as the window shows them.
        const QString nombre = resultados::textoVisible(f.alumno);
        const QString titulo = f.sinRespuestas ? QStringLiteral("(sin respuestas)") : resultados::textoVisible(f.cuestionario, 200);
        // A row is as tall as the taller of its wrapped name and title, each 2 mm narrower than
        // its column, plus the leading renglon adds to one line.
        const double alto = std::max(l.altoDe(normal, nombre, alumno - l.mm(2)),
                                     l.altoDe(normal, titulo, cuestionario - l.mm(2)))
                + renglon - l.altoDeLinea(normal);
        // A row that would pass the page bottom starts a new page, and the column heads repeat
        // there.
        if (y + alto > l.alto()) {
            l.paginaNueva();
            y = 0;
            cabecera();
        }
        l.pintarTexto(normal, nombre, QRectF(x[0], y, alumno - l.mm(2), alto));
        l.pintarTexto(normal, titulo, QRectF(x[1], y, cuestionario - l.mm(2), alto));
        l.pintarTexto(normal, QStringLiteral("%1/%2").arg(f.paresRespondidos).arg(f.pares), QRectF(x[2], y, cifra, alto),
                      Qt::AlignRight);
        l.pintarTexto(normal, QStringLiteral("%1/%2").arg(f.correctas).arg(f.respondidas), QRectF(x[3], y, cifra, alto),
                      Qt::AlignRight);
        // The percentage uses Spanish number format with one decimal, so 87.5 prints as 87,5.
        l.pintarTexto(normal, es.toString(f.porcentaje(), 'f', 1), QRectF(x[4], y, cifra, alto), Qt::AlignRight);
        y += alto;
    }
    return l.terminar();
}

namespace {

Pintura pintura(bool pintada) { return pintada ? Pintura::Hecha : Pintura::Fallida; }

} // namespace

std::optional<QString> exportarTablaPdf(const QString &ruta, const QString &titulo, const QString &filtro,
                                        const QList<FilaDeClase> &filas)
{
    // Paints through the same table painter on the country's paper size.
    return escribirPdf(ruta, titulo, paginaDelPais(), {},
                       [&](QPagedPaintDevice &d) { return pintura(pintarTablaDeClase(d, titulo, filtro, filas)); });
}

std::optional<QString> imprimirTablaDeClase(QWidget *padre, const QString &titulo, const QString &filtro,
                                            const QList<FilaDeClase> &filas)
{
    QPrinter impresora(QPrinter::HighResolution);
    prepararImpresora(impresora, titulo);
    QPrintDialog dialogo(&impresora, padre);
    // A cancelled print dialog returns nullopt, just as a successful print does.
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return imprimirEn(impresora, titulo,
                      [&](QPagedPaintDevice &d) { return pintura(pintarTablaDeClase(d, titulo, filtro, filas)); });
}

} // namespace tavirindo
