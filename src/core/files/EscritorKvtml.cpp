// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/EscritorKvtml.h"

#include "core/files/Texto.h"

#include <QIODevice>
#include <QXmlStreamWriter>

namespace tavirindo {

bool escribirKvtml(QIODevice &destino, const QString &titulo, const QList<Par> &pares)
{
    QXmlStreamWriter xml(&destino);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Tavirindo"));
    xml.writeTextElement(QStringLiteral("title"), normalizarTexto(titulo));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    xml.writeStartElement(QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("name"), QStringLiteral("Término"));
    xml.writeTextElement(QStringLiteral("locale"), QStringLiteral("es"));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("entries"));
    for (int i = 0; i < pares.size(); ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        xml.writeStartElement(QStringLiteral("translation"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
        // Control characters are not allowed in XML; the readers drop them too.
        xml.writeTextElement(QStringLiteral("text"), normalizarTexto(pares.at(i).termino));
        xml.writeTextElement(QStringLiteral("comment"), normalizarTexto(pares.at(i).definicion));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

} // namespace tavirindo
