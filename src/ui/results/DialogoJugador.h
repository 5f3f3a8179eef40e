// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "¿Quién juega?": the pupil's name, offered from the class list (alumnos.txt in the
// results folder, one name a line) as it is typed. The list is read off the window's
// thread: a share that does not answer leaves the question without offers, never stuck.
// A name the list lacks is asked about once; a name a spreadsheet would take for a
// formula, or too long, is refused with the reason. "Soy docente" plays without recording.

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;

namespace tavirindo {

namespace Ui {
class DialogoJugador;
}

class DialogoJugador : public QDialog
{
    Q_OBJECT
public:
    DialogoJugador(const QString &carpeta, const QString &actual, QWidget *padre = nullptr);
    ~DialogoJugador() override;
    QString nombre() const;
    bool docente() const { return docente_; }
    QLineEdit *campo() const;
    QPushButton *aceptar() const { return aceptar_; }
    QPushButton *soyDocente() const { return soyDocente_; }
    QLabel *aviso() const;
    // The class list once read (empty until then, or when there is none).
    QStringList lista() const;
    bool listaLeida() const { return leida_; }

    // The names of the class list, without blanks or repeats, in the file's order. Only a
    // regular file is read.
    static QStringList alumnos(const QString &carpeta);

    void accept() override;

Q_SIGNALS:
    void listaRecibida();

private:
    void revisar();
    void leerLista(const QString &carpeta);

    std::unique_ptr<Ui::DialogoJugador> ui_;
    QPushButton *aceptar_;
    QPushButton *soyDocente_;
    QStringListModel *nombres_;
    QString preguntado_; // the new name already asked about
    bool leida_ = false;
    bool docente_ = false;
};

} // namespace tavirindo
