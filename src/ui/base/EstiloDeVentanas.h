// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's style: Fusion, with its standard icons made once and shared. Every child
// window builds a system menu and paints title-bar buttons from those icons; made anew
// each time, they cost a tenth of an answer's round trip (the feedback window is new at
// every answer) and their own copy in each of the 94 quiz windows.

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

// Makes EstiloDeVentanas the application's style.
void instalarEstilo();

} // namespace tavirindo
