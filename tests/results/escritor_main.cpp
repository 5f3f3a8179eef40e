// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One pupil's session in a process of its own: escritor_main FOLDER PUPIL ANSWERS.
// Answer i ticks the term "t<i>" and leaves the counters at i right out of i.

#include "core/results/Grabadora.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    tavirindo::Grabadora g(args[1], args[2], QStringLiteral("pc-") + args[2]);
    const int n = args[3].toInt();
    for (int i = 1; i <= n; ++i) {
        tavirindo::RespuestaDada r;
        r.cuestionario = {QStringLiteral("Historia"), 1 + i % 14, QStringLiteral("Personajes"), {}};
        r.terminos << QStringLiteral("t%1").arg(i);
        r.esperadas << QStringLiteral("d%1").arg(i);
        r.definicion = QStringLiteral("d%1; \"%2\"").arg(i).arg(args[2]);
        r.veredicto = tavirindo::Veredicto::Correcta;
        r.correctas = r.respondidas = i;
        g.respondida(r);
    }
    if (const std::optional<QString> perdidas = g.terminar()) {
        std::fprintf(stderr, "%s\n", qPrintable(*perdidas));
        return 1;
    }
    return 0;
}
