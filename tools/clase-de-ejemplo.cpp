// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A results folder of a small class, for the teachers' guide's pictures: each pupil plays
// a few quizzes through the game itself, box by box, and the program's own writer files
// the answers, as on a classroom's machines. The class list names one pupil more, who
// played nothing.
//   clase-de-ejemplo CARPETA

#include "core/board/Tablero.h"
#include "core/content/Catalogo.h"
#include "core/game/Juego.h"
#include "core/game/Pantalla.h"
#include "core/results/Grabadora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace tavirindo;

namespace {

// The game's screen with nothing on it: the answers are all that is wanted.
class SinPantalla final : public Pantalla
{
public:
    void mostrarCuestionario(Tablero &, bool) override { }
    void cerrarCuestionario(int) override { }
    void mostrarPuntaje(const Retroalimentacion &) override { }
    void cerrarPuntaje() override { }
    void mensaje(const QString &) override { }
    void sonar(Sonido) override { }
    void itemCambiado(int) override { }
    void cuestionarioReseteado(int) override { }
};

struct Alumno
{
    const char *nombre;
    const char *equipo;
    int respondidas; // of each board's terms, the first ones
    int fallo; // every fallo-th of them is answered wrong; 0: none
};

// Answers the pupil's first terms of quiz k, each with a definition that accepts it or,
// for the misses, one that does not; desfase makes them more frequent in the next quiz.
void jugar(Juego &juego, int k, const Alumno &a, int desfase)
{
    juego.cargarCuestionario(k);
    Tablero &t = *juego.tablero(k);
    const int terminos = int(t.terminos().size());
    for (int i = 0; i < std::min(a.respondidas, terminos); ++i) {
        const int fila = i + 1;
        const bool mal = a.fallo && (i + 1) % std::max(2, a.fallo - desfase) == 0;
        int elegida = -1;
        for (int d = 0; d < int(t.definiciones().size()) && elegida < 0; ++d)
            if (t.acepta(d, fila) != mal)
                elegida = d;
        if (elegida < 0)
            continue;
        t.terminos()[size_t(i)].clic();
        t.definiciones()[size_t(elegida)].clic();
        juego.siguiente();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "uso: clase-de-ejemplo CARPETA\n";
        return 2;
    }
    const QString carpeta = app.arguments().at(1);
    if (!QDir().mkpath(carpeta))
        return 1;

    const Alumno alumnos[] = {
            {"Ana Paz", "aula3-pc01", 10, 0},       {"Bruno Díaz", "aula3-pc02", 10, 4},
            {"Carla Gómez", "aula3-pc03", 10, 3},   {"Diego Ruiz", "aula3-pc04", 6, 5},
            {"Elena Sosa", "aula3-pc05", 3, 2},     {"Matías Ibáñez", "aula3-pc06", 10, 2},
    };
    const int cuestionarios[] = {catalogo::cuestionario(2, 1).k, catalogo::cuestionario(1, 1).k};
    for (const Alumno &a : alumnos) {
        SinPantalla pantalla;
        Juego juego(pantalla);
        Grabadora grabadora(carpeta, QString::fromUtf8(a.nombre), QString::fromUtf8(a.equipo));
        juego.setAnotador(&grabadora);
        for (int q = 0; q < 2; ++q)
            jugar(juego, cuestionarios[q], a, q);
        if (const auto error = grabadora.terminar()) {
            QTextStream(stderr) << *error << '\n';
            return 1;
        }
    }

    QFile lista(QDir(carpeta).filePath(QStringLiteral("alumnos.txt")));
    if (!lista.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    for (const Alumno &a : alumnos)
        lista.write(QByteArray(a.nombre) + '\n');
    lista.write("Sofía Luna\n");
    return 0;
}
