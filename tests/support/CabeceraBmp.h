// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A BMP header that declares width × height at 24 bits, followed by a few bytes: for
// pictures that claim more than the reader may allocate.

#include <QByteArray>
#include <QtEndian>

namespace tavirindo::prueba {

inline QByteArray cabeceraBmp(qint32 ancho, qint32 alto)
{
    QByteArray d(54, '\0');
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(54 + 16, d.data() + 2);
    qToLittleEndian<quint32>(54, d.data() + 10);
    qToLittleEndian<quint32>(40, d.data() + 14);
    qToLittleEndian<qint32>(ancho, d.data() + 18);
    qToLittleEndian<qint32>(alto, d.data() + 22);
    qToLittleEndian<quint16>(1, d.data() + 26);
    qToLittleEndian<quint16>(24, d.data() + 28);
    return d + QByteArray(16, '\x7f');
}

} // namespace tavirindo::prueba
