// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pickers/VentanaMenu.h"

#include "core/content/Catalogo.h"
#include "core/content/Unidades.h"
#include "ui/base/Apariencia.h"
#include "ui/base/BotonGrafico.h"
#include "ui/base/Medidas.h"
#include "ui/base/Plataforma.h"

#include <QShortcut>

namespace tavirindo {
namespace {

// left and top are in twips, turned into pixels by px. ordenDeTabulacion is the button's place in
// the Tab chain.
struct LugarDeBoton
{
    int left, top;
    int ordenDeTabulacion;
};

// In the catalogue's order: Astronomía, Geografía, Historia, Matemática, Miscelánias, Mitología.
constexpr std::array<LugarDeBoton, catalogo::kCategorias> kBotones {{
        {240, 720, 0},
        {1680, 720, 1},
        {3120, 720, 5},
        {240, 1920, 2},
        {1680, 1920, 4},
        {3120, 1920, 3},
}};
// The index of Historia in the catalogue's order, the third category.
constexpr int kHistoria = 2;

} // namespace

VentanaMenu::VentanaMenu() : VentanaHija(QStringLiteral("frmMenú")), superficie_(new SuperficieSensible)
{
    setWindowTitle(QStringLiteral("Menú"));
    setWindowIcon(iconoDeRecurso(QStringLiteral(":/menu")));

    ponerColorPropio(superficie_, kCian);
    superficie_->setFont(fuente("MS Sans Serif", 8.25));

    // Each button is stored at its ordenDeTabulacion slot. The table uses 0 to 5 once each, so
    // every slot gets filled.
    std::array<BotonGrafico *, catalogo::kCategorias> enOrdenDeTabulacion {};
    for (const Categoria &cat : catalogo::categorias()) {
        // posicion counts from 1, while the arrays count from 0.
        const int c = cat.posicion - 1;
        const QString palabra = QString::fromUtf8(cat.plural);
        auto *b = new BotonGrafico(palabra, colorDe(cat), superficie_);
        b->setObjectName(u"cmd" + palabra);
        b->setGeometry(px(kBotones[c].left), px(kBotones[c].top), px(1215), px(495));
        connect(b, &QPushButton::clicked, this, [this, c] { Q_EMIT categoriaElegida(c); });
        botones_[c] = b;
        enOrdenDeTabulacion[kBotones[c].ordenDeTabulacion] = b;
    }
    // The Tab chain links neighbouring slots: Astronomía, Geografía, Matemática, Mitología,
    // Miscelánias, Historia.
    for (size_t i = 1; i < enOrdenDeTabulacion.size(); ++i)
        setTabOrder(enOrdenDeTabulacion[i - 1], enOrdenDeTabulacion[i]);

    // The button face is read before any colour is changed, so it can be used to reset all the
    // buttons.
    caraDeBoton_ = botones_[0]->palette().color(QPalette::Button);
    botones_[kHistoria]->setColorFondo(botones_[kHistoria]->palette().color(QPalette::Light));
    // Moving the pointer over the bare surface turns all six buttons back to button face, Historia
    // included.
    connect(superficie_, &SuperficieSensible::movimientoSobreSuperficie, this, [this] {
        for (BotonGrafico *b : botones_)
            b->setColorFondo(caraDeBoton_);
    });
    // A picker is a menu: Esc puts it away, as it does an open menu.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close, Qt::WidgetWithChildrenShortcut);
    setWidget(superficie_);
}

} // namespace tavirindo
