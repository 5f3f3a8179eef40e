// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the word-list tests share: where the fixtures are, and pairs as text so that
// a failed comparison prints something readable.

#include "core/files/Par.h"

#include <QFile>
#include <QStringList>

namespace tavirindo::pruebas {

inline QString fixture(const QString &nombre) { return QStringLiteral(TAVIRINDO_FIXTURES "/") + nombre; }

inline QStringList textos(const QList<Par> &pares)
{
    QStringList lista;
    for (const Par &p : pares)
        lista.append(p.termino + QStringLiteral(" = ") + p.definicion);
    return lista;
}

inline QList<int> lineas(const QList<Par> &pares)
{
    QList<int> lista;
    for (const Par &p : pares)
        lista.append(p.linea);
    return lista;
}

inline bool escribir(const QString &ruta, const QByteArray &datos)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::WriteOnly) && archivo.write(datos) == datos.size();
}

} // namespace tavirindo::pruebas
