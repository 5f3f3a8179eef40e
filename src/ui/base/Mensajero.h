// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every modal box of the program goes through here: a message (no icon, one OK button,
// the program's title), a message with the lines it is about, and a question with
// buttons. Tests put a recorder in place of the real boxes, which would block a headless
// run forever. Texts are always plain text: they often hold a file's name or words from
// a file.

#include "core/content/Version.h"

#include <QStringList>
#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

namespace tavirindo {

// A question the program asks in a box of its kind. The answer is the index of the
// button pressed.
struct Pregunta
{
    QString texto;
    QStringList botones; // the first accepts; the last cancels (Esc, the close box)
    int predeterminado = 0; // the one Enter presses
    QString titulo = kTituloAplicacion;
};

class Mensajero
{
public:
    virtual ~Mensajero() = default;
    virtual void mostrar(QWidget *padre, const QString &texto) = 0;
    // One message about many lines (the files that could not be opened, each with its
    // reason; what an export left out): the text, and under it the lines, in sight.
    virtual void mostrarLista(QWidget *padre, const QString &texto, const QStringList &lineas) = 0;
    virtual int preguntar(QWidget *padre, const Pregunta &pregunta) = 0;

    // A question answered "Sí" (true) or "No", which Enter and Esc choose.
    bool confirmar(QWidget *padre, const QString &titulo, const QString &texto);
};

// The icon, close box and margins of a title bar, beside its caption.
inline constexpr int kBordesDelTitulo = 120;

// The boxes as shown, for MensajeroModal and for the tests that look at them. A message
// box: no icon, one "Aceptar" without a picture, at least as wide as its whole caption,
// its text plain.
std::unique_ptr<QMessageBox> crearCajaDeMensaje(QWidget *padre, const QString &texto);
// The text over the lines, in a read-only box of their own (object name "txtLineas"),
// each line a paragraph, that scrolls past a dozen of them; and "Aceptar".
std::unique_ptr<QDialog> crearCajaDeLista(QWidget *padre, const QString &texto, const QStringList &lineas);
std::unique_ptr<QMessageBox> crearCajaDePregunta(QWidget *padre, const Pregunta &pregunta);

class MensajeroModal final : public Mensajero
{
public:
    void mostrar(QWidget *padre, const QString &texto) override;
    void mostrarLista(QWidget *padre, const QString &texto, const QStringList &lineas) override;
    int preguntar(QWidget *padre, const Pregunta &pregunta) override;
};

} // namespace tavirindo
