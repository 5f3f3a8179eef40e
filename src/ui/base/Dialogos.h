// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The common dialogs the commands ask: a colour chooser, an open-file and a save-file
// chooser, and a yes-or-no question, all modal. An empty result means the player
// cancelled. Tests put a recorder in place of the real dialogs, which would block a
// headless run.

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
    // (the chooser asks before replacing a file; a name typed without an extension gets
    // the chosen type's). inicial: the folder and the suggested name.
    struct Destino
    {
        QString ruta;
        QString filtro;
    };
    virtual std::optional<Destino> elegirDestino(QWidget *padre, const QString &titulo, const QStringList &filtros,
                                                 const QString &inicial)
            = 0;
    // A question answered "Sí" (true) or "No"; texto is plain text.
    virtual bool confirmar(QWidget *padre, const QString &titulo, const QString &texto) = 0;
};

// The types a word list is saved or exported as, in the choosers' order, and the
// extension of each (the extension decides the format: formatoPorExtension).
inline const QStringList kFiltrosDeListas {QStringLiteral("Vocabulario KVTML (*.kvtml)"),
                                           QStringLiteral("Planilla CSV (*.csv)"),
                                           QStringLiteral("Texto con tabulaciones (*.txt)")};
inline const QStringList kExtensionesDeListas {QStringLiteral("kvtml"), QStringLiteral("csv"), QStringLiteral("txt")};

// The first extension of a filter in Qt's form: "Planilla CSV (*.csv)" -> "csv".
QString extensionDeFiltro(const QString &filtro);

// The file a save command writes once the chooser has answered: the name with the
// chosen type's extension when it had none of the command's (see nombreConExtension),
// asking before it replaces a file the chooser did not ask about; and where the name is
// a symbolic link, its target, once the player agreed to write there. Nothing: the
// player said no.
std::optional<QString> confirmarDestino(Dialogos &dialogos, QWidget *padre, const QString &titulo, const QString &ruta,
                                        bool extensionAgregada);

// Where a save command writes: the chooser asked with filtros (one per extension, in
// the same order), then the name given the chosen type's extension when it has none of
// extensiones, then confirmarDestino's questions. An extension the player typed decides
// the type. Nothing: cancelled, or the player said no.
struct DondeGuardar
{
    QString ruta; // the file to write (a link's target once agreed to)
    int tipo = 0; // index into extensiones
    QString carpeta; // the folder the chooser was left in, to start from next time
};
std::optional<DondeGuardar> elegirDondeGuardar(Dialogos &dialogos, QWidget *padre, const QString &titulo,
                                               const QStringList &filtros, const QStringList &extensiones,
                                               const QString &inicial);

// A dialog's title that names what it acts on: «orden «nombre»», the name shown as
// written (a "[*]" in it is not the window-modified mark).
QString tituloConNombre(const QString &orden, const QString &nombre);

class DialogosModales final : public Dialogos
{
public:
    std::optional<QColor> elegirColor(QWidget *padre, const QColor &inicial, const QString &titulo) override;
    std::optional<QString> elegirArchivo(QWidget *padre, const QString &titulo, const QString &filtro,
                                         const QString &inicial) override;
    std::optional<Destino> elegirDestino(QWidget *padre, const QString &titulo, const QStringList &filtros,
                                         const QString &inicial) override;
    bool confirmar(QWidget *padre, const QString &titulo, const QString &texto) override;
};

} // namespace tavirindo
