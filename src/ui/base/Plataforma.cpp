// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/Plataforma.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace tavirindo {

QDir raizInstalacion()
{
    const QDir bin(QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
    return QDir(QDir::cleanPath(bin.filePath(QStringLiteral("Imágenes"))));
#else
    return QDir(QDir::cleanPath(bin.filePath(QStringLiteral("../share/tavirindo/Imágenes"))));
#endif
}

void guardarAjustesDeQtEn(const QString &carpeta)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, carpeta);
}

void instalarSustitutosDeFuentes()
{
    const QStringList familias = QFontDatabase::families();
    auto sustituir = [&](const QString &pedida, const QStringList &sustitutos) {
        if (!familias.contains(pedida, Qt::CaseInsensitive))
            QFont::insertSubstitutions(pedida, sustitutos);
    };
    // Liberation Sans is narrower than DejaVu Sans: the long texts keep fitting.
    sustituir(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    sustituir(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    sustituir(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("Courier")});
}

QFont fuente(const char *familia, double puntos, bool negrita)
{
    QFont f(QString::fromUtf8(familia));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

namespace {

// Why a picture could not be read, in the player's words.
QString motivo(const QFileInfo &info, QImageReader::ImageReaderError error)
{
    if (!info.exists())
        return QStringLiteral("el archivo no existe");
    if (!info.isFile())
        return QStringLiteral("no es un archivo");
    if (info.size() == 0)
        return QStringLiteral("el archivo está vacío");
    switch (error) {
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("no es una imagen en un formato conocido");
    case QImageReader::InvalidDataError:
        return QStringLiteral("la imagen está dañada o es demasiado grande");
    default:
        return QStringLiteral("no se puede leer el archivo");
    }
}

} // namespace

namespace {

// The largest of the pictures the reader holds (an icon file holds several sizes: the
// largest stretches best), under an allocation limit.
QImage imagenMayor(QImageReader &lector)
{
    lector.setAllocationLimit(256); // MiB: a backdrop never needs more
    QImage imagen = lector.read();
    for (int i = 1; i < lector.imageCount() && lector.jumpToImage(i); ++i) {
        QImage otra = lector.read();
        if (otra.width() * otra.height() > imagen.width() * imagen.height())
            imagen = std::move(otra);
    }
    return imagen;
}

} // namespace

QPixmap cargarImagen(const QString &ruta, QString *error)
{
    QImageReader lector(ruta);
    const QFileInfo info(ruta);
    QImage imagen = info.isFile() ? imagenMayor(lector) : QImage();
    if (imagen.isNull()) {
        if (error)
            *error = motivo(info, lector.error());
        return {};
    }
    return QPixmap::fromImage(std::move(imagen));
}

QPixmap imagenDeDatos(const QByteArray &datos, const QByteArray &formato)
{
    QBuffer buffer;
    buffer.setData(datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, formato);
    lector.setAutoDetectImageFormat(false); // its kind is known: no plugin asked to guess it
    return QPixmap::fromImage(imagenMayor(lector));
}

QPixmap imagenPng(const QString &ruta)
{
    QImageReader lector(ruta, "png");
    lector.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lector.read());
}

namespace {

// Whether a screen of this session shows twice the pixels or more. On X11 the scale is
// the session's, the same for every screen.
bool pantallaDensa()
{
    const QList<QScreen *> pantallas = QGuiApplication::screens();
    return std::any_of(pantallas.begin(), pantallas.end(),
                       [](const QScreen *s) { return s->devicePixelRatio() > 1.0; });
}

} // namespace

QIcon iconoDeRecurso(const QString &base)
{
    static QHash<QString, QIcon> iconos;
    auto it = iconos.constFind(base);
    if (it != iconos.constEnd())
        return *it;
    QIcon icono;
    const QPixmap uno = imagenPng(base + u".png");
    if (!uno.isNull())
        icono.addPixmap(uno);
    // Its twin of twice the pixels, only where a screen shows them.
    const QString doble = base + u"@2x.png";
    if (pantallaDensa() && QFile::exists(doble))
        icono.addPixmap(imagenPng(doble));
    return *iconos.insert(base, icono);
}

} // namespace tavirindo
