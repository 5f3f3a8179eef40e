// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A child window of the frame with a fixed single border: a title bar, an icon, a
// close box when it has one, never a minimise or maximise button. Every command that
// shows one gives its rectangle in twips of the frame's client area.

#include "core/content/Tablas.h"

#include <QMdiSubWindow>
#include <QPointer>

class QMdiArea;

namespace tavirindo {

class VentanaHija : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit VentanaHija(const QString &nombre, bool conCierre = true);

    // A title shown as written: a "[*]" in it is no placeholder for the modified mark.
    void setTitulo(const QString &titulo);
    // The title as shown in the title bar.
    static QString tituloMostrado(const QMdiSubWindow *ventana);

    // Places the window at its outer rectangle and shows it as the active child, in
    // front of the others.
    void colocar(const RectTwips &r);
    void mostrarAlFrente();

    // Makes the window the active child and gives keyboard focus back to the control
    // that last had it from the player, or else to the first enabled one in tab order.
    void devolverFoco();

    // The control the player acted on (pressed with a key or the mouse) is the one the
    // keyboard comes back to, wherever its focus has been handed on since.
    void recordarFoco(QWidget *w) { ultimoFoco_ = w; }

Q_SIGNALS:
    // The window has closed, by its close box or by a command; it is deleted later.
    void cerrada();

protected:
    void closeEvent(QCloseEvent *e) override;
    // Tab and Shift+Tab go round the window's own controls, never into another window;
    // a focused control that is disabled hands its focus on inside the window too.
    bool focusNextPrevChild(bool next) override;

private:
    bool puedeTenerFoco(const QWidget *w) const;
    void enfocar();

    QPointer<QWidget> ultimoFoco_; // the player's, not the hand-ons of disabled controls
    bool pasandoFoco_ = false;
};

} // namespace tavirindo
