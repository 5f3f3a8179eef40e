// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline: a program that shows one bare QWidget, frameless, of the splash's size,
// and nothing else. Start-up and memory figures of Tavirindo are ratios to this one,
// measured in the same run on the same machine.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    w.setGeometry(163, 97, 496, 383); // frmInicio's rectangle
    w.show();
    return app.exec();
}
