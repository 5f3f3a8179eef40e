// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/DialogoRegistro.h"

#include "ui_DialogoRegistro.h"

#include <QDir>
#include <QFileDialog>

namespace tavirindo {

// Works on a copy of the settings. The folder field shows the saved folder while recording is on,
// otherwise the default. The default is also the placeholder for an emptied field.
DialogoRegistro::DialogoRegistro(const AjustesDeResultados &ajustes, QWidget *padre)
    : QDialog(padre), ajustes_(ajustes), ui_(std::make_unique<Ui::DialogoRegistro>())
{
    ui_->setupUi(this);
    ui_->chkRegistrar->setChecked(ajustes.activo());
    ui_->txtCarpeta->setText(
            QDir::toNativeSeparators(ajustes.activo() ? ajustes.carpeta : ajustes::carpetaPorOmision()));
    ui_->txtCarpeta->setPlaceholderText(QDir::toNativeSeparators(ajustes::carpetaPorOmision()));
    (ajustes.preguntarNombre ? ui_->optPreguntarNombre : ui_->optNombreDeLaCuenta)->setChecked(true);
    connect(ui_->cmdElegir, &QPushButton::clicked, this, &DialogoRegistro::elegirCarpeta);
    connect(ui_->chkRegistrar, &QCheckBox::toggled, this, &DialogoRegistro::actualizar);

    // Lists what the school's file sets. Both set reads "Establecido por la escuela: la carpeta y
    // cómo se nombra al alumno."; with neither, the label is hidden.
    QStringList fijado;
    if (ajustes.carpetaDeLaEscuela)
        fijado << QStringLiteral("la carpeta");
    if (ajustes.nombreDeLaEscuela)
        fijado << QStringLiteral("cómo se nombra al alumno");
    ui_->lblEscuela->setText(
            fijado.isEmpty() ? QString() : QStringLiteral("Establecido por la escuela: %1.").arg(fijado.join(u" y ")));
    ui_->lblEscuela->setVisible(!fijado.isEmpty());
    // Sets the initial enabled states; after that it runs on every toggle of the check box.
    actualizar();
}

DialogoRegistro::~DialogoRegistro() = default;

QCheckBox *DialogoRegistro::registrar() const { return ui_->chkRegistrar; }
QLineEdit *DialogoRegistro::campoCarpeta() const { return ui_->txtCarpeta; }
QRadioButton *DialogoRegistro::preguntar() const { return ui_->optPreguntarNombre; }
QRadioButton *DialogoRegistro::deLaCuenta() const { return ui_->optNombreDeLaCuenta; }
QLabel *DialogoRegistro::avisoDeLaEscuela() const { return ui_->lblEscuela; }

void DialogoRegistro::elegirCarpeta()
{
    // A cancelled choice returns an empty string, which leaves the field as it was.
    const QString c = QFileDialog::getExistingDirectory(this, QStringLiteral("Carpeta de resultados"),
                                                        ui_->txtCarpeta->text());
    if (!c.isEmpty())
        ui_->txtCarpeta->setText(QDir::toNativeSeparators(c));
}

// The check box is locked while the school sets the folder. The folder field and its button work
// only when recording and the folder is not the school's. The naming choices work only when
// recording and naming is not the school's.
void DialogoRegistro::actualizar()
{
    const bool escuela = ajustes_.carpetaDeLaEscuela;
    const bool registra = ui_->chkRegistrar->isChecked();
    ui_->chkRegistrar->setEnabled(!escuela);
    ui_->txtCarpeta->setEnabled(!escuela && registra);
    ui_->cmdElegir->setEnabled(ui_->txtCarpeta->isEnabled());
    ui_->optPreguntarNombre->setEnabled(!ajustes_.nombreDeLaEscuela && registra);
    ui_->optNombreDeLaCuenta->setEnabled(ui_->optPreguntarNombre->isEnabled());
}

// Empty while recording is off. A blank or all-space field means the default folder, and the
// result uses '/' separators.
QString DialogoRegistro::carpeta() const
{
    if (!ui_->chkRegistrar->isChecked())
        return {};
    const QString c = ui_->txtCarpeta->text().trimmed();
    return QDir::fromNativeSeparators(c.isEmpty() ? ajustes::carpetaPorOmision() : c);
}

// Reads the radio button even while it is disabled.
bool DialogoRegistro::preguntarNombre() const { return ui_->optPreguntarNombre->isChecked(); }

} // namespace tavirindo
