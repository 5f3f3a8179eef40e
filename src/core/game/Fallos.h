// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pairs missed in this counting period, across every quiz, each with its right
// definitions: what a review of the misses plays. A pair missed again stays (once); a
// pair answered right leaves. The counter reset empties it.

#include "core/files/Par.h"
#include "core/game/Anotador.h"

#include <QObject>

namespace tavirindo {

class Fallos : public QObject
{
    Q_OBJECT
public:
    inline static const QString kTituloDelRepaso = QStringLiteral("Repaso: lo fallado");

    struct Fallo
    {
        QString termino;
        QStringList definiciones; // every definition that accepts it where it was missed
        QString cuestionario; // the title of the quiz it was missed in
        IdentidadDeCuestionario origen; // that quiz: a review's answers count for it
    };

    void anotar(const RespuestaDada &r);
    void vaciar();

    bool vacio() const { return fallos_.isEmpty(); }
    const QList<Fallo> &fallos() const { return fallos_; }
    // The misses as a word list, in the order they were first missed: each term with the
    // first definition that accepts it.
    ListaDePares repaso() const;

Q_SIGNALS:
    void cambiados();

private:
    QList<Fallo> fallos_;
};

} // namespace tavirindo
