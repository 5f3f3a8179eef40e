// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/Imprimir.h"

#include "ui/print/Cuadernillo.h"
#include "ui/print/ExportarPdf.h"
#include "ui/print/Papel.h"
#include "ui/print/VentanaDeAvance.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace tavirindo {

DialogoImprimir::DialogoImprimir(QPrinter *impresora, QWidget *padre) : QPrintDialog(impresora, padre)
{
    setWindowTitle(QStringLiteral("Imprimir"));
    // Page ranges are honoured (see Lienzo); a selection or a current page there is not.
    setOption(QAbstractPrintDialog::PrintSelection, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);

    // The tab's window title is what QPrintDialog shows as the label of the extra tab.
    auto *pestana = new QWidget;
    pestana->setWindowTitle(QStringLiteral("Hojas de trabajo"));
    respuestas_ = new QCheckBox(QStringLiteral("Incluir la hoja de respuestas"), pestana);
    respuestas_->setChecked(true);
    auto *disposicion = new QVBoxLayout(pestana);
    disposicion->addWidget(respuestas_);
    disposicion->addStretch();
    setOptionTabs({pestana});
}

// Only meaningful once exec() has returned; imprimir reads it after the dialog is accepted.
bool DialogoImprimir::incluirRespuestas() const { return respuestas_->isChecked(); }

void prepararImpresora(QPrinter &impresora, const QString &documento)
{
    impresora.setDocName(documento);
    // A default printer keeps its own paper; only without one is the locale's paper set (Letter in
    // Mexico, A4 in Spain).
    if (QPrinterInfo::defaultPrinter().isNull())
        impresora.setPageSize(QPageSize(tamanoDePapel(QLocale())));
}

std::optional<QString> imprimirEn(QPrinter &impresora, const QString &titulo,
                                  const std::function<Pintura(QPagedPaintDevice &)> &pintar)
{
    // The dialog's "print to file" leaves the printer in PdfFormat with a file name; going through
    // escribirPdf keeps that file all-or-nothing and uses the layout and page ranges chosen in the
    // dialog.
    if (impresora.outputFormat() == QPrinter::PdfFormat && !impresora.outputFileName().isEmpty())
        return escribirPdf(impresora.outputFileName(), titulo, impresora.pageLayout(), impresora.pageRanges(), pintar);

    // Otherwise the painting goes straight onto the printer, which is the QPagedPaintDevice here.
    switch (pintar(impresora)) {
    case Pintura::Cancelada:
        // abort() drops the pages already sent, so a cancelled job prints nothing, and no message
        // is returned.
        impresora.abort();
        return std::nullopt;
    case Pintura::Fallida:
        return QStringLiteral("No se pudo imprimir: la impresora «%1» no está disponible.")
                .arg(impresora.printerName());
    case Pintura::Hecha:
        break;
    }
    // A painting that reports Hecha can still leave the printer in the Error state, which is
    // reported as a failure.
    if (impresora.printerState() == QPrinter::Error)
        return QStringLiteral("No se pudo imprimir: la impresora «%1» informó un error.").arg(impresora.printerName());
    return std::nullopt;
}

std::optional<QString> imprimirEn(QPrinter &impresora, const QList<Hoja> &hojas, bool conRespuestas, QWidget *padre)
{
    const std::unique_ptr<QProgressDialog> ventana = crearVentanaDeAvance(padre, int(hojas.size()));
    // The Avance is made inside the lambda, so the progress window is only tied to the painting
    // when it actually runs.
    return imprimirEn(impresora, tituloDeHojas(hojas),
                      [&](QPagedPaintDevice &d) { return pintarHojas(d, hojas, conRespuestas, avanceEn(*ventana)); });
}

std::optional<QString> imprimir(QWidget *padre, const QList<Hoja> &hojas, const QString &titulo)
{
    // HighResolution gives the device's own resolution, so Lienzo's mm() and font metrics use the
    // printer's real dpi.
    QPrinter impresora(QPrinter::HighResolution);
    prepararImpresora(impresora, tituloDeHojas(hojas));
    DialogoImprimir dialogo(&impresora, padre);
    // An empty titulo leaves the title "Imprimir" set by DialogoImprimir.
    if (!titulo.isEmpty())
        dialogo.setWindowTitle(titulo);
    // A rejected dialog prints nothing and returns nullopt, the same as a successful print.
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return imprimirEn(impresora, hojas, dialogo.incluirRespuestas(), padre);
}

} // namespace tavirindo
