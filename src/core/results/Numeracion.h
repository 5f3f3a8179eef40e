// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts numbered in the order they are first met, found again by their bytes without
// copying them: the table keeps views and the hash of each, and whoever fills it keeps
// the bytes alive. A school year of answers repeats a few thousand texts hundreds of
// thousands of times; numbering them this way allocates nothing per answer.

#include <QByteArrayView>
#include <vector>

namespace tavirindo {

class Numeracion
{
public:
    static constexpr quint32 kNinguno = ~quint32(0);

    // The text's number, or kNinguno. hash is qHash(texto).
    quint32 buscar(QByteArrayView texto, size_t hash) const;
    // Numbers a text not yet in the table; the bytes must outlive it.
    quint32 agregar(QByteArrayView texto, size_t hash);
    // Found, or numbered when new.
    quint32 numero(QByteArrayView texto, size_t hash);

    quint32 size() const { return quint32(textos_.size()); }
    QByteArrayView texto(quint32 n) const { return textos_[n]; }
    size_t hash(quint32 n) const { return hashes_[n]; }
    void clear();

private:
    void crecer();

    std::vector<QByteArrayView> textos_;
    std::vector<size_t> hashes_;
    std::vector<quint32> casillas_; // open addressing: a number + 1, 0 where free
};

} // namespace tavirindo
