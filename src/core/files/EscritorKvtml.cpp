// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/EscritorKvtml.h"

#include "core/files/Texto.h"

#include <QIODevice>
#include <QXmlStreamWriter>

namespace tavirindo {

namespace {

// Builds the identifier for column i (0 term, 1 definition). It takes the list's own only when the
// list has exactly two languages; otherwise it starts from a default Idioma. Gaps are then filled:
// a name that normalizing leaves empty becomes "Término" or "Definición", and a locale of only
// blanks becomes kLocalePropio.
Idioma columna(const QList<Idioma> &idiomas, int i)
{
    Idioma idioma = idiomas.size() == 2 ? idiomas.at(i) : Idioma {};
    idioma.nombre = normalizarTexto(idioma.nombre);
    // The check comes after normalizing, so a name that normalizing empties also falls back to the
    // default.
    if (idioma.nombre.isEmpty())
        idioma.nombre = i == 0 ? QStringLiteral("Término") : QStringLiteral("Definición");
    if (idioma.locale.trimmed().isEmpty())
        idioma.locale = kLocalePropio.toString();
    return idioma;
}

} // namespace

bool escribirKvtml(QIODevice &destino, const ListaDePares &lista)
{
    // The writer writes straight to the device. hasError at the end reports a device that did not
    // take the bytes, which is the only failure this function returns.
    QXmlStreamWriter xml(&destino);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Tavirindo"));
    xml.writeTextElement(QStringLiteral("title"), normalizarTexto(lista.titulo));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    // There are always two identifiers, ids 0 and 1, whatever lista.idiomas holds, because each
    // translation below names one of them by id.
    for (int i = 0; i < 2; ++i) {
        const Idioma idioma = columna(lista.idiomas, i);
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        xml.writeTextElement(QStringLiteral("name"), idioma.nombre);
        xml.writeTextElement(QStringLiteral("locale"), normalizarTexto(idioma.locale));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("entries"));
    // Entry ids are the pairs' 0-based positions. The lesson below lists the same ids, so both
    // loops must walk lista.pares in the same order.
    for (int i = 0; i < lista.pares.size(); ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        // Translation 0 is the term and translation 1 the definition, matching the identifiers'
        // ids.
        const QString textos[2] = {lista.pares.at(i).termino, lista.pares.at(i).definicion};
        for (int t = 0; t < 2; ++t) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(t));
            // Control characters are not allowed in XML; the readers drop them too.
            xml.writeTextElement(QStringLiteral("text"), normalizarTexto(textos[t]));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // Without a lesson name no lessons element is written. With one, a single container holds
    // every entry by id and is marked in practice.
    if (!lista.leccion.isEmpty()) {
        xml.writeStartElement(QStringLiteral("lessons"));
        xml.writeStartElement(QStringLiteral("container"));
        xml.writeTextElement(QStringLiteral("name"), normalizarTexto(lista.leccion));
        xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
        for (int i = 0; i < lista.pares.size(); ++i) {
            xml.writeEmptyElement(QStringLiteral("entry"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }

    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

// For a list with only a title and pairs, the members after titulo and pares are left to their
// defaults, so no lesson is written and the columns get default names.
bool escribirKvtml(QIODevice &destino, const QString &titulo, const QList<Par> &pares)
{
    return escribirKvtml(destino, ListaDePares {titulo, pares});
}

} // namespace tavirindo
