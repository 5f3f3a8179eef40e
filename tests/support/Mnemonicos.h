// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Alt+letter keys a window offers at once: its visible buttons, labels with a
// buddy, group boxes and tabs. Two controls on one letter make the second unreachable
// by keyboard (Alt moves between them instead of pressing).

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace tavirindo::prueba {

// «Alt+M: &Más falladas, Este &mes» for each letter used more than once; empty if none.
inline QStringList letrasRepetidas(QWidget *ventana)
{
    QMap<QKeySequence, QStringList> porLetra;
    const auto anotar = [&](const QString &texto) {
        const QKeySequence tecla = QKeySequence::mnemonic(texto);
        if (!tecla.isEmpty())
            porLetra[tecla].append(texto);
    };
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(ventana))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            anotar(b->text());
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            anotar(l->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            anotar(g->title());
        else if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                anotar(t->tabText(i));
    }
    QStringList repetidas;
    for (auto it = porLetra.cbegin(); it != porLetra.cend(); ++it)
        if (it.value().size() > 1)
            repetidas << it.key().toString() + u": " + it.value().join(u", ");
    return repetidas;
}

} // namespace tavirindo::prueba
