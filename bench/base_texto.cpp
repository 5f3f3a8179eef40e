// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline with words: a main window with a menu bar of two menus, a toolbar with one
// action and a label with one word, of the splash's size. Any window with text starts the
// font machinery (fontconfig and the font database), which the bare QWidget never does;
// this one pays for it as every real program does.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("&Archivo"))->addAction(QStringLiteral("&Salir"));
    w.menuBar()->addMenu(QStringLiteral("A&yuda"))->addAction(QStringLiteral("&Acerca de"));
    w.addToolBar(QStringLiteral("Barra"))->addAction(QStringLiteral("Abrir"));
    w.setCentralWidget(new QLabel(QStringLiteral("Hola")));
    w.setGeometry(163, 97, 496, 383); // frmInicio's rectangle
    w.show();
    return app.exec();
}
