// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/LineaDeOrdenes.h"

#include "core/content/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace tavirindo {

std::optional<int> leerLineaDeOrdenes(QStringList *archivos)
{
    QCommandLineParser p;
    p.setApplicationDescription(
            QStringLiteral("Cuestionarios de emparejar en español: 94 cuestionarios en seis categorías, y las listas\n"
                           "de palabras de cada docente (KVTML, CSV, TSV, TXT) como tableros del mismo juego."));
    const QCommandLineOption ayuda({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Muestra esta ayuda y termina."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Muestra la versión y termina."));
    p.addOption(ayuda);
    p.addOption(version);
    p.addPositionalArgument(QStringLiteral("archivo"),
                            QStringLiteral("Listas de palabras que se abren al empezar, cada una como cuestionario."),
                            QStringLiteral("[archivo...]"));
    const QString uso = QStringLiteral("Uso: tavirindo [opciones] [archivo...]\n");
    if (!p.parse(QCoreApplication::arguments())) {
        const QStringList desconocidas = p.unknownOptionNames();
        const QString motivo = desconocidas.isEmpty()
                ? p.errorText()
                : QStringLiteral("opción desconocida «%1»").arg(desconocidas.constFirst());
        std::fprintf(stderr, "tavirindo: %s\n%sMás información: tavirindo --help\n", qPrintable(motivo),
                     qPrintable(uso));
        return 2;
    }
    if (p.isSet(ayuda)) {
        std::printf(
                "%s\n%s\n\nOpciones:\n  -h, --help     %s\n  -v, --version  %s\n\nArgumentos:\n  archivo        %s\n",
                qPrintable(uso), qPrintable(p.applicationDescription()), qPrintable(ayuda.description()),
                qPrintable(version.description()),
                "Listas de palabras (KVTML, CSV, TSV, TXT) que se abren al empezar, cada una como cuestionario.");
        return 0;
    }
    if (p.isSet(version)) {
        std::printf("%s\n", qPrintable(kTituloAplicacion));
        return 0;
    }
    *archivos = p.positionalArguments();
    return std::nullopt;
}

} // namespace tavirindo
