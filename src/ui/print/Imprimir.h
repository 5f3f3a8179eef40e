// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing worksheets through Qt's print dialog: on a printer, or to a PDF file when the
// dialog's own "print to file" is chosen. The dialog carries a check box for the key.

#include "core/worksheet/Hoja.h"
#include "ui/print/Cuadernillo.h"

#include <QPrintDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QPagedPaintDevice;
class QPrinter;

namespace tavirindo {

class DialogoImprimir : public QPrintDialog
{
    Q_OBJECT
public:
    explicit DialogoImprimir(QPrinter *impresora, QWidget *padre = nullptr);
    // "Incluir la hoja de respuestas", checked at first.
    bool incluirRespuestas() const;
    QCheckBox *casillaRespuestas() const { return respuestas_; }

private:
    QCheckBox *respuestas_;
};

// Asks with the dialog and prints. nullopt: printed, or the dialog or the progress window
// was cancelled; otherwise a Spanish sentence for the player. titulo: the dialog's, when
// it should name what it prints.
std::optional<QString> imprimir(QWidget *padre, const QList<Hoja> &hojas, const QString &titulo = {});

// A printer for a document named documento, before its dialog: where the machine has no
// printer (the dialog then offers only a PDF file), on the paper of the country.
void prepararImpresora(QPrinter &impresora, const QString &documento);

// Any painting once the print dialog is accepted: on the printer, or, where it is set to
// a PDF file, through escribirPdf (titled titulo) on the printer's page and page ranges.
// nullopt: printed, or Cancelada; otherwise a Spanish sentence for the player.
std::optional<QString> imprimirEn(QPrinter &impresora, const QString &titulo,
                                  const std::function<Pintura(QPagedPaintDevice &)> &pintar);

// What imprimir does once the dialog is accepted: to the printer, or, where it is set to
// a PDF file, through exportarPdf on the printer's page; only the pages of its page
// ranges, where it has some.
std::optional<QString> imprimirEn(QPrinter &impresora, const QList<Hoja> &hojas, bool conRespuestas, QWidget *padre);

} // namespace tavirindo
