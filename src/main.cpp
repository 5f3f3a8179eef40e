// Tavirindo: a splash for two seconds, then the frame where every quiz is played.

#include "app/MarcoPrincipal.h"
#include "app/Mensajero.h"
#include "app/Plataforma.h"
#include "app/VentanaInicio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Tavirindo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavirindo Versión 1.0e"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ar.tavirindo.Tavirindo")); // its menu entry
    tavirindo::instalarSustitutosDeFuentes();
    // The toolkit's own texts (the buttons of the choosers and message boxes) in Spanish.
    QTranslator qt;
    if (qt.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);

    tavirindo::MensajeroModal mensajero;
    std::unique_ptr<tavirindo::MarcoPrincipal> marco;
    QPointer<tavirindo::VentanaInicio> inicio;
    inicio = new tavirindo::VentanaInicio([&] {
        marco = std::make_unique<tavirindo::MarcoPrincipal>(mensajero, tavirindo::raizInstalacion(), inicio);
        marco->showMaximized();
    });
    inicio->show();
    return app.exec();
}
