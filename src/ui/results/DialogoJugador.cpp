// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/DialogoJugador.h"

#include "core/files/Texto.h"
#include "core/results/Resumen.h"
#include "core/results/Neutralizar.h"

#include "ui_DialogoJugador.h"

#include <QCompleter>
#include <QPushButton>
#include <QStringListModel>
#include <QThread>

#include <memory>

namespace tavirindo {

QStringList DialogoJugador::alumnos(const QString &carpeta) { return listaDeClase(carpeta); }

DialogoJugador::DialogoJugador(const QString &carpeta, const QString &actual, QWidget *padre)
    : QDialog(padre), ui_(std::make_unique<Ui::DialogoJugador>()), nombres_(new QStringListModel(this))
{
    ui_->setupUi(this);
    QLineEdit *campo = ui_->txtNombre;
    campo->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    // One more than allowed, so that a pasted name too long is refused, not cut unseen.
    campo->setMaxLength(kMaxNombreDeAlumno + 1);
    // The player before, all selected: typing replaces it, Enter keeps it.
    campo->setText(actual);
    campo->selectAll();
    auto *completar = new QCompleter(nombres_, campo);
    completar->setCaseSensitivity(Qt::CaseInsensitive);
    completar->setFilterMode(Qt::MatchContains);
    campo->setCompleter(completar);

    aceptar_ = ui_->botones->button(QDialogButtonBox::Ok);
    aceptar_->setText(QStringLiteral("&Jugar"));
    aceptar_->setObjectName(QStringLiteral("cmdJugar"));
    soyDocente_ = ui_->botones->addButton(QStringLiteral("Soy &docente (no registrar)"), QDialogButtonBox::ActionRole);
    soyDocente_->setObjectName(QStringLiteral("cmdSoyDocente"));
    connect(soyDocente_, &QPushButton::clicked, this, [this] {
        docente_ = true;
        QDialog::accept();
    });
    connect(campo, &QLineEdit::textChanged, this, &DialogoJugador::revisar);
    revisar();
    leerLista(carpeta);
}

DialogoJugador::~DialogoJugador() = default;

// A thread of its own, not the shared pool: a share that never answers must not keep
// the program from ending, which waits for the pool.
void DialogoJugador::leerLista(const QString &carpeta)
{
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

QLineEdit *DialogoJugador::campo() const { return ui_->txtNombre; }

QLabel *DialogoJugador::aviso() const { return ui_->lblAvisoNombre; }

QString DialogoJugador::nombre() const { return ui_->txtNombre->text().simplified(); }

QStringList DialogoJugador::lista() const { return nombres_->stringList(); }

// The reason a name cannot be used, shown as it is typed; the button waits for a good one.
void DialogoJugador::revisar()
{
    const QString n = nombre();
    const std::optional<QString> problema = n.isEmpty() ? std::nullopt : problemaDeNombre(n);
    ui_->lblAvisoNombre->setText(problema.value_or(QString()));
    ui_->lblAvisoNombre->setVisible(problema.has_value());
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
        ui_->lblAvisoNombre->setText(QStringLiteral("¿Agregar «%1» como alumno nuevo?").arg(n));
        ui_->lblAvisoNombre->show();
        aceptar_->setText(QStringLiteral("&Agregar y jugar"));
        ui_->txtNombre->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace tavirindo
