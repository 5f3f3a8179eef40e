// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Registrar resultados": whether answers are recorded, into which folder, and how the
// pupil is named. What the school's file sets is shown, and cannot be changed here.

#include "core/results/Ajustes.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavirindo {

class DialogoRegistro : public QDialog
{
    Q_OBJECT
public:
    DialogoRegistro(const AjustesDeResultados &ajustes, QWidget *padre = nullptr);

    // What the dialog holds now: an empty folder when recording is off.
    QString carpeta() const;
    bool preguntarNombre() const;

    QCheckBox *registrar() const { return registrar_; }
    QLineEdit *campoCarpeta() const { return carpeta_; }
    QRadioButton *preguntar() const { return preguntar_; }
    QRadioButton *deLaCuenta() const { return cuenta_; }
    QLabel *avisoDeLaEscuela() const { return escuela_; }

private:
    void actualizar();

    AjustesDeResultados ajustes_;
    QCheckBox *registrar_;
    QLineEdit *carpeta_;
    QPushButton *elegir_;
    QRadioButton *preguntar_;
    QRadioButton *cuenta_;
    QLabel *escuela_;
};

} // namespace tavirindo
