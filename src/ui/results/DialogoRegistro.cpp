// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/DialogoRegistro.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavirindo {

DialogoRegistro::DialogoRegistro(const AjustesDeResultados &ajustes, QWidget *padre)
    : QDialog(padre),
      ajustes_(ajustes),
      registrar_(new QCheckBox(QStringLiteral("&Registrar las respuestas de cada alumno"))),
      carpeta_(new QLineEdit),
      elegir_(new QPushButton(QStringLiteral("&Elegir..."))),
      preguntar_(new QRadioButton(QStringLiteral("&Preguntar el nombre al empezar"))),
      cuenta_(new QRadioButton(QStringLiteral("Usar el nombre de la &cuenta"))),
      escuela_(new QLabel)
{
    setObjectName(QStringLiteral("dlgRegistrarResultados"));
    setWindowTitle(QStringLiteral("Registrar resultados"));
    registrar_->setObjectName(QStringLiteral("chkRegistrar"));
    carpeta_->setObjectName(QStringLiteral("txtCarpeta"));
    preguntar_->setObjectName(QStringLiteral("optPreguntarNombre"));
    cuenta_->setObjectName(QStringLiteral("optNombreDeLaCuenta"));
    escuela_->setObjectName(QStringLiteral("lblEscuela"));
    escuela_->setTextFormat(Qt::PlainText);
    escuela_->setWordWrap(true);

    registrar_->setChecked(ajustes.activo());
    carpeta_->setText(QDir::toNativeSeparators(ajustes.activo() ? ajustes.carpeta : ajustes::carpetaPorOmision()));
    carpeta_->setPlaceholderText(QDir::toNativeSeparators(ajustes::carpetaPorOmision()));
    (ajustes.preguntarNombre ? preguntar_ : cuenta_)->setChecked(true);

    auto *etiqueta = new QLabel(QStringLiteral("Carpeta de &resultados:"));
    etiqueta->setBuddy(carpeta_);
    auto *fila = new QHBoxLayout;
    fila->addWidget(carpeta_, 1);
    fila->addWidget(elegir_);
    connect(elegir_, &QPushButton::clicked, this, [this] {
        const QString c
                = QFileDialog::getExistingDirectory(this, QStringLiteral("Carpeta de resultados"), carpeta_->text());
        if (!c.isEmpty())
            carpeta_->setText(QDir::toNativeSeparators(c));
    });
    auto *nombre = new QGroupBox(QStringLiteral("Nombre del alumno"));
    auto *capaNombre = new QVBoxLayout(nombre);
    capaNombre->addWidget(preguntar_);
    capaNombre->addWidget(cuenta_);

    auto *nota = new QLabel(QStringLiteral("Cada sesión queda en un archivo propio de la carpeta. Puede ser una "
                                           "carpeta compartida de la escuela. No se envía nada a ningún lado."));
    nota->setWordWrap(true);

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(registrar_, &QCheckBox::toggled, this, &DialogoRegistro::actualizar);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(registrar_);
    capa->addWidget(etiqueta);
    capa->addLayout(fila);
    capa->addWidget(nombre);
    capa->addWidget(escuela_);
    capa->addWidget(nota);
    capa->addWidget(botones);

    QStringList fijado;
    if (ajustes.carpetaDeLaEscuela)
        fijado << QStringLiteral("la carpeta");
    if (ajustes.nombreDeLaEscuela)
        fijado << QStringLiteral("cómo se nombra al alumno");
    escuela_->setText(fijado.isEmpty() ? QString()
                                       : QStringLiteral("Establecido por la escuela: %1.").arg(fijado.join(u" y ")));
    escuela_->setVisible(!fijado.isEmpty());
    actualizar();
}

void DialogoRegistro::actualizar()
{
    const bool escuela = ajustes_.carpetaDeLaEscuela;
    registrar_->setEnabled(!escuela);
    carpeta_->setEnabled(!escuela && registrar_->isChecked());
    elegir_->setEnabled(carpeta_->isEnabled());
    preguntar_->setEnabled(!ajustes_.nombreDeLaEscuela && registrar_->isChecked());
    cuenta_->setEnabled(preguntar_->isEnabled());
}

QString DialogoRegistro::carpeta() const
{
    if (!registrar_->isChecked())
        return {};
    const QString c = carpeta_->text().trimmed();
    return QDir::fromNativeSeparators(c.isEmpty() ? ajustes::carpetaPorOmision() : c);
}

bool DialogoRegistro::preguntarNombre() const { return preguntar_->isChecked(); }

} // namespace tavirindo
