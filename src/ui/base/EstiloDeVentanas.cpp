// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/EstiloDeVentanas.h"

#include "ui/base/Plataforma.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavirindo {

EstiloDeVentanas::EstiloDeVentanas() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

// Qt's own PNGs that Fusion puts the icon together from (besides a picture it draws, for
// the system menu's), in Qt's private resource paths. Empty for the other icons.
QStringList archivosDeQt(QStyle::StandardPixmap icono, bool rtl)
{
    static const QString carpeta = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    QStringList archivos;
    auto serie = [&](const QString &nombre, std::initializer_list<int> lados) {
        for (int lado : lados)
            archivos << carpeta + nombre + QString::number(lado) + u".png";
    };
    switch (icono) {
    case QStyle::SP_TitleBarMenuButton:
        archivos << QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png");
        break;
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton: {
        const char *boton = icono == QStyle::SP_TitleBarMaxButton ? "max"
                : icono == QStyle::SP_TitleBarShadeButton         ? "shade"
                : icono == QStyle::SP_TitleBarUnshadeButton       ? "unshade"
                                                                  : "contexthelp";
        serie(u"titlebar-" + QLatin1String(boton) + u'-', {16, 32, 48});
        break;
    }
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        serie(rtl ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-"), {8, 16, 32});
        break;
    case QStyle::SP_ToolBarVerticalExtensionButton:
        serie(QStringLiteral("toolbar-ext-v-"), {5, 10, 20});
        break;
    default:
        break;
    }
    return archivos;
}

namespace {

// Those icons read as PNG (imagenPng), so that no image-format plugin is loaded for them:
// every child window asks for the system menu's and the maximise icons, the frame's
// toolbar for its extension arrow. Null for the others, or where a Qt update moved one of
// the files: Qt's own icon then stands (and tst_estilo says the paths need mending).
QIcon iconoDePng(const QStyle &estilo, QStyle::StandardPixmap icono, const QStyleOption *opcion, bool rtl)
{
    const QStringList archivos = archivosDeQt(icono, rtl);
    if (archivos.isEmpty())
        return {};
    QIcon resultado;
    if (icono == QStyle::SP_TitleBarMenuButton)
        resultado.addPixmap(estilo.standardPixmap(icono, opcion));
    for (const QString &archivo : archivos) {
        if (!QFile::exists(archivo))
            return {};
        resultado.addPixmap(imagenPng(archivo));
    }
    return resultado;
}

} // namespace

QIcon EstiloDeVentanas::standardIcon(StandardPixmap icono, const QStyleOption *opcion, const QWidget *widget) const
{
    // Fusion's and the common style's standard icons depend on the icon and the layout
    // direction alone.
    const bool rtl = opcion ? opcion->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const int clave = int(icono) * 2 + int(rtl);
    auto it = iconos_.constFind(clave);
    if (it == iconos_.constEnd()) {
        QIcon nuevo = iconoDePng(*baseStyle(), icono, opcion, rtl);
        if (nuevo.isNull())
            nuevo = QProxyStyle::standardIcon(icono, opcion, widget);
        it = iconos_.insert(clave, nuevo);
    }
    return *it;
}

void instalarEstilo() { QApplication::setStyle(new EstiloDeVentanas); }

} // namespace tavirindo
