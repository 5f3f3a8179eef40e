// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser tests' hands on the program's own code:
//   ayudante_web pagina SALIDA.html (--quiz K | --lista ARCHIVO)   writes the page the program exports
//   ayudante_web resultados CARPETA                                 the class-results reader's view of a folder, as JSON
#include "core/board/DatosDeTablero.h"
#include "core/files/Lectura.h"
#include "core/game/Anotador.h"
#include "core/results/Lector.h"
#include "core/results/Neutralizar.h"
#include "core/files/EscritorPaginaWeb.h"
#include "core/files/Guardar.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace tavirindo;

namespace {

// Writes the text and a newline to standard error and returns 2; main returns this for a usage
// error and for a failed read or write alike.
int fallo(const QString &texto)
{
    QTextStream(stderr) << texto << '\n';
    return 2;
}

// Builds a page board from the board data (title, terms, definitions, acceptance) and the quiz
// identity (category, number, huella).
TableroDePagina tablero(const DatosDeTablero &d, const IdentidadDeCuestionario &id)
{
    return {{d.titulo, d.terminos, d.definiciones, d.acepta}, id.categoria, id.numero, id.huella};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // "pagina" takes exactly five arguments: program, verb, output path, flag and its value. Any
    // flag other than "--quiz" takes the list branch, so a[4] is then read as a file path.
    if (a.size() == 5 && a[1] == u"pagina") {
        QString titulo;
        QList<TableroDePagina> tableros;
        // The page title comes from the quiz's own title here, and from the list's title in the
        // other branch.
        if (a[3] == u"--quiz") {
            const int k = a[4].toInt();
            const DatosDeTablero d = datosDe(k);
            titulo = d.titulo;
            tableros << tablero(d, identidadDe(k, d));
        } else {
            // leerLista yields either an ErrorDeLectura or a ListaDePares; an error's message goes
            // to standard error and the program exits with 2.
            const ResultadoDeLectura r = leerLista(a[4]);
            if (const auto *e = std::get_if<ErrorDeLectura>(&r))
                return fallo(e->mensaje);
            const ListaDePares &lista = std::get<ListaDePares>(r);
            titulo = lista.titulo;
            // Every board of the list gets its identity from the same k, 1000, so the boards
            // differ in it only through their own data.
            for (const TableroDeArchivo &t : tablerosDe(lista)) {
                const DatosDeTablero d = datosDe(t);
                tableros << tablero(d, identidadDe(1000, d));
            }
        }
        // escribirASalvo returns an error text only on failure; the callback maps the page
        // writer's bool to Hecha or Fallida.
        if (const auto error = escribirASalvo(a[2], [&](QIODevice &d) {
                return escribirPaginaWeb(d, titulo, tableros) ? Escritura::Hecha : Escritura::Fallida;
            }))
            return fallo(*error);
        return 0;
    }
    if (a.size() == 3 && a[1] == u"resultados") {
        LectorDeCarpeta lector;
        // The reader's Clase holds texts by reference; c.texto turns each reference of a response
        // into its string.
        const Clase c = lector.leer(a[2]);
        QJsonArray respuestas;
        // A veredicto other than Correcta or Incorrecta is written as "sin término"; msUtc goes
        // out as a double, the only number type JSON has.
        for (const RespuestaLeida &r : c.respuestas)
            respuestas.append(QJsonObject {
                    // As typed: the writer's apostrophe undone, as the teacher's view reads names.
                    {QStringLiteral("alumno"), desneutralizado(c.texto(r.alumno))},
                    {QStringLiteral("cuestionario"), c.texto(r.cuestionario)},
                    {QStringLiteral("titulo"), c.texto(r.titulo)},
                    {QStringLiteral("terminos"), c.texto(r.terminos)},
                    {QStringLiteral("esperadas"), c.texto(r.esperadas)},
                    {QStringLiteral("definicion"), c.texto(r.definicion)},
                    {QStringLiteral("veredicto"), r.veredicto == Veredicto::Correcta     ? QStringLiteral("correcta")
                                                  : r.veredicto == Veredicto::Incorrecta ? QStringLiteral("incorrecta")
                                                                                          : QStringLiteral("sin término")},
                    {QStringLiteral("msUtc"), double(r.msUtc)}});
        // The top-level object carries the folder's file count, its unreadable files and the
        // responses array.
        QTextStream(stdout) << QJsonDocument(QJsonObject {{QStringLiteral("archivos"), c.archivos},
                                                          {QStringLiteral("ilegibles"), c.ilegibles},
                                                          {QStringLiteral("respuestas"), respuestas}})
                                       .toJson();
        return 0;
    }
    // Any other argument count or verb ends here.
    return fallo(QStringLiteral("uso: ayudante_web pagina SALIDA (--quiz K | --lista ARCHIVO) | resultados CARPETA"));
}
