// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Records the texts of the modal messages instead of blocking on a message box. Each
// message is also built as the real box would be, unshown, and a box that would not show
// its text as plain text, character for character, is recorded in noPlanos.

#include "ui/base/Mensajero.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>

namespace tavirindo::prueba {

class MensajeroGrabador : public Mensajero
{
public:
    QStringList textos;
    QList<QStringList> listas; // the lines of each message with a list, its text in textos
    QStringList noPlanos; // the texts of the boxes that would not have been plain text
    std::function<void(const QString &)> alMostrar;

    void mostrar(QWidget *padre, const QString &texto) override { grabar(padre, texto, {}); }
    void mostrarLista(QWidget *padre, const QString &texto, const QStringList &lineas) override
    {
        listas << lineas;
        grabar(padre, texto, lineas);
    }

    // Whether the box as built shows texto, and the lines, as written.
    static bool esTextoPlano(const QMessageBox &caja, const QString &texto, const QStringList &lineas)
    {
        const auto *etiqueta = caja.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!etiqueta || etiqueta->textFormat() != Qt::PlainText || etiqueta->text() != texto)
            return false;
        const auto *lista = caja.findChild<QPlainTextEdit *>(QStringLiteral("txtLineas"));
        return lineas.isEmpty() ? !lista : lista && lista->toPlainText() == lineas.join(u'\n');
    }

private:
    void grabar(QWidget *padre, const QString &texto, const QStringList &lineas)
    {
        textos << texto;
        if (!esTextoPlano(*crearCajaDeMensaje(padre, texto, lineas), texto, lineas))
            noPlanos << texto;
        if (alMostrar)
            alMostrar(texto);
    }
};

} // namespace tavirindo::prueba
