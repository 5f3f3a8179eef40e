// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A few things kept, the most recently used first, the least recently used let go beyond
// a given number: the pictures and layouts painting keeps from one paint to the next.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tavirindo {

template<typename T>
class Recientes
{
public:
    explicit Recientes(size_t maximo) : maximo_(maximo) { }

    // The first one kept that `es` accepts, moved to the front; null where none is.
    template<typename Predicado>
    T *buscar(Predicado es)
    {
        const auto it = std::find_if(lista_.begin(), lista_.end(), es);
        if (it == lista_.end())
            return nullptr;
        std::rotate(lista_.begin(), it, it + 1);
        return &lista_.front();
    }

    // Keeps `nuevo` in front, letting go of the one least recently used beyond the most.
    T &guardar(T nuevo)
    {
        lista_.insert(lista_.begin(), std::move(nuevo));
        if (lista_.size() > maximo_)
            lista_.pop_back();
        return lista_.front();
    }

private:
    std::vector<T> lista_;
    size_t maximo_;
};

} // namespace tavirindo
