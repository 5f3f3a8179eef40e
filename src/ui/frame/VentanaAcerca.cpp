// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/VentanaAcerca.h"

#include "core/content/Unidades.h"
#include "core/content/Version.h"
#include "ui/base/Apariencia.h"
#include "ui/base/Plataforma.h"

#include <QMdiArea>

namespace tavirindo {
namespace {

constexpr QColor kCelestePalido(0xC0, 0xFF, 0xFF);

// A label that takes the window's colour, centres its text and fits its box to it,
// from its top-left corner.
QLabel *etiqueta(QWidget *padre, const char *nombre, const QString &texto, int left, int top, int width, int height,
                 double puntos)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setTextFormat(Qt::PlainText); // the two blanks of "Hecho en  Argentina" stay
    l->setAlignment(Qt::AlignCenter);
    l->setFont(fuente("MS Sans Serif", puntos, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::ButtonText));
    l->setPalette(p);
    l->setGeometry(px(left), px(top), px(width), px(height));
    l->adjustSize();
    return l;
}

} // namespace

VentanaAcerca::VentanaAcerca() : VentanaHija(QStringLiteral("frmAcerca_de_Tavirindo"))
{
    setWindowTitle(QStringLiteral("Acerca de Tavirindo"));
    setWindowIcon(iconoDeRecurso(QStringLiteral(":/tavirindo")));

    auto *superficie = new QWidget;
    superficie->setAutoFillBackground(true);
    ponerColorPropio(superficie, kCelestePalido);

    etiquetaTitulo_ = etiqueta(superficie, "lblTítulo", QStringLiteral("Tavirindo"), 720, 480, 2145, 555, 24);
    etiquetaVersion_ = etiqueta(superficie, "lblVersión", u"Versión " + QString::fromLatin1(kVersion) + u" en español",
                                585, 1200, 2400, 240, 9.75);
    etiquetaOrigen_
            = etiqueta(superficie, "lblOrigen", QStringLiteral("Hecho en  Argentina"), 4680, 2040, 2115, 240, 9.75);

    imagenBandera_ = new QLabel(superficie);
    imagenBandera_->setObjectName(QStringLiteral("imgBandera_Argentina"));
    imagenBandera_->setGeometry(px(4560), px(480), px(2415), px(1215));
    imagenBandera_->setScaledContents(true);
    imagenBandera_->setPixmap(imagenPng(QStringLiteral(":/bandera_argentina.png")));

    setWidget(superficie);
}

VentanaAcerca *VentanaAcerca::mostrar(QMdiArea *area, QPointer<VentanaAcerca> &ventana)
{
    if (!ventana) {
        auto *nueva = new VentanaAcerca;
        ventana = nueva;
        // A closed window is deleted later; from its closing on, the next command makes a new one.
        // (Not with the area as the connection's context: the area cuts every connection
        // between itself and a subwindow that closes, before the window says so.)
        QObject::connect(nueva, &VentanaHija::cerrada, nueva, [&ventana] { ventana = nullptr; });
        area->addSubWindow(ventana);
    }
    ventana->colocar({2145, 1065, 7485, 5655});
    ventana->mostrarAlFrente();
    return ventana;
}

} // namespace tavirindo
