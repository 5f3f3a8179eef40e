// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the editor's tests share: rows written as "term=definition", so that a failed
// comparison prints something readable.

#include "core/files/Par.h"

#include <QStringList>

namespace tavirindo::prueba {

// "term=definition" per row; "" for an empty row.
inline QList<Par> filas(const QStringList &textos)
{
    QList<Par> r;
    for (const QString &t : textos) {
        const qsizetype igual = t.indexOf(u'=');
        r << (igual < 0 ? Par {t, {}, 0} : Par {t.left(igual), t.mid(igual + 1), 0});
    }
    return r;
}

inline QStringList textos(const QList<Par> &pares)
{
    QStringList r;
    for (const Par &p : pares)
        r << (p.definicion.isEmpty() && p.termino.isEmpty() ? QString() : p.termino + u'=' + p.definicion);
    return r;
}

} // namespace tavirindo::prueba
