// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/LineaDeOrdenes.h"

#include "core/content/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace tavirindo {
namespace {

// The program's options, described in Spanish (Qt's translation has no text for its own
// help option). "-reverse" is one word, as Qt's own options are, not -r -e -v...
struct Linea
{
    QCommandLineParser p;
    QCommandLineOption ayuda {{QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Muestra esta ayuda y termina.")};
    QCommandLineOption version {{QStringLiteral("v"), QStringLiteral("version")},
                                QStringLiteral("Muestra la versión y termina.")};

    Linea()
    {
        p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        p.setApplicationDescription(QStringLiteral(
                "Cuestionarios de emparejar en español: 94 cuestionarios en seis categorías, y las listas\n"
                "de palabras de cada docente (KVTML, CSV, TSV, TXT) como tableros del mismo juego."));
        // Help and version are added as ordinary options, not through Qt's helpers, so that their
        // descriptions are Spanish.
        p.addOption(ayuda);
        p.addOption(version);
        p.addPositionalArgument(
                QStringLiteral("archivo"),
                QStringLiteral("Listas de palabras (KVTML, CSV, TSV, TXT) que se abren al empezar, cada una como "
                               "cuestionario."),
                QStringLiteral("[archivo...]"));
    }

    // Qt's help, the program named as it is known rather than by the path it was called by.
    QString ayudaDe() const
    {
        // Qt's help starts with a usage line that names the program by the path in argv[0].
        QString texto = p.helpText();
        const QString llamado = QCoreApplication::arguments().constFirst();
        const qsizetype i = texto.indexOf(llamado);
        // The path is replaced only when it appears in the first line. For a call as
        // "/usr/bin/tavirindo", that line then names "tavirindo". With no newline, indexOf gives
        // -1 and nothing is replaced.
        if (i >= 0 && i < texto.indexOf(u'\n'))
            texto.replace(i, llamado.size(), QStringLiteral("tavirindo"));
        return texto;
    }
};

} // namespace

void traducirQt(QTranslator &traductor)
{
    // Loads qtbase for Spanish from Qt's translations folder. When it is not found, nothing is
    // installed and Qt's texts stay as they are. The application keeps only the address of
    // traductor, so the caller must keep it alive.
    if (traductor.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traductor);
}

std::optional<int> responderSinPantalla(int argc, char *argv[])
{
    // A core application gives arguments() and the translation without asking for any window
    // system.
    QCoreApplication app(argc, argv);
    QTranslator qt;
    traducirQt(qt);
    Linea l;
    // The result is ignored because Qt's window options still sit in argv here and would count as
    // unknown. isSet still answers for help and version.
    l.p.parse(QCoreApplication::arguments()); // other options wait for QApplication
    if (l.p.isSet(l.ayuda)) {
        std::fputs(qPrintable(l.ayudaDe()), stdout);
        return 0;
    }
    if (l.p.isSet(l.version)) {
        std::printf("%s\n", qPrintable(kTituloAplicacion));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> leerLineaDeOrdenes(QStringList *archivos)
{
    Linea l;
    // Parsing fails on any option QApplication did not take. The reason names the first unknown
    // option, or else gives Qt's own error text.
    if (!l.p.parse(QCoreApplication::arguments())) {
        const QStringList desconocidas = l.p.unknownOptionNames();
        const QString motivo = desconocidas.isEmpty()
                ? l.p.errorText()
                : QStringLiteral("opción desconocida «%1»").arg(desconocidas.constFirst());
        // The usage line is the first line of the help, already carrying the program's short name.
        const QString uso = l.ayudaDe().section(u'\n', 0, 0);
        std::fprintf(stderr, "tavirindo: %s\n%s\nMás información: tavirindo --help\n", qPrintable(motivo),
                     qPrintable(uso));
        return 2;
    }
    *archivos = l.p.positionalArguments();
    return std::nullopt;
}

bool pideEstilo(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE"))
        return true;
    // Starts at 1 to skip the program's own path. Both dash forms are accepted, with the style as
    // the next word or after "=".
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView a(argv[i]);
        // -stylesheet begins the same way and chooses no style.
        if (a == "-style" || a == "--style" || a.startsWith("-style=") || a.startsWith("--style="))
            return true;
    }
    return false;
}

} // namespace tavirindo
