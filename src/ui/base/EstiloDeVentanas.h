// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's style: Fusion, whose standard icons are made once and shared. Every
// child window builds a system menu and paints its title-bar buttons from those icons;
// made anew each time, the feedback window would load them at every answer, and each of
// the 94 quiz windows would hold its own copy. The ones Fusion reads from Qt's PNGs are
// read as PNG only, loading no image plugin.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace tavirindo {

class EstiloDeVentanas : public QProxyStyle
{
public:
    EstiloDeVentanas();

    QIcon standardIcon(StandardPixmap icono, const QStyleOption *opcion = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> iconos_; // by icon and direction
};

// The files in Qt's private resources that the shared icons are read from.
QStringList archivosDeQt(QStyle::StandardPixmap icono, bool rtl);

// Makes EstiloDeVentanas the application's style.
void instalarEstilo();

} // namespace tavirindo
