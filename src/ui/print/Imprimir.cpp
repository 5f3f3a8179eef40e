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

    auto *pestana = new QWidget;
    pestana->setWindowTitle(QStringLiteral("Hojas de trabajo"));
    respuestas_ = new QCheckBox(QStringLiteral("Incluir la hoja de respuestas"), pestana);
    respuestas_->setChecked(true);
    auto *disposicion = new QVBoxLayout(pestana);
    disposicion->addWidget(respuestas_);
    disposicion->addStretch();
    setOptionTabs({pestana});
}

bool DialogoImprimir::incluirRespuestas() const { return respuestas_->isChecked(); }

std::optional<QString> imprimirEn(QPrinter &impresora, const QList<Hoja> &hojas, bool conRespuestas, QWidget *padre)
{
    const std::unique_ptr<QProgressDialog> ventana = crearVentanaDeAvance(padre, int(hojas.size()));
    if (impresora.outputFormat() == QPrinter::PdfFormat && !impresora.outputFileName().isEmpty())
        return exportarPdf(impresora.outputFileName(), hojas, conRespuestas, impresora.pageLayout(),
                           impresora.pageRanges(), avanceEn(*ventana));

    switch (pintarHojas(impresora, hojas, conRespuestas, avanceEn(*ventana))) {
    case Pintura::Cancelada:
        impresora.abort();
        return std::nullopt;
    case Pintura::Fallida:
        return QStringLiteral("No se pudo imprimir: la impresora «%1» no está disponible.")
                .arg(impresora.printerName());
    case Pintura::Hecha:
        break;
    }
    if (impresora.printerState() == QPrinter::Error)
        return QStringLiteral("No se pudo imprimir: la impresora «%1» informó un error.").arg(impresora.printerName());
    return std::nullopt;
}

std::optional<QString> imprimir(QWidget *padre, const QList<Hoja> &hojas, const QString &titulo)
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(hojas.size() == 1 ? hojas.first().titulo : QStringLiteral("Hojas de trabajo"));
    // Without a printer the dialog offers only a PDF file: on the paper of the country.
    if (QPrinterInfo::defaultPrinter().isNull())
        impresora.setPageSize(QPageSize(tamanoDePapel(QLocale())));
    DialogoImprimir dialogo(&impresora, padre);
    if (!titulo.isEmpty())
        dialogo.setWindowTitle(titulo);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return imprimirEn(impresora, hojas, dialogo.incluirRespuestas(), padre);
}

} // namespace tavirindo
