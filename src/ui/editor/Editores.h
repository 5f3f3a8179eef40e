// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame's list editors: "Nuevo cuestionario..." and "Editar cuestionario...", the
// questions before closing the program, and the lists recovered at the start from a
// program that stopped without saving them.

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QMdiArea;

namespace tavirindo {

class Dialogos;
class Juego;
class ListaEditable;
class Mensajero;
class Preguntas;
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

    VentanaEditor *nuevo();
    // The list of quiz k: a teacher's file (ruta) with all its pairs; a built-in quiz,
    // or a board without a file, as a copy to be saved as a new list. A list already in
    // an editor (its file, or a board of its try) brings that editor to the front.
    VentanaEditor *editar(int k, const QString &ruta);
    // Opens every recovery copy no running program holds; connected to the frame's start.
    void recuperar();
    // Closes every editor, each asking first when it holds changes; false when the
    // teacher cancelled one (nothing more is closed then).
    bool cerrarTodos();

    QList<VentanaEditor *> abiertos() const;

    Juego &juego() const { return juego_; }
    Mensajero &mensajero() const { return mensajero_; }
    Dialogos &dialogos() const { return dialogos_; }
    Preguntas &preguntas() const { return *preguntas_; }
    // Tests answer the questions themselves.
    void ponerPreguntas(Preguntas *preguntas);

private:
    VentanaEditor *mostrar(VentanaEditor *v);

    QMdiArea *area_;
    Juego &juego_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    std::unique_ptr<Preguntas> propias_;
    Preguntas *preguntas_;
    QList<QPointer<VentanaEditor>> editores_;
};

} // namespace tavirindo
