// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame's list editors: "Nuevo cuestionario..." and "Editar cuestionario...", the
// questions before closing the program, and the lists recovered at the start from a
// program that stopped without saving them.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QPointer>
#include <QSize>

class QMdiArea;
class QWidget;

namespace tavirindo {

class Dialogos;
class Juego;
class ListaEditable;
class Mensajero;
class VentanaEditor;

class Editores : public QObject
{
    Q_OBJECT
public:
    Editores(QMdiArea *area, Juego &juego, Mensajero &mensajero, Dialogos &dialogos);
    ~Editores() override;

    // The teacher's folder, where a new list is saved: tavirindo/cuestionarios under
    // $XDG_DATA_HOME; and where the recovery copies are kept: tavirindo/recuperacion.
    static QString carpetaPropia();
    static QString carpetaDeRecuperacion();
    inline static const QString kTituloEditar = QStringLiteral("Editar cuestionario");

    VentanaEditor *nuevo();
    // The list of quiz k: a teacher's file (ruta) with all its pairs; a built-in quiz,
    // or a board without a file, as a copy to be saved as a new list. A list already in
    // an editor (its file, or a board of its try) brings that editor to the front.
    VentanaEditor *editar(int k, const QString &ruta);
    // A list file the teacher chooses, in an editor, without playing it (a list whose
    // boards were played and closed, say). padre: where the chooser is asked from.
    VentanaEditor *editarArchivo(QWidget *padre);
    // Opens every recovery copy no running program holds; connected to the frame's start.
    // A copy that cannot be read is set aside and named in a message.
    void recuperar();
    // The program is being ended from outside: every editor writes its copy now and
    // closes without a question. The session's save request writes the copies only.
    void terminar();
    void escribirCopias();

    // The boards of each list tried in an editor, by its title, for "Abiertos"; a new
    // try of the same editor replaces its line.
    void probada(const VentanaEditor *editor, const QString &titulo, const QList<int> &tableros);
    struct Prueba
    {
        QString titulo;
        QList<int> tableros;
    };
    QList<Prueba> pruebas() const;
    // Closes every editor, each asking first when it holds changes; false when the
    // teacher cancelled one (nothing more is closed then).
    bool cerrarTodos();

    QList<VentanaEditor *> abiertos() const;

    Juego &juego() const { return juego_; }
    Mensajero &mensajero() const { return mensajero_; }
    Dialogos &dialogos() const { return dialogos_; }

private:
    VentanaEditor *mostrar(VentanaEditor *v);
    QSize sitio() const;

    QMdiArea *area_;
    Juego &juego_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    QList<QPointer<VentanaEditor>> editores_;
    struct PruebaDe
    {
        const VentanaEditor *editor; // compared only, never followed: null once it closed
        Prueba prueba;
    };
    QList<PruebaDe> pruebas_;
    QString carpetaElegida_; // where the chooser of "Editar cuestionario..." was left
};

} // namespace tavirindo
