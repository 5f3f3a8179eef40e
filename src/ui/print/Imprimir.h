// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing worksheets through Qt's print dialog: on a printer, or to a PDF file when the
// dialog's own "print to file" is chosen. The dialog carries a check box for the key.

#include "core/worksheet/Hoja.h"

#include <QPrintDialog>
#include <optional>

class QCheckBox;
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

// What imprimir does once the dialog is accepted: to the printer, or, where it is set to
// a PDF file, through exportarPdf on the printer's page; only the pages of its page
// ranges, where it has some.
std::optional<QString> imprimirEn(QPrinter &impresora, const QList<Hoja> &hojas, bool conRespuestas, QWidget *padre);

} // namespace tavirindo
