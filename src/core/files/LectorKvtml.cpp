// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/LectorKvtml.h"

#include "core/files/Mensajes.h"
#include "core/files/Texto.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <limits>

namespace tavirindo {

namespace {

// One <entry> of version 2.0, kept whole until the number of identifiers is known
// (it decides where the definition is).
struct Entrada
{
    QString termino; // translation 0, <text>
    QString comentario; // translation 0, <comment>
    QString traduccion; // translation 1, <text>
    bool inactiva = false;
    int linea = 0;
};

// XML must start with its declaration, but a file that starts with blank lines is
// still meant as XML: they are cut off, and counted back into every line number.
struct SinBlancosIniciales
{
    QByteArray datos;
    int lineas = 0;
};

SinBlancosIniciales quitarBlancosIniciales(const QByteArray &datos)
{
    qsizetype i = datos.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype inicio = i;
    int lineas = 0;
    for (; i < datos.size(); ++i) {
        const char c = datos.at(i);
        if (c == '\n' || (c == '\r' && (i + 1 == datos.size() || datos.at(i + 1) != '\n')))
            ++lineas;
        else if (c != ' ' && c != '\t' && c != '\r')
            break;
    }
    if (i == inicio)
        return {datos, 0};
    return {datos.mid(i), lineas};
}

// True when the XML declaration names UTF-8 or no encoding at all.
bool declaraUtf8(const QByteArray &datos)
{
    static const QRegularExpression declaracion(QStringLiteral(R"(^<\?xml[^>]*?\bencoding\s*=\s*["']([^"']*)["'])"));
    const QRegularExpressionMatch m = declaracion.match(QString::fromLatin1(datos.left(200)));
    if (!m.hasMatch())
        return true;
    const QString codificacion = m.captured(1).trimmed();
    return codificacion.compare(u"UTF-8", Qt::CaseInsensitive) == 0
            || codificacion.compare(u"UTF8", Qt::CaseInsensitive) == 0;
}

class LectorKvtml
{
public:
    LectorKvtml(const QByteArray &datos, const QString &nombre)
        : sinBlancos_(quitarBlancosIniciales(datos)), nombre_(nombre)
    {
        // A file that says (or lets it be assumed) it is UTF-8 but is not was saved by
        // an editor in the Windows code page: it is read as such, like a CSV file.
        if (detectarCodificacion(sinBlancos_.datos) == Codificacion::Windows1252 && declaraUtf8(sinBlancos_.datos))
            xml_.addData(desdeWindows1252(sinBlancos_.datos));
        else
            xml_.addData(sinBlancos_.datos);
    }

    ResultadoDeLectura leer()
    {
        // QXmlStreamReader fetches nothing from outside and leaves external entities
        // unresolved, but it does expand entities declared inside the file (which can
        // grow without end). A word list has no use for them: a file that declares
        // any is refused before its first element is read.
        while (!xml_.atEnd() && !xml_.isStartElement()) {
            xml_.readNext();
            if (xml_.isDTD() && !xml_.entityDeclarations().isEmpty())
                return ErrorDeLectura {mensajes::xmlConEntidades(nombre_, linea())};
        }
        if (xml_.hasError())
            return errorXml();
        if (!xml_.isStartElement())
            return ErrorDeLectura {mensajes::sinPares(nombre_)};
        if (xml_.name() != u"kvtml")
            return ErrorDeLectura {mensajes::noEsKvtml(nombre_, xml_.name().toString())};

        const QString version = xml_.attributes().value(QStringLiteral("version")).trimmed().toString();
        const bool antigua = version.isEmpty() || version.startsWith(u'1');
        ListaDePares lista = antigua ? leerVersion1() : leerVersion2();

        // What follows the root must be well formed too.
        while (!xml_.atEnd())
            xml_.readNext();
        if (xml_.hasError())
            return errorXml();

        if (lista.titulo.isEmpty())
            lista.titulo = tituloDeArchivo(nombre_);
        return lista;
    }

private:
    int linea() const
    {
        return int(qMin<qint64>(xml_.lineNumber() + sinBlancos_.lineas, std::numeric_limits<int>::max()));
    }

    ErrorDeLectura errorXml() const
    {
        if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return {mensajes::xmlIncompleto(nombre_, linea())};
        return {mensajes::xmlMalFormado(nombre_, linea(), xml_.columnNumber())};
    }

    QString texto() { return normalizarTexto(xml_.readElementText(QXmlStreamReader::IncludeChildElements)); }

    // Inside <kvtml version="2.0">. Only <entries> holds entries: the lessons and word
    // types name entries by id, and are not entries themselves.
    ListaDePares leerVersion2()
    {
        ListaDePares lista;
        int identificadores = 0;
        QList<Entrada> entradas;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"information") {
                while (xml_.readNextStartElement()) {
                    if (xml_.name() == u"title")
                        lista.titulo = texto().simplified();
                    else
                        xml_.skipCurrentElement();
                }
            } else if (xml_.name() == u"identifiers") {
                while (xml_.readNextStartElement()) {
                    if (xml_.name() == u"identifier")
                        ++identificadores;
                    xml_.skipCurrentElement();
                }
            } else if (xml_.name() == u"entries") {
                while (xml_.readNextStartElement()) {
                    if (xml_.name() == u"entry")
                        entradas.append(leerEntrada());
                    else
                        xml_.skipCurrentElement();
                }
            } else {
                xml_.skipCurrentElement();
            }
        }
        // With two languages the definition is the second one; a one-language list
        // keeps it in the comment.
        for (const Entrada &e : std::as_const(entradas)) {
            const QString &definicion = identificadores >= 2 ? e.traduccion : e.comentario;
            if (!e.inactiva && !e.termino.isEmpty() && !definicion.isEmpty())
                lista.pares.append(Par {e.termino, definicion, e.linea});
        }
        return lista;
    }

    Entrada leerEntrada()
    {
        Entrada entrada;
        entrada.linea = linea();
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"inactive")
                entrada.inactiva = xml_.readElementText().trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
            else if (xml_.name() == u"translation")
                leerTraduccion(entrada);
            else
                xml_.skipCurrentElement();
        }
        return entrada;
    }

    void leerTraduccion(Entrada &entrada)
    {
        const QString id = xml_.attributes().value(QStringLiteral("id")).trimmed().toString();
        QString textoPrincipal;
        QString comentario;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"text")
                textoPrincipal = texto();
            else if (xml_.name() == u"comment")
                comentario = texto();
            else
                xml_.skipCurrentElement();
        }
        if (id == u"0") {
            entrada.termino = textoPrincipal;
            entrada.comentario = comentario;
        } else if (id == u"1") {
            entrada.traduccion = textoPrincipal;
        }
    }

    // Inside <kvtml> of version 1.x: <e><o>term</o><t>definition</t></e>; the first
    // <t> when there are several.
    ListaDePares leerVersion1()
    {
        ListaDePares lista;
        lista.titulo = xml_.attributes().value(QStringLiteral("title")).toString().simplified();
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"e") {
                xml_.skipCurrentElement();
                continue;
            }
            Par par;
            par.linea = linea();
            bool hayTermino = false;
            bool hayDefinicion = false;
            while (xml_.readNextStartElement()) {
                if (xml_.name() == u"o" && !hayTermino) {
                    par.termino = texto();
                    hayTermino = true;
                } else if (xml_.name() == u"t" && !hayDefinicion) {
                    par.definicion = texto();
                    hayDefinicion = true;
                } else {
                    xml_.skipCurrentElement();
                }
            }
            if (!par.termino.isEmpty() && !par.definicion.isEmpty())
                lista.pares.append(par);
        }
        return lista;
    }

    const SinBlancosIniciales sinBlancos_;
    const QString nombre_;
    QXmlStreamReader xml_;
};

} // namespace

ResultadoDeLectura leerKvtml(const QByteArray &datos, const QString &nombre)
{
    return LectorKvtml(datos, nombre).leer();
}

} // namespace tavirindo
