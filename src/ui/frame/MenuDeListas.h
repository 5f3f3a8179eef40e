// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Mis cuestionarios" built from the index of the teacher's folders: a subfolder is a
// sub-menu, a list of several boards is a sub-menu of its boards, a list that cannot be
// read is a line with its file's name. A menu never holds more than kMaximoPorMenu lines:
// past that its lists are sorted and grouped into sub-menus by initial letter, or, where
// the initials do not split them, by ranges ("lista 1 … lista 33"), below its subfolders. Captions are shown
// as written and cut in the middle past a third of the screen. Sub-menus are filled when
// they open, so that opening the menu costs the same for ten lists or ten thousand.

#include "core/files/IndiceDeCarpetas.h"

#include <QObject>
#include <functional>
#include <memory>

class QMenu;

namespace tavirindo {

// A caption shown in a menu exactly as written: "&" would mark an access key and a tab
// would start the shortcut column.
QString textoDeMenu(const QString &texto);

class MenuDeListas : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaximoPorMenu = 30;

    using QObject::QObject;

    // Whether a list's board is offered (the active quiz's is not): asked as its line is
    // made, in a sub-menu when that first opens.
    using Habilitado = std::function<bool(const ArchivoIndizado &archivo, int tablero)>;

    // Fills menu (emptied first, with the sub-menus of its last filling) from indice.
    // Returns false, leaving it empty, when indice lists nothing.
    bool llenar(QMenu *menu, const IndiceDeCarpetas &indice, Habilitado habilitado);

Q_SIGNALS:
    // A board chosen (0 for a list that cannot be read: choosing it explains why).
    void elegido(const QString &ruta, int tablero);

private:
    struct Entrada
    {
        QString texto;
        const CarpetaIndizada *carpeta = nullptr;
        const ArchivoIndizado *archivo = nullptr;
    };
    // What the sub-menus are filled from when they open: kept by them, gone with them.
    struct Fuente
    {
        IndiceDeCarpetas indice;
        Habilitado habilitado;
    };
    using FuenteCompartida = std::shared_ptr<const Fuente>;
    struct Grupo
    {
        QString texto; // "A", or "first … last"
        QList<Entrada> entradas;
    };

    // At most kMaximoPorMenu groups: by initial (sorted first) where that splits them
    // into two or more, else by ranges in their order.
    static QList<Grupo> agrupar(QList<Entrada> entradas, bool porInicial);
    static QList<Entrada> entradasDe(const CarpetaIndizada &c);
    void llenarNivel(QMenu *menu, QList<Entrada> entradas, bool agrupadas, const FuenteCompartida &fuente);
    QMenu *subMenu(QMenu *menu, const QString &texto, const FuenteCompartida &fuente, QList<Entrada> entradas,
                   bool agrupadas);
    void agregarArchivo(QMenu *menu, const ArchivoIndizado &a, const QString &texto, const Habilitado &habilitado);
    QString acotado(const QMenu *menu, const QString &texto) const;
};

} // namespace tavirindo
