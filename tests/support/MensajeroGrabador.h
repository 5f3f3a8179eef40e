// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Records the modal messages and questions instead of blocking on a box, and answers the
// questions from a queue. Each box is also built as the real one would be, unshown, and
// one that would not show its text as plain text, character for character, is recorded
// in noPlanos.

#include "ui/base/Mensajero.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextEdit>
#include <QStringList>
#include <deque>
#include <functional>

namespace tavirindo::prueba {

class MensajeroGrabador : public Mensajero
{
public:
    QStringList textos; // the messages'
    QList<QStringList> listas; // the lines of each message with a list, its text in textos
    QStringList noPlanos; // the texts of the boxes that would not have been plain text
    std::function<void(const QString &)> alMostrar;
    // The questions asked, and the answers to give them in order (the index of a
    // button); a question asked with none queued is answered by its last button, which
    // cancels.
    QList<Pregunta> preguntas;
    std::deque<int> respuestas;

    void mostrar(QWidget *padre, const QString &texto) override
    {
        if (!esTextoPlano(*crearCajaDeMensaje(padre, texto), texto))
            noPlanos << texto;
        grabar(texto);
    }
    void mostrarLista(QWidget *padre, const QString &texto, const QStringList &lineas) override
    {
        listas << lineas;
        if (!esListaPlana(*crearCajaDeLista(padre, texto, lineas), texto, lineas))
            noPlanos << texto;
        grabar(texto);
    }
    int preguntar(QWidget *padre, const Pregunta &pregunta) override
    {
        preguntas << pregunta;
        if (!esTextoPlano(*crearCajaDePregunta(padre, pregunta), pregunta.texto))
            noPlanos << pregunta.texto;
        if (respuestas.empty())
            return int(pregunta.botones.size()) - 1;
        const int r = respuestas.front();
        respuestas.pop_front();
        return r;
    }

    // The texts of the questions asked, in order.
    QStringList textosDePreguntas() const
    {
        QStringList r;
        for (const Pregunta &p : preguntas)
            r << p.texto;
        return r;
    }

    // Whether the box as built shows texto as written.
    static bool esTextoPlano(const QMessageBox &caja, const QString &texto)
    {
        const auto *etiqueta = caja.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        return etiqueta && etiqueta->textFormat() == Qt::PlainText && etiqueta->text() == texto;
    }
    static bool esListaPlana(const QDialog &caja, const QString &texto, const QStringList &lineas)
    {
        const auto *etiqueta = caja.findChild<QLabel *>(QStringLiteral("lblTexto"));
        const auto *lista = caja.findChild<QTextEdit *>(QStringLiteral("txtLineas"));
        return etiqueta && etiqueta->textFormat() == Qt::PlainText && etiqueta->text() == texto && lista
                && lista->toPlainText() == lineas.join(u'\n');
    }

private:
    void grabar(const QString &texto)
    {
        textos << texto;
        if (alMostrar)
            alMostrar(texto);
    }
};

} // namespace tavirindo::prueba
