// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/DialogoJugador.h"

#include "core/files/Texto.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavirindo {

namespace {
constexpr qint64 kMaxLista = 1 << 20; // a class list is a few hundred bytes
constexpr int kMaxNombre = 80;
} // namespace

QStringList DialogoJugador::alumnos(const QString &carpeta)
{
    QFile f(QDir(carpeta).filePath(QStringLiteral("alumnos.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = decodificarTexto(f.read(kMaxLista));
    QStringList nombres;
    for (const QString &linea : texto.split(u'\n')) {
        const QString n = linea.trimmed().left(kMaxNombre);
        if (!n.isEmpty() && !nombres.contains(n))
            nombres << n;
    }
    return nombres;
}

DialogoJugador::DialogoJugador(const QString &carpeta, const QString &actual, QWidget *padre)
    : QDialog(padre), campo_(new QLineEdit)
{
    setObjectName(QStringLiteral("dlgQuienJuega"));
    setWindowTitle(QStringLiteral("¿Quién juega?"));
    auto *pregunta = new QLabel(QStringLiteral("Escribí tu nombre:"));
    pregunta->setTextFormat(Qt::PlainText);
    pregunta->setBuddy(campo_);
    campo_->setObjectName(QStringLiteral("txtNombre"));
    campo_->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    campo_->setMaxLength(kMaxNombre);
    campo_->setText(actual);
    auto *completar = new QCompleter(alumnos(carpeta), campo_);
    completar->setCaseSensitivity(Qt::CaseInsensitive);
    completar->setFilterMode(Qt::MatchContains);
    campo_->setCompleter(completar);

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok);
    aceptar_ = botones->button(QDialogButtonBox::Ok);
    aceptar_->setText(QStringLiteral("&Jugar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    const auto habilitar = [this] { aceptar_->setEnabled(!nombre().isEmpty()); };
    connect(campo_, &QLineEdit::textChanged, this, habilitar);
    habilitar();

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(pregunta);
    capa->addWidget(campo_);
    capa->addWidget(botones);
}

QString DialogoJugador::nombre() const { return campo_->text().simplified(); }

} // namespace tavirindo
