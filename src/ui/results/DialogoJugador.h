// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "¿Quién juega?": the pupil's name, offered from the class list (alumnos.txt in the
// results folder, one name a line) as it is typed.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tavirindo {

class DialogoJugador : public QDialog
{
    Q_OBJECT
public:
    DialogoJugador(const QString &carpeta, const QString &actual, QWidget *padre = nullptr);
    QString nombre() const;
    QLineEdit *campo() const { return campo_; }
    QPushButton *aceptar() const { return aceptar_; }

    // The names of the class list, without blanks or repeats, in the file's order.
    static QStringList alumnos(const QString &carpeta);

private:
    QLineEdit *campo_;
    QPushButton *aceptar_;
};

} // namespace tavirindo
