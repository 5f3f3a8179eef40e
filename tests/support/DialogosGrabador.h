// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers the colour and file choosers from a queue instead of showing them, and records
// how each was asked: the title, the filter, the starting value.

#include "ui/base/Dialogos.h"

#include <QList>
#include <QStringList>
#include <deque>

namespace tavirindo::prueba {

class DialogosGrabador : public Dialogos
{
public:
    struct Pedido
    {
        QString titulo;
        QString filtro; // file chooser only
        QString rutaInicial; // file chooser only
        QColor colorInicial; // colour chooser only
        int tipo = 0; // save chooser only: the type chosen at first
    };

    // The next answers, in order; std::nullopt stands for the player's cancel. A
    // chooser asked with nothing queued cancels.
    std::deque<std::optional<QColor>> colores;
    std::deque<std::optional<QString>> archivos;
    std::deque<std::optional<Destino>> destinos;
    QList<Pedido> pedidosColor;
    QList<Pedido> pedidosArchivo;
    QList<Pedido> pedidosDestino; // filtro: the choices joined by ";;"

    std::optional<QColor> elegirColor(QWidget *, const QColor &inicial, const QString &titulo) override
    {
        pedidosColor << Pedido {titulo, {}, {}, inicial};
        return tomar(colores);
    }
    std::optional<QString> elegirArchivo(QWidget *, const QString &titulo, const QString &filtro,
                                         const QString &inicial) override
    {
        pedidosArchivo << Pedido {titulo, filtro, inicial, {}};
        return tomar(archivos);
    }

    std::optional<Destino> elegirDestino(QWidget *, const QString &titulo, const QList<TipoDeArchivo> &tipos, int tipo,
                                         const QString &inicial) override
    {
        QStringList filtros;
        for (const TipoDeArchivo &t : tipos)
            filtros << t.filtro();
        pedidosDestino << Pedido {titulo, filtros.join(QStringLiteral(";;")), inicial, {}, tipo};
        return tomar(destinos);
    }

private:
    template<typename T>
    static std::optional<T> tomar(std::deque<std::optional<T>> &cola)
    {
        if (cola.empty())
            return std::nullopt;
        const bool cancelado = !cola.front();
        T valor = cancelado ? T {} : std::move(*cola.front());
        cola.pop_front();
        if (cancelado)
            return std::nullopt;
        return valor;
    }
};

} // namespace tavirindo::prueba
