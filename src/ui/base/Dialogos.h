// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The common choosers the commands ask: a colour, a file to open, where to save one, all
// modal. An empty result means the player cancelled. Tests put a recorder in place of
// the real choosers, which would block a headless run. The questions and messages go
// through the Mensajero.

#include "ui/base/TiposDeArchivo.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tavirindo {

class Dialogos
{
public:
    virtual ~Dialogos() = default;
    virtual std::optional<QColor> elegirColor(QWidget *padre, const QColor &inicial, const QString &titulo) = 0;
    // filtro in Qt's form: "Description (*.a *.b)"; inicial: the path to start from.
    virtual std::optional<QString> elegirArchivo(QWidget *padre, const QString &titulo, const QString &filtro,
                                                 const QString &inicial)
            = 0;
    // Where to write a file: the path as the chooser gives it, and the type chosen in it,
    // an index into tipos (tipo: the one chosen at first). The real chooser asks before
    // replacing a file, and gives a name typed without an extension the chosen type's.
    // inicial: the folder and the suggested name. Ask through elegirDondeGuardar.
    struct Destino
    {
        QString ruta;
        int tipo = 0;
    };
    virtual std::optional<Destino> elegirDestino(QWidget *padre, const QString &titulo,
                                                 const QList<TipoDeArchivo> &tipos, int tipo, const QString &inicial)
            = 0;
};

// A dialog's title that names what it acts on: «orden «nombre»», the name shown as
// written (a "[*]" in it is not the window-modified mark).
QString tituloConNombre(const QString &orden, const QString &nombre);

class DialogosModales final : public Dialogos
{
public:
    std::optional<QColor> elegirColor(QWidget *padre, const QColor &inicial, const QString &titulo) override;
    std::optional<QString> elegirArchivo(QWidget *padre, const QString &titulo, const QString &filtro,
                                         const QString &inicial) override;
    std::optional<Destino> elegirDestino(QWidget *padre, const QString &titulo, const QList<TipoDeArchivo> &tipos,
                                         int tipo, const QString &inicial) override;
};

} // namespace tavirindo
