// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Registrar resultados": whether answers are recorded, into which folder, and how the
// pupil is named. What the school's file sets is shown, and cannot be changed here.

#include "core/results/Ajustes.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tavirindo {

namespace Ui {
class DialogoRegistro;
}

class DialogoRegistro : public QDialog
{
    Q_OBJECT
public:
    DialogoRegistro(const AjustesDeResultados &ajustes, QWidget *padre = nullptr);
    ~DialogoRegistro() override;

    // What the dialog holds now: an empty folder when recording is off.
    QString carpeta() const;
    bool preguntarNombre() const;

    QCheckBox *registrar() const;
    QLineEdit *campoCarpeta() const;
    QRadioButton *preguntar() const;
    QRadioButton *deLaCuenta() const;
    QLabel *avisoDeLaEscuela() const;

private:
    void actualizar();
    void elegirCarpeta();

    AjustesDeResultados ajustes_;
    std::unique_ptr<Ui::DialogoRegistro> ui_;
};

} // namespace tavirindo
