// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet commands of the frame: "Imprimir hoja..." and "Exportar hoja a PDF..."
// for the quiz in front (see AlFrente.h), "Imprimir categoría..." for a booklet of a category or of an
// opened file's boards. What fails is told in a message.

#include <QObject>

class QMdiArea;

namespace tavirindo {

class Archivos;
class Dialogos;
class Juego;
class Mensajero;
struct Hoja;

class Hojas : public QObject
{
public:
    Hojas(QMdiArea *area, Juego &juego, Archivos &archivos, Mensajero &mensajero, Dialogos &dialogos);

    inline static const QString kTituloPdf = QStringLiteral("Exportar hoja a PDF");
    inline static const QString kTituloImprimir = QStringLiteral("Imprimir");

    void imprimirActiva();
    void exportarActivaAPdf();
    void imprimirCategoria();

    // The worksheet of quiz k, built-in or from a file.
    Hoja hojaDe(int k) const;

private:
    // The quiz in front, or 0 after saying there is none.
    int alFrente();
    void mensaje(const QString &texto);

    QMdiArea *area_;
    Juego &juego_;
    Archivos &archivos_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    QString carpetaElegida_; // where the PDF chooser was left
};

} // namespace tavirindo
