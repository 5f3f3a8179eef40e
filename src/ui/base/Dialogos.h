// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two common dialogs the background commands ask: a colour chooser and an
// open-file chooser, both modal. An empty result means the player cancelled. Tests
// put a recorder in place of the real dialogs, which would block a headless run.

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
    // Where to write a file: the path, and the file type the player chose among filtros
    // (the chooser asks before replacing a file).
    struct Destino
    {
        QString ruta;
        QString filtro;
    };
    virtual std::optional<Destino> elegirDestino(QWidget *padre, const QString &titulo, const QStringList &filtros,
                                                 const QString &inicial)
            = 0;
};

class DialogosModales final : public Dialogos
{
public:
    std::optional<QColor> elegirColor(QWidget *padre, const QColor &inicial, const QString &titulo) override;
    std::optional<QString> elegirArchivo(QWidget *padre, const QString &titulo, const QString &filtro,
                                         const QString &inicial) override;
    std::optional<Destino> elegirDestino(QWidget *padre, const QString &titulo, const QStringList &filtros,
                                         const QString &inicial) override;
};

} // namespace tavirindo
