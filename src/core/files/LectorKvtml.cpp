// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/LectorKvtml.h"

#include "core/files/Limites.h"
#include "core/files/Mensajes.h"
#include "core/files/Texto.h"

#include <QRegularExpression>
#include <QSet>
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
    QString comentarioTraducido; // translation 1, <comment>
    QString id; // the entry's id, which lessons name
    int lineaTermino = 0;
    int lineaComentario = 0;
    int lineaTraduccion = 0;
    bool inactiva = false;
    bool otroIdioma = false; // a translation past the first two holds text
};

// XML must start with its declaration, but a file that starts with blank lines is
// still meant as XML: they are cut off, and counted back into every line number.
struct SinBlancosIniciales
{
    QStringView texto;
    int lineas = 0;
};

SinBlancosIniciales quitarBlancosIniciales(QStringView texto)
{
    qsizetype i = texto.startsWith(QChar(0xFEFF)) ? 1 : 0;
    int lineas = 0;
    for (; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\n' || (c == u'\r' && (i + 1 == texto.size() || texto.at(i + 1) != u'\n')))
            ++lineas;
        else if (c != u' ' && c != u'\t' && c != u'\r')
            break;
    }
    return {texto.mid(i), lineas};
}

// The encoding the XML declaration names, or an empty string when it names none.
QString codificacionDeclarada(QStringView texto)
{
    static const QRegularExpression declaracion(QStringLiteral(R"(^<\?xml[^>]*?\bencoding\s*=\s*["']([^"']*)["'])"));
    return declaracion.match(texto.left(200).toString()).captured(1).trimmed();
}

// The text was decoded once, by the rules every list follows (UTF-16 by its BOM, else
// UTF-8 with stray bytes as Windows-1252). The XML is read from that text unless its
// declaration names some other encoding, which the XML reader then applies to the bytes.
bool leerDesdeElTexto(QStringView texto)
{
    const QString codificacion = codificacionDeclarada(texto);
    return codificacion.isEmpty() || codificacion.startsWith(u"UTF", Qt::CaseInsensitive);
}

class LectorKvtml
{
public:
    LectorKvtml(const QByteArray &datos, QStringView texto, const QString &nombre)
        : sinBlancos_(quitarBlancosIniciales(texto)), nombre_(nombre)
    {
        if (leerDesdeElTexto(sinBlancos_.texto)) {
            xml_.addData(sinBlancos_.texto.toString());
        } else {
            // Counted in bytes this time: blank lines are one byte a character.
            qsizetype i = 0;
            while (i < datos.size()
                   && (datos.at(i) == ' ' || datos.at(i) == '\t' || datos.at(i) == '\r' || datos.at(i) == '\n'))
                ++i;
            xml_.addData(datos.mid(i));
        }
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
        if (lineaMuyAnidada_ != 0)
            return ErrorDeLectura {mensajes::xmlMuyAnidado(nombre_, lineaMuyAnidada_)};

        // What follows the root must be well formed too.
        while (!xml_.atEnd())
            xml_.readNext();
        if (xml_.hasError())
            return errorXml();

        if (lista.titulo.isEmpty())
            lista.titulo = tituloDeArchivo(nombre_);
        lista.omitido = omitido_;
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

    // The next child element of the current one, as readNextStartElement(), unless the
    // reading stopped: a file nested too deeply stops it at once.
    bool siguienteHijo() { return lineaMuyAnidada_ == 0 && xml_.readNextStartElement(); }

    // Steps over the current element and everything inside it, counting the depth
    // rather than recursing: a file that nests deeper than any word list is refused.
    void saltar() { recorrer(nullptr); }

    // The same for an element the list has no place for: noted as left out when it held
    // anything (an empty one loses nothing).
    void omitir(Omision que)
    {
        QString dentro;
        const bool conHijos = recorrer(&dentro);
        if (conHijos || !dentro.trimmed().isEmpty())
            ++omitido_[que];
    }

    // What an element the list has no place for is, by its name.
    static Omision clase(QStringView elemento)
    {
        if (elemento == u"lessons" || elemento == u"lesson" || elemento == u"container")
            return Omision::Lecciones;
        if (elemento == u"grade" || elemento == u"currentgrade" || elemento == u"count" || elemento == u"errorcount")
            return Omision::Notas;
        if (elemento == u"image")
            return Omision::Imagenes;
        if (elemento == u"sound")
            return Omision::Sonidos;
        if (elemento == u"comment")
            return Omision::Comentario;
        return Omision::OtroDato;
    }

    // The text of the current element, with the text of any elements inside it (a word
    // list may mark up a word), read in a loop with the same depth limit.
    QString texto()
    {
        QString texto;
        recorrer(&texto);
        return normalizarTexto(texto);
    }

    // True when the element held elements of its own.
    bool recorrer(QString *texto)
    {
        int profundidad = 1;
        bool conHijos = false;
        while (profundidad > 0 && !xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::StartElement:
                conHijos = true;
                if (++profundidad > limites::kProfundidadXmlMaxima) {
                    lineaMuyAnidada_ = linea();
                    return conHijos;
                }
                break;
            case QXmlStreamReader::EndElement:
                --profundidad;
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                if (texto)
                    texto->append(xml_.text());
                break;
            default:
                break;
            }
        }
        return conHijos;
    }

    struct Leccion
    {
        QString nombre;
        QSet<QString> entradas;
        bool otrosDatos = false;
    };

    // Inside <kvtml version="2.0">. Only <entries> holds entries: the lessons and word
    // types name entries by id, and are not entries themselves.
    ListaDePares leerVersion2()
    {
        ListaDePares lista;
        QList<Idioma> idiomas;
        QList<Entrada> entradas;
        QList<Leccion> lecciones;
        bool leccionesAnidadas = false;
        while (siguienteHijo()) {
            if (xml_.name() == u"information")
                leerInformacion(lista);
            else if (xml_.name() == u"identifiers")
                idiomas += leerIdiomas();
            else if (xml_.name() == u"entries")
                entradas += leerEntradas();
            else if (xml_.name() == u"lessons")
                lecciones += leerLecciones(leccionesAnidadas);
            else
                omitir(clase(xml_.name()));
        }
        if (idiomas.size() > 2)
            ++omitido_[Omision::OtroIdioma];
        if (idiomas.size() == 2)
            lista.idiomas = idiomas;
        const QStringList ids = repartir(entradas, idiomas.size() >= 2, lista);
        // One lesson that holds every entry (what the vocabulary programs save for a
        // plain list) is kept; any other division into lessons is not.
        if (lecciones.size() == 1 && !leccionesAnidadas
            && lecciones.constFirst().entradas == QSet(ids.cbegin(), ids.cend()) && !lecciones.constFirst().otrosDatos)
            lista.leccion = lecciones.constFirst().nombre.isEmpty() ? QStringLiteral("Lección")
                                                                    : lecciones.constFirst().nombre;
        else if (!lecciones.isEmpty())
            ++omitido_[Omision::Lecciones];
        return lista;
    }

    void leerInformacion(ListaDePares &lista)
    {
        while (siguienteHijo()) {
            if (xml_.name() == u"title")
                lista.titulo = texto().simplified();
            else if (xml_.name() == u"generator" || xml_.name() == u"date")
                saltar(); // written again on saving
            else
                omitir(Omision::Descripcion);
        }
    }

    QList<Idioma> leerIdiomas()
    {
        QList<Idioma> idiomas;
        while (siguienteHijo()) {
            if (xml_.name() != u"identifier") {
                omitir(Omision::OtroDato);
                continue;
            }
            Idioma idioma;
            while (siguienteHijo()) {
                if (xml_.name() == u"name")
                    idioma.nombre = texto().simplified();
                else if (xml_.name() == u"locale")
                    idioma.locale = texto().simplified();
                else
                    omitir(Omision::OtroDato);
            }
            idiomas << idioma;
        }
        return idiomas;
    }

    QList<Entrada> leerEntradas()
    {
        QList<Entrada> entradas;
        while (siguienteHijo()) {
            if (xml_.name() == u"entry")
                entradas.append(leerEntrada());
            else
                omitir(Omision::OtroDato);
        }
        return entradas;
    }

    QList<Leccion> leerLecciones(bool &anidadas)
    {
        QList<Leccion> lecciones;
        while (siguienteHijo()) {
            if (xml_.name() == u"container")
                lecciones << leerLeccion(anidadas);
            else
                omitir(Omision::Lecciones);
        }
        return lecciones;
    }

    // The entries into the list's pairs and half-written rows; what is left out is noted.
    // Gives every entry's id, in order.
    QStringList repartir(const QList<Entrada> &entradas, bool dosIdiomas, ListaDePares &lista)
    {
        // With two languages the definition is the second one; a one-language list
        // keeps it in the comment.
        const auto definicion
                = [&](const Entrada &e) -> const QString & { return dosIdiomas ? e.traduccion : e.comentario; };
        const auto completa = [&](const Entrada &e) { return !e.termino.isEmpty() && !definicion(e).isEmpty(); };
        // Entries marked inactive are left out, as the vocabulary programs do, unless
        // every entry is: then the list was saved that way and is played whole.
        const bool todasInactivas = std::none_of(entradas.cbegin(), entradas.cend(),
                                                 [&](const Entrada &e) { return completa(e) && !e.inactiva; });
        QStringList ids;
        for (const Entrada &e : entradas) {
            ids << e.id;
            const bool vacia = e.termino.isEmpty() && definicion(e).isEmpty();
            if (e.otroIdioma || (!dosIdiomas && !e.traduccion.isEmpty()))
                ++omitido_[Omision::OtroIdioma];
            if (dosIdiomas && !(e.comentario.isEmpty() && e.comentarioTraducido.isEmpty()))
                ++omitido_[Omision::Comentario];
            const Par par {e.termino, definicion(e), e.lineaTermino,
                           dosIdiomas ? e.lineaTraduccion : e.lineaComentario};
            if (e.inactiva && !todasInactivas) {
                if (!vacia)
                    ++omitido_[Omision::EntradaInactiva];
            } else if (completa(e)) {
                lista.pares.append(par);
            } else if (!vacia) {
                // Half written: the editor shows it as a row, to be finished.
                lista.incompletas.append(par);
            }
        }
        return ids;
    }

    // A <container> of <lessons>: its name and the entries it names.
    Leccion leerLeccion(bool &anidadas)
    {
        Leccion leccion;
        while (siguienteHijo()) {
            if (xml_.name() == u"name") {
                leccion.nombre = texto().simplified();
            } else if (xml_.name() == u"entry") {
                leccion.entradas.insert(xml_.attributes().value(QStringLiteral("id")).trimmed().toString());
                saltar();
            } else if (xml_.name() == u"inpractice") {
                saltar(); // whether the program practises it: every list is practised here
            } else {
                anidadas = anidadas || xml_.name() == u"container";
                leccion.otrosDatos = true;
                saltar();
            }
        }
        return leccion;
    }

    Entrada leerEntrada()
    {
        Entrada entrada;
        entrada.id = xml_.attributes().value(QStringLiteral("id")).trimmed().toString();
        while (siguienteHijo()) {
            if (xml_.name() == u"inactive")
                entrada.inactiva = texto().compare(u"true", Qt::CaseInsensitive) == 0;
            else if (xml_.name() == u"translation")
                leerTraduccion(entrada);
            else
                omitir(clase(xml_.name()));
        }
        return entrada;
    }

    void leerTraduccion(Entrada &entrada)
    {
        const QString id = xml_.attributes().value(QStringLiteral("id")).trimmed().toString();
        while (siguienteHijo()) {
            const bool esTexto = xml_.name() == u"text";
            if (!esTexto && xml_.name() != u"comment") {
                omitir(clase(xml_.name()));
                continue;
            }
            const int lineaDelTexto = linea();
            const QString leido = texto();
            if (id == u"0" && esTexto) {
                entrada.termino = leido;
                entrada.lineaTermino = lineaDelTexto;
            } else if (id == u"0") {
                entrada.comentario = leido;
                entrada.lineaComentario = lineaDelTexto;
            } else if (id == u"1" && esTexto) {
                entrada.traduccion = leido;
                entrada.lineaTraduccion = lineaDelTexto;
            } else if (id == u"1") {
                entrada.comentarioTraducido = leido;
            } else if (!leido.isEmpty()) {
                entrada.otroIdioma = true;
            }
        }
    }

    // Inside <kvtml> of version 1.x: <e><o>term</o><t>definition</t></e>; the first
    // <t> when there are several.
    ListaDePares leerVersion1()
    {
        ListaDePares lista;
        lista.titulo = xml_.attributes().value(QStringLiteral("title")).toString().simplified();
        while (siguienteHijo()) {
            if (xml_.name() != u"e") {
                omitir(clase(xml_.name()));
                continue;
            }
            Par par;
            bool hayTermino = false;
            bool hayDefinicion = false;
            while (siguienteHijo()) {
                if (xml_.name() == u"o" && !hayTermino) {
                    par.linea = linea();
                    par.termino = texto();
                    hayTermino = true;
                } else if (xml_.name() == u"t" && !hayDefinicion) {
                    par.lineaDefinicion = linea();
                    par.definicion = texto();
                    hayDefinicion = true;
                } else if (xml_.name() == u"t" || xml_.name() == u"o") {
                    omitir(Omision::OtroIdioma);
                } else {
                    omitir(clase(xml_.name()));
                }
            }
            if (!par.termino.isEmpty() && !par.definicion.isEmpty())
                lista.pares.append(par);
            else if (!par.termino.isEmpty() || !par.definicion.isEmpty())
                lista.incompletas.append(par);
        }
        return lista;
    }

    const SinBlancosIniciales sinBlancos_;
    const QString nombre_;
    QXmlStreamReader xml_;
    int lineaMuyAnidada_ = 0; // where the file nests too deeply, or 0
    QMap<Omision, int> omitido_;
};

} // namespace

ResultadoDeLectura leerKvtml(const QByteArray &datos, QStringView texto, const QString &nombre)
{
    return LectorKvtml(datos, texto, nombre).leer();
}

} // namespace tavirindo
