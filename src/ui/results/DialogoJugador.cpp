// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/DialogoJugador.h"

#include "core/files/Texto.h"
#include "core/results/Resumen.h"
#include "core/results/Neutralizar.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace tavirindo {

QStringList DialogoJugador::alumnos(const QString &carpeta) { return listaDeClase(carpeta); }

DialogoJugador::DialogoJugador(const QString &carpeta, const QString &actual, QWidget *padre)
    : QDialog(padre), campo_(new QLineEdit), aviso_(new QLabel), nombres_(new QStringListModel(this))
{
    setObjectName(QStringLiteral("dlgQuienJuega"));
    setWindowTitle(QStringLiteral("¿Quién juega?"));
    auto *pregunta = new QLabel(QStringLiteral("Escribí tu nombre:"));
    pregunta->setTextFormat(Qt::PlainText);
    pregunta->setBuddy(campo_);
    campo_->setObjectName(QStringLiteral("txtNombre"));
    campo_->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    // One more than allowed, so that a pasted name too long is refused, not cut unseen.
    campo_->setMaxLength(kMaxNombreDeAlumno + 1);
    // The player before, all selected: typing replaces it, Enter keeps it.
    campo_->setText(actual);
    campo_->selectAll();
    auto *completar = new QCompleter(nombres_, campo_);
    completar->setCaseSensitivity(Qt::CaseInsensitive);
    completar->setFilterMode(Qt::MatchContains);
    campo_->setCompleter(completar);
    aviso_->setObjectName(QStringLiteral("lblAvisoNombre"));
    aviso_->setTextFormat(Qt::PlainText);
    aviso_->setWordWrap(true);
    aviso_->hide();

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok);
    aceptar_ = botones->button(QDialogButtonBox::Ok);
    aceptar_->setText(QStringLiteral("&Jugar"));
    soyDocente_ = botones->addButton(QStringLiteral("Soy &docente (no registrar)"), QDialogButtonBox::ActionRole);
    soyDocente_->setObjectName(QStringLiteral("cmdSoyDocente"));
    aceptar_->setObjectName(QStringLiteral("cmdJugar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(soyDocente_, &QPushButton::clicked, this, [this] {
        docente_ = true;
        QDialog::accept();
    });
    connect(campo_, &QLineEdit::textChanged, this, &DialogoJugador::revisar);
    revisar();

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(pregunta);
    capa->addWidget(campo_);
    capa->addWidget(aviso_);
    capa->addWidget(botones);

    // A thread of its own, not the shared pool: a share that never answers must not keep
    // the program from ending, which waits for the pool.
    auto leidos = std::make_shared<QStringList>();
    QThread *hilo = QThread::create([carpeta, leidos] { *leidos = alumnos(carpeta); });
    connect(hilo, &QThread::finished, hilo, &QObject::deleteLater);
    connect(hilo, &QThread::finished, this, [this, leidos] {
        nombres_->setStringList(*leidos);
        leida_ = true;
        Q_EMIT listaRecibida();
    });
    hilo->start();
}

QString DialogoJugador::nombre() const { return campo_->text().simplified(); }

QStringList DialogoJugador::lista() const { return nombres_->stringList(); }

// The reason a name cannot be used, shown as it is typed; the button waits for a good one.
void DialogoJugador::revisar()
{
    const QString n = nombre();
    const std::optional<QString> problema = n.isEmpty() ? std::nullopt : problemaDeNombre(n);
    aviso_->setText(problema.value_or(QString()));
    aviso_->setVisible(problema.has_value());
    aceptar_->setEnabled(!n.isEmpty() && !problema);
    aceptar_->setText(QStringLiteral("&Jugar"));
}

void DialogoJugador::accept()
{
    const QString n = nombre();
    if (n.isEmpty() || problemaDeNombre(n))
        return;
    // A name the class list lacks is asked about once: a slip of the keyboard is a pupil
    // who does not exist.
    const QStringList conocidos = lista();
    const bool nuevo = !conocidos.isEmpty()
            && std::none_of(conocidos.cbegin(), conocidos.cend(),
                            [&](const QString &c) { return c.compare(n, Qt::CaseInsensitive) == 0; });
    if (nuevo && preguntado_ != n) {
        preguntado_ = n;
        aviso_->setText(QStringLiteral("¿Agregar «%1» como alumno nuevo?").arg(n));
        aviso_->show();
        aceptar_->setText(QStringLiteral("&Agregar y jugar"));
        campo_->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace tavirindo
