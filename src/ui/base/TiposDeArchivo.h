// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The types of file the program writes, each named once, as the save chooser lists
// them; and the lists each save command offers.

#include "core/files/Guardar.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tavirindo {

struct TipoDeArchivo
{
    QString nombre; // as the chooser lists it
    QString extension; // without its dot; a name typed without one gets it
    // In Qt's form: "Planilla CSV (*.csv)".
    QString filtro() const { return QStringLiteral("%1 (*.%2)").arg(nombre, extension); }
};

namespace tipos {

inline const TipoDeArchivo kvtml {QStringLiteral("Vocabulario KVTML"), QStringLiteral("kvtml")};
inline const TipoDeArchivo csv {QStringLiteral("Planilla CSV"), QStringLiteral("csv")};
inline const TipoDeArchivo texto {QStringLiteral("Texto con tabulaciones"), QStringLiteral("txt")};
inline const TipoDeArchivo paginaWeb {QStringLiteral("Página web"), QStringLiteral("html")};
inline const TipoDeArchivo moodleXml {QStringLiteral("Moodle XML"), QStringLiteral("xml")};
inline const TipoDeArchivo gift {QStringLiteral("GIFT de Moodle"), QStringLiteral("gift")};
inline const TipoDeArchivo pdf {QStringLiteral("Documento PDF"), QStringLiteral("pdf")};

// A word list saved or exported: the extension decides the format (formatoPorExtension).
inline const QList<TipoDeArchivo> listas {kvtml, csv, texto};
inline const QList<TipoDeArchivo> moodle {moodleXml, gift};

// Where the type of a list's format is in listas.
constexpr int indiceDeLista(FormatoDeArchivo formato)
{
    switch (formato) {
    case FormatoDeArchivo::Csv:
        return 1;
    case FormatoDeArchivo::Texto:
        return 2;
    case FormatoDeArchivo::Kvtml:
        break;
    }
    return 0;
}

inline const TipoDeArchivo &deLista(FormatoDeArchivo formato) { return listas.at(indiceDeLista(formato)); }

// The open choosers' types: every list the program reads, then any file.
inline const QStringList abrirListas {QStringLiteral("Cuestionarios (*.kvtml *.csv *.tsv *.txt)"),
                                      QStringLiteral("Todos los archivos (*)")};

} // namespace tipos
} // namespace tavirindo
