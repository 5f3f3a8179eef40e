// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/Apariencia.h"

#include "core/content/Catalogo.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <array>

namespace tavirindo {
namespace {

// One category's look: its background colour and its icon's resource path.
struct Apariencia
{
    QColor color;
    const char *icono;
};

// One row per category, first to last as the catalogue lists them.
constexpr std::array<Apariencia, catalogo::kCategorias> kApariencias {{
        {QColor(0xEF, 0xB1, 0x21), ":/categorias/astronomia"},
        {QColor(0x00, 0xFF, 0x00), ":/categorias/geografia"},
        {QColor(0xE0, 0x41, 0xDC), ":/categorias/historia"},
        {QColor(0x56, 0xA7, 0xE9), ":/categorias/matematica"},
        {QColor(0xC0, 0xE8, 0x24), ":/categorias/miscelanias"},
        {QColor(0xEF, 0x0C, 0x45), ":/categorias/mitologia"},
}};

} // namespace

// posicion counts from 1, so position 1 reads the first row of kApariencias.
QColor colorDe(const Categoria &cat) { return kApariencias[size_t(cat.posicion - 1)].color; }
QString iconoDe(const Categoria &cat) { return QString::fromLatin1(kApariencias[size_t(cat.posicion - 1)].icono); }

void ponerColorPropio(QWidget *superficie, const QColor &color)
{
    // This starts from the style's standard palette, not the widget's current one, so every role
    // except Window takes the style's light defaults.
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, color);
    superficie->setPalette(p);
}

} // namespace tavirindo
