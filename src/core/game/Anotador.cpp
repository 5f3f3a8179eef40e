// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/Anotador.h"

#include "core/content/Catalogo.h"

#include <QCryptographicHash>

namespace tavirindo {

IdentidadDeCuestionario identidadDe(int k, const DatosDeTablero &datos)
{
    if (k <= catalogo::total) {
        const Cuestionario &q = catalogo::cuestionario(k);
        return {QString::fromUtf8(q.cat().palabra), q.numero, datos.titulo, {}, q.pares};
    }
    // Every text and every key of the board, each ended by a byte no text holds.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &t : datos.terminos)
        h.addData((t + QChar(0)).toUtf8());
    h.addData(QByteArrayView("\1"));
    // A key goes in as the mask of its rows, in decimal: the fingerprints already recorded
    // in the class results were made so.
    for (qsizetype d = 0; d < datos.acepta.size(); ++d) {
        quint64 mascara = 0;
        for (const int fila : datos.acepta.at(d))
            mascara |= quint64(1) << fila;
        h.addData((datos.definiciones.value(d) + QChar(0)).toUtf8());
        h.addData(QByteArray(QByteArray::number(mascara) + '\0'));
    }
    return {QStringLiteral("Lista"), 0, datos.titulo, QString::fromLatin1(h.result().toHex().left(16)),
            int(datos.terminos.size())};
}

} // namespace tavirindo
