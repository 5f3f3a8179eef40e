// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Conservacion.h"

#include "core/files/Deteccion.h"
#include "core/files/Limites.h"
#include "core/files/Registros.h"
#include "core/files/Separador.h"
#include "core/files/Texto.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace tavirindo {

namespace {

// What the list writer writes and the readers read back; anything else would be lost.
bool esDeUnaLista(QStringView elemento, bool version1)
{
    // Element names of version 2 lists. Any start element outside the set for the file's version
    // is reported as a loss and then skipped.
    static const QSet<QString> v2 {
            QStringLiteral("kvtml"),      QStringLiteral("information"), QStringLiteral("generator"),
            QStringLiteral("title"),      QStringLiteral("date"),        QStringLiteral("identifiers"),
            QStringLiteral("identifier"), QStringLiteral("name"),        QStringLiteral("locale"),
            QStringLiteral("entries"),    QStringLiteral("entry"),       QStringLiteral("translation"),
            QStringLiteral("text"),       QStringLiteral("comment"),
    };
    static const QSet<QString> v1 {QStringLiteral("kvtml"), QStringLiteral("e"), QStringLiteral("o"),
                                   QStringLiteral("t")};
    // The sets are built once, on the first call. The view is copied into a QString only to look
    // it up.
    return (version1 ? v1 : v2).contains(elemento.toString());
}

// Folds many element names into the few phrases shown to the user, so a file full of lesson or
// grade elements still yields one phrase each. Any name not listed falls into the last phrase.
QString nombreDe(QStringView elemento)
{
    if (elemento == u"lessons" || elemento == u"lesson" || elemento == u"container")
        return QStringLiteral("lecciones");
    if (elemento == u"grade" || elemento == u"currentgrade" || elemento == u"count" || elemento == u"errorcount")
        return QStringLiteral("notas de práctica");
    if (elemento == u"image" || elemento == u"sound")
        return QStringLiteral("imágenes o sonidos");
    return QStringLiteral("otros datos de vocabulario");
}

// Walks the XML once and gathers each kind of loss once, in the order it is first met. For
// example, three identifier elements and then a grade element yield «más de dos idiomas, notas de
// práctica».
std::optional<QString> enKvtml(const QByteArray &datos)
{
    QXmlStreamReader xml(datos);
    QStringList perdidos;
    auto anotar = [&perdidos](const QString &que) {
        if (!perdidos.contains(que))
            perdidos << que;
    };
    bool version1 = false;
    int identificadores = 0;
    int traduccionesEnEntrada = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView nombre = xml.name();
            if (nombre == u"kvtml") {
                const QStringView version = xml.attributes().value(QStringLiteral("version")).trimmed();
                // A missing version attribute counts as version 1, while «2.0» picks the version 2
                // names. The choice holds for every element read after the kvtml start.
                version1 = version.isEmpty() || version.startsWith(u'1');
            } else if (nombre == u"identifier") {
                // The third identifier and every later one report the same loss, which anotar
                // keeps only once.
                if (++identificadores > 2)
                    anotar(QStringLiteral("más de dos idiomas"));
            } else if (nombre == u"e") {
                // The count of t elements starts over at each entry, so only a second t inside one
                // e is reported.
                traduccionesEnEntrada = 0;
            } else if (nombre == u"t" && version1 && ++traduccionesEnEntrada > 1) {
                anotar(QStringLiteral("más de dos idiomas"));
            } else if (nombre == u"inactive") {
                // readElementText consumes the element up to its end tag. Only the text true, in
                // any letter case, marks a loss.
                if (xml.readElementText().trimmed().compare(u"true", Qt::CaseInsensitive) == 0)
                    anotar(QStringLiteral("entradas desactivadas"));
                continue;
            } else if (!esDeUnaLista(nombre, version1)) {
                anotar(nombreDe(nombre));
                // Skipping the whole subtree means elements nested inside an unknown one are
                // neither checked nor reported.
                xml.skipCurrentElement();
            }
        }
    }
    // A broken file has nothing more to lose than what the readers could make of it.
    if (perdidos.isEmpty())
        return std::nullopt;
    return perdidos.join(QStringLiteral(", "));
}

std::optional<QString> enTexto(QStringView texto)
{
    LectorDeRegistros lector(texto, elegirSeparador(texto));
    // Stops at the first record that the reader marks as holding text after the second column.
    while (const std::optional<Registro> r = lector.siguiente()) {
        if (r->textoTrasLaSegunda)
            return QStringLiteral("más de dos columnas");
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> loQueSePerderia(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file over the limit is refused by its size alone, before any byte is read.
    if (archivo.size() > limites::kBytesMaximos)
        return QStringLiteral("más datos de los que cabe en una lista");
    const QByteArray datos = archivo.read(limites::kBytesMaximos + 1);
    const QString texto = decodificarTexto(datos);
    // The decoded text only decides the kind of file. KVTML is parsed from the raw bytes, so the
    // XML reader sees the file's own encoding declaration.
    switch (detectarContenido(texto)) {
    case Contenido::Xml:
        return enKvtml(datos);
    case Contenido::Texto:
        return enTexto(texto);
    case Contenido::Binario:
        return QStringLiteral("datos que no son una lista de texto");
    case Contenido::Vacio:
        break;
    }
    return std::nullopt;
}

QString noSeReemplaza(const QString &nombre, const QString &queSePerderia)
{
    // The two-argument arg fills %1 and %2 in a single pass, so a percent sign inside the file
    // name is not replaced again.
    return QStringLiteral("«%1» guarda más que pares de término y definición (%2). Para no perderlo, Tavirindo "
                          "no lo reemplaza: elija otro nombre.")
            .arg(nombre, queSePerderia);
}

} // namespace tavirindo
