// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Modal messages: no icon, one OK button, the program's title. Tests put a recorder
// in place of the real message box, which would block a headless run forever. The text
// is always plain text: it often holds a file's name or words from a file.

#include "core/content/Version.h"

#include <QStringList>
#include <memory>

class QMessageBox;
class QWidget;

namespace tavirindo {

class Mensajero
{
public:
    virtual ~Mensajero() = default;
    virtual void mostrar(QWidget *padre, const QString &texto) = 0;
    // One message for many lines (the files that could not be opened, each with its
    // reason): texto above them, the lines in a box that scrolls. Where a messenger
    // shows no such box, one text of them all.
    virtual void mostrarLista(QWidget *padre, const QString &texto, const QStringList &lineas)
    {
        mostrar(padre, texto + u'\n' + lineas.join(u'\n'));
    }
};

// The icon, close box and margins of a title bar, beside its caption.
inline constexpr int kBordesDelTitulo = 120;

// The message box as shown: no icon, one "Aceptar" without a picture, at least as wide as
// its whole caption, its text plain. With lineas, they follow the text in a read-only
// box of their own (object name "txtLineas") that scrolls past a dozen lines.
std::unique_ptr<QMessageBox> crearCajaDeMensaje(QWidget *padre, const QString &texto, const QStringList &lineas = {});

class MensajeroModal final : public Mensajero
{
public:
    void mostrar(QWidget *padre, const QString &texto) override;
    void mostrarLista(QWidget *padre, const QString &texto, const QStringList &lineas) override;
};

} // namespace tavirindo
