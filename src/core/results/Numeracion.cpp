// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/results/Numeracion.h"

namespace tavirindo {

// Linear probing from hash & mascara: a slot holding 0 ends the search, because agregar puts each
// text in the first free slot on this same path and no single text is ever taken out.
quint32 Numeracion::buscar(QByteArrayView texto, size_t hash) const
{
    if (casillas_.empty())
        return kNinguno;
    const size_t mascara = casillas_.size() - 1;
    // This loop always meets a free slot, because agregar keeps the table at most half full.
    for (size_t i = hash & mascara;; i = (i + 1) & mascara) {
        const quint32 c = casillas_[i];
        if (c == 0)
            return kNinguno;
        if (hashes_[c - 1] == hash && textos_[c - 1] == texto)
            return c - 1;
    }
}

quint32 Numeracion::agregar(QByteArrayView texto, size_t hash)
{
    // Kept at most half full, so that a search meets a free slot soon.
    if ((textos_.size() + 1) * 2 > casillas_.size())
        crecer();
    // Numbers start at 0, and a slot stores the number + 1 so that 0 can mean free: the third text
    // gets 2 and its slot holds 3.
    const auto n = quint32(textos_.size());
    textos_.push_back(texto);
    hashes_.push_back(hash);
    const size_t mascara = casillas_.size() - 1;
    size_t i = hash & mascara;
    while (casillas_[i] != 0)
        i = (i + 1) & mascara;
    casillas_[i] = n + 1;
    return n;
}

quint32 Numeracion::numero(QByteArrayView texto, size_t hash)
{
    const quint32 n = buscar(texto, hash);
    return n != kNinguno ? n : agregar(texto, hash);
}

void Numeracion::clear()
{
    textos_.clear();
    hashes_.clear();
    casillas_.clear();
}

void Numeracion::crecer()
{
    // The table starts at 64 slots and then doubles, so its size stays a power of two and &
    // mascara stands for a modulo; each text is placed again from its kept hash, with nothing
    // hashed anew. Adding the 33rd text gives 66 > 64, which grows the table to 128.
    casillas_.assign(std::max<size_t>(64, casillas_.size() * 2), 0);
    const size_t mascara = casillas_.size() - 1;
    for (quint32 n = 0; n < textos_.size(); ++n) {
        size_t i = hashes_[n] & mascara;
        while (casillas_[i] != 0)
            i = (i + 1) & mascara;
        casillas_[i] = n + 1;
    }
}

} // namespace tavirindo
