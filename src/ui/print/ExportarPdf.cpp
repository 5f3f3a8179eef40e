// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/ExportarPdf.h"

#include "core/files/Guardar.h"
#include "ui/print/Papel.h"
#include "ui/print/VentanaDeAvance.h"

#include <QPdfWriter>

namespace tavirindo {

// The lambda tells the safe write how the painting ended: only Escritura::Hecha keeps the file, so
// a cancelled or failed painting leaves none.
std::optional<QString> escribirPdf(const QString &ruta, const QString &titulo, const QPageLayout &pagina,
                                   const QPageRanges &rango, const std::function<Pintura(QPagedPaintDevice &)> &pintar)
{
    // The safe write checks the place first, so a wrong folder is told before any painting.
    return escribirASalvo(ruta, [&](QIODevice &archivo) {
        Pintura pintura;
        {
            // The writer ends the PDF when it goes, before the file is renamed.
            QPdfWriter escritor(&archivo);
            // The layout and page ranges are set before pintar runs, because Lienzo reads both
            // from the device when it is built: its margins come from this layout, and the pages
            // outside these ranges are never sent to the writer.
            escritor.setCreator(QStringLiteral("Tavirindo"));
            escritor.setTitle(titulo);
            escritor.setPageLayout(pagina);
            escritor.setPageRanges(rango);
            pintura = pintar(escritor);
        }
        // Fallida breaks out to the final return, so it and any value outside the three cases end
        // as Escritura::Fallida.
        switch (pintura) {
        case Pintura::Hecha:
            return Escritura::Hecha;
        case Pintura::Cancelada:
            return Escritura::Cancelada;
        case Pintura::Fallida:
            break;
        }
        return Escritura::Fallida;
    });
}

std::optional<QString> exportarPdf(const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas,
                                   const QPageLayout &pagina, const QPageRanges &rango, const Avance &avance)
{
    return escribirPdf(ruta, tituloDeHojas(hojas), pagina, rango,
                       [&](QPagedPaintDevice &d) { return pintarHojas(d, hojas, conRespuestas, avance); });
}

QString tituloDeHojas(const QList<Hoja> &hojas)
{
    // For one sheet titled "Animales" the title is "Animales"; an empty list (size 0) or two
    // sheets give "Hojas de trabajo", and first() is never called on an empty list.
    return hojas.size() == 1 ? hojas.first().titulo : QStringLiteral("Hojas de trabajo");
}

QPageLayout paginaDelPais()
{
    // The margins are zero here because Lienzo raises them to at least kMargenMm and to the
    // device's minimum.
    return QPageLayout(QPageSize(tamanoDePapel(QLocale())), QPageLayout::Portrait, QMarginsF());
}

std::optional<QString> exportarPdf(const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas,
                                   const Avance &avance)
{
    // An empty QPageRanges makes Lienzo treat every page as visible, so the whole document is
    // written.
    return exportarPdf(ruta, hojas, conRespuestas, paginaDelPais(), {}, avance);
}

std::optional<QString> exportarPdf(QWidget *padre, const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas)
{
    // The window is sized by the number of sheets and stays alive until the export returns, since
    // the Avance made from it refers to it.
    const std::unique_ptr<QProgressDialog> ventana = crearVentanaDeAvance(padre, int(hojas.size()));
    return exportarPdf(ruta, hojas, conRespuestas, avanceEn(*ventana));
}

} // namespace tavirindo
