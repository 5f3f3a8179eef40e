// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/ExportarLista.h"

#include "core/content/Catalogo.h"
#include "core/files/EscritorMoodle.h"
#include "core/files/Guardar.h"
#include "ui/base/Dialogos.h"
#include "ui/base/DondeGuardar.h"
#include "ui/base/Mensajero.h"

#include <QFileInfo>

namespace tavirindo {

TableroDePagina tableroDePagina(const DatosDeTablero &datos, const IdentidadDeCuestionario &identidad)
{
    // The board's four fields are copied, and the quiz's identity supplies the category, number
    // and fingerprint that its answers carry in the results.
    TableroDePagina t;
    t.tablero = {datos.titulo, datos.terminos, datos.definiciones, datos.acepta};
    t.categoria = identidad.categoria;
    t.numero = identidad.numero;
    t.huella = identidad.huella;
    return t;
}

ListaParaExportar listaParaExportar(const ListaDePares &lista)
{
    // The list's title comes first, then one entry is added for each board in the order tablerosDe
    // lays them out.
    ListaParaExportar l {lista.titulo, {}};
    for (const TableroDeArchivo &t : tablerosDe(lista)) {
        const DatosDeTablero datos = datosDe(t);
        // Any number past the catalogue names a teacher's board: its fingerprint, as the
        // game gives it when the list is opened or tried.
        l.tableros << tableroDePagina(datos, identidadDe(catalogo::total + 1, datos));
    }
    return l;
}

namespace {

// Turns the writers' bool into the Escritura that escribirASalvo expects.
Escritura hecha(bool bien) { return bien ? Escritura::Hecha : Escritura::Fallida; }

// Counts the pairs as the number of terms on each board, summed over all boards.
int contarPares(const ListaParaExportar &lista)
{
    int n = 0;
    for (const TableroDePagina &t : lista.tableros)
        n += int(t.tablero.terminos.size());
    return n;
}

} // namespace

void exportarPaginaWeb(Dialogos &dialogos, Mensajero &mensajero, QWidget *padre, const ListaParaExportar &lista,
                       QString &carpeta)
{
    // The request offers only the web-page type, and names the file after the list's title; tipo 0
    // and libre false come from the defaults.
    const std::optional<Guardado> donde = elegirDondeGuardar(
            dialogos, mensajero, padre,
            {tituloConNombre(kTituloPaginaWeb, lista.titulo), {tipos::paginaWeb}, lista.titulo}, carpeta);
    if (!donde)
        return;
    // escribirASalvo gives back an error text when the write fails. In that case the error is
    // shown and the success message is skipped.
    if (const std::optional<QString> error = escribirASalvo(donde->ruta, [&lista](QIODevice &d) {
            return hecha(escribirPaginaWeb(d, lista.titulo, lista.tableros));
        })) {
        mensajero.mostrar(padre, *error);
        return;
    }
    // One board reads "un tablero", and any other count is written out. For example, three boards
    // of ten terms each give "30 pares en 3 tableros".
    const qsizetype tableros = lista.tableros.size();
    mensajero.mostrar(padre, QStringLiteral("Se exportó la página web «%1»: %2 pares en %3. Se abre con cualquier "
                                            "navegador, sin conexión, y no envía nada.")
                                     .arg(QFileInfo(donde->ruta).fileName())
                                     .arg(contarPares(lista))
                                     .arg(tableros == 1 ? QStringLiteral("un tablero")
                                                        : QStringLiteral("%1 tableros").arg(tableros)));
}

void exportarParaMoodle(Dialogos &dialogos, Mensajero &mensajero, QWidget *padre, const ListaParaExportar &lista,
                        QString &carpeta)
{
    // The Moodle writers take only the bare boards, so the identity each board carries is dropped
    // here.
    QList<TableroDeArchivo> tableros;
    for (const TableroDePagina &t : lista.tableros)
        tableros << t.tablero;
    const Emparejamiento e = emparejamientoDe(tableros);
    // The check runs before the chooser opens, so no file is asked for when no question would come
    // out of it. The warnings then explain why each board gave no question.
    if (e.preguntas.isEmpty()) {
        mensajero.mostrarLista(padre,
                               QStringLiteral("«%1» no se puede exportar para Moodle: ninguno de sus tableros da una "
                                              "pregunta de emparejamiento que Moodle acepte.")
                                       .arg(lista.titulo),
                               e.avisos);
        return;
    }
    const std::optional<Guardado> donde
            = elegirDondeGuardar(dialogos, mensajero, padre,
                                 {tituloConNombre(kTituloMoodle, lista.titulo), tipos::moodle, lista.titulo}, carpeta);
    if (!donde)
        return;
    // The format is chosen by the extension of the chosen type: GIFT's gives GIFT, and any other
    // gives Moodle XML.
    const bool gift = tipos::moodle.value(donde->tipo).extension == tipos::gift.extension;
    if (const std::optional<QString> error = escribirASalvo(donde->ruta, [&](QIODevice &d) {
            return hecha(gift ? escribirGift(d, lista.titulo, e.preguntas)
                              : escribirMoodleXml(d, lista.titulo, e.preguntas));
        })) {
        mensajero.mostrar(padre, *error);
        return;
    }
    // One question reads "una pregunta", and any other count is written out with the number.
    const qsizetype n = e.preguntas.size();
    const QString texto
            = QStringLiteral("Se exportó «%1» para Moodle: %2 de emparejamiento, en la categoría «%3». En Moodle: "
                             "Banco de preguntas → Importar, formato %4.")
                      .arg(QFileInfo(donde->ruta).fileName(),
                           n == 1 ? QStringLiteral("una pregunta") : QStringLiteral("%1 preguntas").arg(n),
                           lista.titulo, gift ? QStringLiteral("GIFT") : QStringLiteral("Moodle XML"));
    // The GIFT-only warnings are added only when GIFT was written. With no warnings at all the
    // plain message is shown; otherwise the list box is shown, with a closing sentence added
    // before the list.
    const QStringList avisos = e.avisos + (gift ? avisosDeGift(e.preguntas) : QStringList {});
    if (avisos.isEmpty())
        mensajero.mostrar(padre, texto);
    else
        mensajero.mostrarLista(padre, texto + QStringLiteral(" Quedó fuera o cambió:"), avisos);
}

} // namespace tavirindo
