// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of every quiz window, as it first opens, into a folder:
//   quiz-gallery OUT_DIR
// For looking at all 94 boards at once (captions cut off, overlaps, fonts).

#include "core/board/Tablero.h"
#include "core/content/Catalogo.h"
#include "ui/base/Plataforma.h"
#include "ui/quiz/VentanaCuestionario.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

using namespace tavirindo;

namespace {
struct SinOyente : Tablero::Oyente
{
    void respuestaCorrecta() override { }
    void respuestaIncorrecta() override { }
    void respuestaSinTermino() override { }
    void mostrarMensaje(const QString &) override { }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    instalarSustitutosDeFuentes();
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quiz-gallery OUT_DIR\n");
        return 2;
    }
    QDir salida(args[1]);
    salida.mkpath(QStringLiteral("."));
    SinOyente oyente;
    for (const Cuestionario &q : catalogo::todos()) {
        Tablero tablero(q.k, datosDe(q.k), oyente);
        VentanaCuestionario v(tablero);
        v.show();
        QApplication::processEvents();
        const QString nombre = QStringLiteral("%1-%2.png").arg(q.k, 2, 10, QLatin1Char('0')).arg(q.nombreVentana());
        v.grab().save(salida.filePath(nombre));
    }
    return 0;
}
