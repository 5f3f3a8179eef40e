// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program needs of the desktop it runs on: where its pictures are installed,
// where Qt's own settings go, the fonts it asks for by name, and reading a picture
// without ever stopping the program.

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tavirindo {

// The installed pictures folder ("Imágenes/", with "Iconos/" inside), next to the
// executable: <bin>/../share/tavirindo/Imágenes/ (on Windows <bin>/Imágenes/).
QDir raizInstalacion();

// Qt keeps settings of its own (the file chooser's last folder, the colour chooser's
// custom colours) in the user's configuration. The program keeps nothing between runs:
// they go to carpeta instead.
void guardarAjustesDeQtEn(const QString &carpeta);

// Registers substitutes for "MS Sans Serif", "Tahoma" and "Courier New" where the
// machine lacks them, so the boxes keep the widths they were laid out for.
void instalarSustitutosDeFuentes();

// A font by name and point size ("MS Sans Serif" 8.25, bold or not).
QFont fuente(const char *familia, double puntos, bool negrita = false);

// Reads a picture file under an allocation limit. A missing, unreadable or broken
// file gives a null pixmap and, in *error, why.
QPixmap cargarImagen(const QString &ruta, QString *error = nullptr);

// The same from a file's bytes already read; formato is its kind, as its suffix names it
// ("ico"). A null pixmap where they are not a picture.
QPixmap imagenDeDatos(const QByteArray &datos, const QByteArray &formato);

// A PNG picture compiled into the program (ours or Qt's own). Read as PNG and nothing
// else: a reader left to guess, as QPixmap's and QIcon's loaders are, first asks every
// image-format plugin whether it knows the format, which loads all of them and their
// libraries (JPEG, TIFF, WebP, MNG...) for a format Qt reads itself.
QPixmap imagenPng(const QString &ruta);

// A picture of the resources as an icon, with its twin of twice the pixels where there is
// one and a screen shows them: base ":/menu" stands for ":/menu.png" and ":/menu@2x.png".
// Read once and shared.
QIcon iconoDeRecurso(const QString &base);

} // namespace tavirindo
