// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/MenuDeListas.h"

#include <QCollator>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace tavirindo {
namespace {

// The letter a caption is filed under: its first letter without accent, or "#".
QString inicial(const QString &texto)
{
    // Leading spaces are skipped. The first other character is decomposed (NFD), so "Á" becomes
    // "A" plus a separate accent, and only its base is kept and uppercased. So "  ávila" files
    // under "A", while "3 listas" and "¿Qué?" file under "#". An empty or all-space caption also
    // gives "#".
    for (const QChar c : texto) {
        if (c.isSpace())
            continue;
        const QChar base = QString(c).normalized(QString::NormalizationForm_D).at(0).toUpper();
        return base.isLetter() ? QString(base) : QStringLiteral("#");
    }
    return QStringLiteral("#");
}

} // namespace

QString textoDeMenu(const QString &texto)
{
    QString t = texto;
    // Doubling comes first, so "A&B\tC" is shown as "A&&B C", which displays literally as "A&B C".
    t.replace(u'&', QStringLiteral("&&"));
    t.replace(u'\t', u' ');
    return t;
}

// Subfolders come first, then files, in the index's order. A list with exactly one board is
// captioned by that board's name instead of its title. The entries point into c, so c must outlive
// them.
QList<MenuDeListas::Entrada> MenuDeListas::entradasDe(const CarpetaIndizada &c)
{
    QList<Entrada> r;
    for (const CarpetaIndizada &s : c.subcarpetas)
        r << Entrada {s.nombre(), &s, nullptr};
    for (const ArchivoIndizado &a : c.archivos)
        r << Entrada {a.tableros.size() == 1 ? a.tableros.constFirst() : a.titulo, nullptr, &a};
    return r;
}

bool MenuDeListas::llenar(QMenu *menu, const IndiceDeCarpetas &indice, Habilitado habilitado)
{
    // The sub-menus of the last filling, and the index they were filled from, go with it.
    for (QMenu *m : menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        m->deleteLater();
    menu->clear();
    // The index is copied into the shared Fuente, so the caller's copy may go. Every entry below
    // points into this copy, and each lazily filled sub-menu holds a share of it.
    auto propio = std::make_shared<const Fuente>(Fuente {indice, std::move(habilitado)});
    QList<Entrada> entradas;
    // The loop iterates over propio's copy rather than indice, so the pointers stay valid as long
    // as propio lives.
    for (const CarpetaIndizada &c : propio->indice.carpetas)
        entradas << entradasDe(c);
    // The menu has already been cleared here, so an empty index leaves it empty.
    if (entradas.isEmpty())
        return false;
    llenarNivel(menu, std::move(entradas), false, propio);
    return true;
}

QString MenuDeListas::acotado(const QMenu *menu, const QString &texto) const
{
    const QScreen *pantalla = menu->screen() ? menu->screen() : QGuiApplication::primaryScreen();
    // The width limit is a third of the available screen width, or 400 pixels when no screen is
    // known.
    const int ancho = pantalla ? pantalla->availableGeometry().width() / 3 : 400;
    // Eliding runs before escaping, so the width is measured on the text as shown, and the cut can
    // never fall between the two halves of a doubled "&".
    return textoDeMenu(menu->fontMetrics().elidedText(texto, Qt::ElideMiddle, ancho));
}

QMenu *MenuDeListas::subMenu(QMenu *menu, const QString &texto, const FuenteCompartida &fuente, QList<Entrada> entradas,
                             bool agrupadas)
{
    QMenu *sub = menu->addMenu(acotado(menu, texto));
    // A sub-menu shows its arrow only with a line in it: this one until it opens.
    sub->addAction(QStringLiteral("…"))->setEnabled(false);
    // Both the entries and the shared source are copied into the slot. Because sub is the sender,
    // the slot and its hold on the index go away when sub is deleted.
    connect(sub, &QMenu::aboutToShow, this, [this, sub, fuente, entradas = std::move(entradas), agrupadas] {
        // The "lleno" property makes the sub-menu fill only on its first opening; later openings
        // keep the lines already made.
        if (sub->property("lleno").toBool())
            return;
        sub->setProperty("lleno", true);
        sub->clear();
        llenarNivel(sub, entradas, agrupadas, fuente);
    });
    return sub;
}

void MenuDeListas::agregarArchivo(QMenu *menu, const ArchivoIndizado &a, const QString &texto,
                                  const Habilitado &habilitado)
{
    // Only the path and board number are copied into the triggered slot. a and habilitado are used
    // by reference only while the line is being made.
    auto linea = [this, &a, &habilitado](QMenu *en, const QString &caption, int tablero) {
        QAction *accion = en->addAction(acotado(en, caption));
        accion->setEnabled(habilitado(a, tablero));
        connect(accion, &QAction::triggered, this, [this, ruta = a.ruta, tablero] { Q_EMIT elegido(ruta, tablero); });
    };
    // A list with zero or one board becomes a single line with board 0; with several boards, each
    // board gets its own line carrying its index.
    if (a.tableros.size() <= 1) {
        linea(menu, texto, 0);
        return;
    }
    QMenu *sub = menu->addMenu(acotado(menu, texto));
    for (int i = 0; i < a.tableros.size(); ++i)
        linea(sub, a.tableros[i], i);
}

QList<MenuDeListas::Grupo> MenuDeListas::agrupar(QList<Entrada> entradas, bool porInicial)
{
    const qsizetype n = entradas.size();
    QList<Grupo> r;
    if (porInicial) {
        // The sort uses Spanish collation in numeric mode, so "lista 2" sorts before "lista 10",
        // and case is ignored. The stable sort keeps equal captions in index order.
        QCollator orden {QLocale(QLocale::Spanish)};
        orden.setNumericMode(true);
        orden.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(entradas.begin(), entradas.end(),
                         [&](const Entrada &a, const Entrada &b) { return orden.compare(a.texto, b.texto) < 0; });
        // By initial, where that splits them into a handful of sub-menus.
        QList<qsizetype> cortes {0};
        for (qsizetype i = 1; i < n; ++i)
            if (inicial(entradas[i].texto) != inicial(entradas[i - 1].texto))
                cortes << i;
        // Grouping by initial applies only when it gives between 2 and kMaximoPorMenu groups. A
        // single shared initial, or more initials than that, falls through to ranges.
        if (cortes.size() >= 2 && cortes.size() <= kMaximoPorMenu) {
            cortes << n;
            for (qsizetype g = 0; g + 1 < cortes.size(); ++g)
                r << Grupo {inicial(entradas[cortes[g]].texto), entradas.mid(cortes[g], cortes[g + 1] - cortes[g])};
            return r;
        }
    }
    // By ranges: at most kMaximoPorMenu of them, as even as can be.
    const qsizetype grupos = std::min<qsizetype>(kMaximoPorMenu, (n + kMaximoPorMenu - 1) / kMaximoPorMenu);
    // With n=70 there are min(30, 3)=3 groups. Bounds n*g/grupos give 0, 23, 46, 70, so the sizes
    // are 23, 23 and 24. With n=1000 there are 30 groups of 33 or 34, and each of those is split
    // again when it opens.
    for (qsizetype g = 0; g < grupos; ++g) {
        const qsizetype desde = n * g / grupos;
        const qsizetype hasta = n * (g + 1) / grupos;
        // The caption is the first and last entry of the range, such as "lista 1 … lista 33".
        r << Grupo {entradas[desde].texto + u" … " + entradas[hasta - 1].texto, entradas.mid(desde, hasta - desde)};
    }
    return r;
}

void MenuDeListas::llenarNivel(QMenu *menu, QList<Entrada> entradas, bool agrupadas, const FuenteCompartida &fuente)
{
    if (entradas.size() > kMaximoPorMenu) {
        // The subfolders stay on top, as they are, where there is room beside the lists' groups.
        QList<Entrada> carpetas;
        QList<Entrada> archivos;
        // Inside a group (agrupadas), folders are grouped with the lists instead of being kept on
        // top.
        for (const Entrada &e : std::as_const(entradas))
            (e.carpeta && !agrupadas ? carpetas : archivos) << e;
        // At a level not yet grouped, entries sort and split by initial. Inside a group they are
        // split by ranges in the order already sorted.
        QList<Grupo> grupos = agrupar(archivos, !agrupadas);
        // If, say, 25 subfolders plus 10 initial groups give 35 lines, the folders are no longer
        // kept apart and everything is grouped together.
        if (carpetas.size() + grupos.size() > kMaximoPorMenu) {
            carpetas.clear();
            grupos = agrupar(entradas, !agrupadas);
        }
        for (const Entrada &e : std::as_const(carpetas))
            subMenu(menu, e.texto, fuente, entradasDe(*e.carpeta), false);
        for (const Grupo &g : std::as_const(grupos))
            subMenu(menu, g.texto, fuente, g.entradas, true);
        return;
    }
    // With kMaximoPorMenu entries or fewer, everything is shown directly in index order, without
    // sorting.
    for (const Entrada &e : entradas) {
        if (e.carpeta)
            subMenu(menu, e.texto, fuente, entradasDe(*e.carpeta), false);
        else
            agregarArchivo(menu, *e.archivo, e.texto, fuente->habilitado);
    }
}

} // namespace tavirindo
