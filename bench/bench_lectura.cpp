// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the worst word lists that fit under the 5 MB limit: a flood of quotes, of line
// breaks, of separators, and a KVTML file nested as deeply as the reader accepts, all
// through it. Goal: each read in at most 1 s and 100 MB of peak memory above what the
// file's bytes take. One case a process, so that each peak is its own:
//
//   bench_lectura <comillas|saltos|separadores|anidado>
//
// prints "MEDIDA lectura_<case>_ms <median of 5 reads>" and "MEDIDA lectura_<case>_mib
// <peak resident memory the first read added>".

#include "core/files/Lectura.h"
#include "core/files/Limites.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace tavirindo;

namespace {

constexpr qsizetype kTamano = limites::kBytesMaximos;

// Grows datos with pieza up to the limit, then closes it with fin.
QByteArray hastaElLimite(QByteArray datos, const QByteArray &pieza, const QByteArray &fin = {})
{
    const qsizetype veces = (kTamano - datos.size() - fin.size()) / pieza.size();
    datos += pieza.repeated(veces);
    return datos + fin;
}

QByteArray anidadoAceptado()
{
    // Every term nested as deeply as is still read (<text> and 63 elements inside).
    constexpr int kNiveles = limites::kProfundidadXmlMaxima - 1;
    const QByteArray entrada = "<entry><translation id=\"0\"><text>" + QByteArray("<a>").repeated(kNiveles) + "t"
            + QByteArray("</a>").repeated(kNiveles) + "</text></translation><translation id=\"1\"><text>d</text>"
            + "</translation></entry>\n";
    return hastaElLimite("<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/>"
                         "<identifier id=\"1\"/></identifiers><entries>\n",
                         entrada, "</entries></kvtml>\n");
}

long picoKib()
{
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray caso = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QByteArray datos;
    QString nombre = QStringLiteral("lista.csv");
    if (caso == "comillas") // a field that starts with a space, then quotes without end
        datos = hastaElLimite("uno;dos\ntres; ", "\"\"\"\" ");
    else if (caso == "saltos")
        datos = hastaElLimite("uno;dos\ntres;cuatro\n", "\n");
    else if (caso == "separadores")
        datos = hastaElLimite("uno;dos\ntres;cuatro\n", ";");
    else if (caso == "anidado") {
        datos = anidadoAceptado();
        nombre = QStringLiteral("lista.kvtml");
    } else {
        std::fprintf(stderr, "bench_lectura: comillas, saltos, separadores or anidado\n");
        return 2;
    }

    const long antes = picoKib();
    QList<qint64> ns;
    QString resultado;
    for (int vez = 0; vez < 5; ++vez) {
        QElapsedTimer reloj;
        reloj.start();
        const ResultadoDeLectura r = leerDatos(datos, nombre);
        ns << reloj.nsecsElapsed();
        if (vez == 0) {
            resultado = std::holds_alternative<ListaDePares>(r)
                    ? QStringLiteral("%1 pairs").arg(std::get<ListaDePares>(r).pares.size())
                    : std::get<ErrorDeLectura>(r).mensaje;
            std::printf("MEDIDA lectura_%s_mib %.1f\n", caso.constData(), (picoKib() - antes) / 1024.0);
        }
    }
    std::sort(ns.begin(), ns.end());
    std::printf("MEDIDA lectura_%s_ms %.1f\n", caso.constData(), ns.at(ns.size() / 2) / 1e6);
    std::printf("%s: %lld bytes: %s\n", caso.constData(), qlonglong(datos.size()), qPrintable(resultado));
    return 0;
}
