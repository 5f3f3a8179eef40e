// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Mezcla.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <numeric>
#include <random>

namespace tavirindo {

namespace {

void anadir(QCryptographicHash &hash, const QString &texto)
{
    hash.addData(texto.toUtf8());
    hash.addData(QByteArrayView("\0", 1)); // so that "ab"+"c" and "a"+"bc" differ
}

} // namespace

QByteArray sha256De(const ListaDePares &lista)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    anadir(hash, lista.titulo);
    for (const Par &par : lista.pares) {
        anadir(hash, par.termino);
        anadir(hash, par.definicion);
    }
    return hash.result();
}

quint64 semillaDe(const QByteArray &sha256, int tablero)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(sha256);
    anadir(hash, QString::number(tablero));
    return qFromLittleEndian<quint64>(hash.result().constData());
}

QList<int> permutacion(int n, quint64 semilla)
{
    QList<int> orden(qMax(n, 0));
    std::iota(orden.begin(), orden.end(), 0);
    std::mt19937_64 generador(semilla);
    // Plain modulo rather than std::uniform_int_distribution, whose algorithm each
    // standard library chooses; the bias over at most ten items is nil in practice.
    for (int i = n - 1; i > 0; --i) {
        const int j = int(generador() % quint64(i + 1));
        std::swap(orden[i], orden[j]);
    }
    if (n >= 2 && std::is_sorted(orden.cbegin(), orden.cend()))
        std::rotate(orden.begin(), orden.begin() + 1, orden.end());
    return orden;
}

} // namespace tavirindo
