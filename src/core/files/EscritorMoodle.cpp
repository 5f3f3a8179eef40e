// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/EscritorMoodle.h"

#include <QIODevice>
#include <QXmlStreamWriter>

namespace tavirindo {

namespace {

// In Moodle XML every text goes inside a text child of its element.
void texto(QXmlStreamWriter &xml, const QString &t) { xml.writeTextElement(QStringLiteral("text"), t); }

// Writes the element with a text child. With plano false the format attribute is left out, as for
// the category and the question name.
void conTexto(QXmlStreamWriter &xml, const QString &elemento, const QString &t, bool plano = true)
{
    xml.writeStartElement(elemento);
    if (plano)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
    texto(xml, t);
    xml.writeEndElement();
}

} // namespace

// Runs of spaces are collapsed first, then each "/" is doubled so the list's name stays one level
// under top. For example, "Verbos  /  2º" becomes "$course$/top/Verbos // 2º".
QString categoriaDeMoodle(const QString &lista)
{
    QString nombre = lista.simplified();
    nombre.replace(u'/', QStringLiteral("//"));
    return QStringLiteral("$course$/top/") + nombre;
}

bool escribirMoodleXml(QIODevice &destino, const QString &lista, const QList<PreguntaDeEmparejamiento> &preguntas)
{
    QXmlStreamWriter xml(&destino);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));

    // This category pseudo-question comes before the questions, so the import files them all under
    // that category.
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    conTexto(xml, QStringLiteral("category"), categoriaDeMoodle(lista), false);
    xml.writeEndElement();

    // One matching question per board, with fixed values for grade, penalty, visibility and
    // shuffling of answers.
    for (const PreguntaDeEmparejamiento &p : preguntas) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("matching"));
        conTexto(xml, QStringLiteral("name"), p.titulo, false);
        conTexto(xml, QStringLiteral("questiontext"), kEnunciadoDeEmparejamiento);
        conTexto(xml, QStringLiteral("generalfeedback"), QString());
        xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("1"));
        // The subquestion's text is the term and its answer the definition; both are plain text.
        auto subpregunta = [&xml](const QString &termino, const QString &definicion) {
            xml.writeStartElement(QStringLiteral("subquestion"));
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
            texto(xml, termino);
            xml.writeStartElement(QStringLiteral("answer"));
            texto(xml, definicion);
            xml.writeEndElement();
            xml.writeEndElement();
        };
        for (const Par &par : p.pares)
            subpregunta(par.termino, par.definicion);
        // Moodle's way of an answer that matches nothing: a subquestion without text.
        for (const QString &sobrante : p.sobrantes)
            subpregunta(QString(), sobrante);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

QString escaparGift(const QString &texto)
{
    QString s;
    s.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'\\':
        case u'~':
        case u'=':
        case u'#':
        case u'{':
        case u'}':
        case u':':
            s += u'\\';
            s += c;
            break;
        case u'\n':
            s += QStringLiteral("\\n");
            break;
        case u'\r':
            break;
        default:
            s += c;
        }
    }
    return s;
}

// The whole file is built in memory and written once, as UTF-8 without a byte-order mark. It opens
// with a comment naming the list and a $CATEGORY line carrying the same path as the XML.
bool escribirGift(QIODevice &destino, const QString &lista, const QList<PreguntaDeEmparejamiento> &preguntas)
{
    QString s = QStringLiteral("// ") + escaparGift(lista).replace(u'\n', u' ') + u'\n';
    s += QStringLiteral("$CATEGORY: ") + categoriaDeMoodle(lista) + u"\n\n";
    for (const PreguntaDeEmparejamiento &p : preguntas) {
        // Each question is written as ::title:: followed by the instruction, then a brace block
        // with one "=term -> definition" line per pair; sobrantes are not written.
        s += QStringLiteral("::") + escaparGift(p.titulo) + QStringLiteral(":: ") + escaparGift(kEnunciadoDeEmparejamiento)
                + QStringLiteral(" {\n");
        // The term's "->" is replaced by "→" before escaping, so the only "->" on the line is the
        // separator. A "->" inside the definition is left as it is.
        for (const Par &par : p.pares)
            s += QStringLiteral("  =") + escaparGift(QString(par.termino).replace(QStringLiteral("->"), QStringLiteral("→"))) + QStringLiteral(" -> ") + escaparGift(par.definicion)
                    + u'\n';
        s += QStringLiteral("}\n\n");
    }
    // Success means the device took every byte of the UTF-8 text.
    const QByteArray bytes = s.toUtf8();
    return destino.write(bytes) == bytes.size();
}

// Builds warnings in Spanish for the user, question by question. Each question gets one warning
// per term holding "->", then at most one about left-out definitions: singular for one, with the
// count for more. The warnings describe what escribirGift does, so they must change with it.
QStringList avisosDeGift(const QList<PreguntaDeEmparejamiento> &preguntas)
{
    QStringList avisos;
    for (const PreguntaDeEmparejamiento &p : preguntas) {
        for (const Par &par : p.pares)
            if (par.termino.contains(QStringLiteral("->")))
                avisos << QStringLiteral("En «%1», el término «%2» lleva «->», que GIFT usa para separar el término de "
                                         "su definición: se escribió con «→». Moodle XML lo guarda tal cual.")
                                  .arg(p.titulo, par.termino);
        if (p.sobrantes.size() == 1)
            avisos << QStringLiteral("En «%1», una definición que no corresponde a ningún término no se escribió: "
                                     "GIFT no la admite. Moodle XML la guarda.")
                              .arg(p.titulo);
        else if (p.sobrantes.size() > 1)
            avisos << QStringLiteral("En «%1», %2 definiciones que no corresponden a ningún término no se escribieron: "
                                     "GIFT no las admite. Moodle XML las guarda.")
                              .arg(p.titulo)
                              .arg(p.sobrantes.size());
    }
    return avisos;
}

} // namespace tavirindo
