// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Perdidas.h"

#include "core/files/Lectura.h"

#include <QFileInfo>

namespace tavirindo {

namespace {

// An n of 1 takes the singular phrase as it is; any other n fills the %1 of the plural one.
QString cuantas(int n, const char *una, const char *varias)
{
    return n == 1 ? QString::fromUtf8(una) : QString::fromUtf8(varias).arg(n);
}

// The kinds counted as a whole (description, lessons, grades, further languages, other data) read
// the same whatever n is.
QString palabras(Omision que, int n)
{
    switch (que) {
    case Omision::FilaDeUnCampo:
        return cuantas(n, "1 línea con un solo dato (una nota o un encabezado)",
                       "%1 líneas con un solo dato (notas o encabezados)");
    case Omision::ColumnaDeMas:
        return cuantas(n, "una tercera columna en 1 fila", "una tercera columna en %1 filas");
    case Omision::EntradaInactiva:
        return cuantas(n, "1 entrada desactivada", "%1 entradas desactivadas");
    case Omision::Comentario:
        return cuantas(n, "el comentario de 1 entrada", "los comentarios de %1 entradas");
    case Omision::Descripcion:
        return QStringLiteral("los datos del archivo (autor, descripción u otros)");
    case Omision::Lecciones:
        return QStringLiteral("la división en lecciones");
    case Omision::Notas:
        return QStringLiteral("las notas de práctica");
    case Omision::Imagenes:
        return cuantas(n, "1 imagen", "%1 imágenes");
    case Omision::Sonidos:
        return cuantas(n, "1 sonido", "%1 sonidos");
    case Omision::OtroIdioma:
        return QStringLiteral("los idiomas después del segundo");
    case Omision::OtroDato:
        return QStringLiteral("otros datos de vocabulario (tipos de palabra, ejemplos u otros)");
    }
    // Reached only for a value outside the enumerators, which gives an empty phrase.
    return {};
}

} // namespace

// QMap keeps its keys sorted, so the phrases come in the order the Omision enumerators are
// declared. Kinds with a count of zero or less are skipped.
QString describirOmisiones(const QMap<Omision, int> &omitido)
{
    QStringList partes;
    for (auto i = omitido.cbegin(); i != omitido.cend(); ++i) {
        if (i.value() > 0)
            partes << palabras(i.key(), i.value());
    }
    return partes.join(QStringLiteral(", "));
}

std::optional<QString> loQueSePerderia(const QString &ruta)
{
    const QFileInfo info(ruta);
    // A missing path or a folder has nothing to lose.
    if (!info.exists() || info.isDir())
        return std::nullopt;
    // Read as the list would be read, the limits aside: what the readers leave out is lost.
    const ResultadoDeLectura leido = leerLista(ruta, false);
    // Only a file with no text in it is reported as lost whole. Any other read error is a broken
    // list and lets the save go ahead.
    if (const auto *error = std::get_if<ErrorDeLectura>(&leido)) {
        if (error->sinTexto)
            return QStringLiteral("datos que no son una lista de texto");
        return std::nullopt;
    }
    // Half-written rows sit in incompletas, not in omitido, so they never make the save refuse.
    const QString perdido = describirOmisiones(std::get<ListaDePares>(leido).omitido);
    if (perdido.isEmpty())
        return std::nullopt;
    return perdido;
}

QString noSeReemplaza(const QString &nombre, const QString &queSePerderia)
{
    return QStringLiteral("«%1» guarda más que pares de término y definición, y al guardar la lista encima se "
                          "perdería: %2. Para no perderlo, Tavirindo no lo reemplaza: elija otro nombre.")
            .arg(nombre, queSePerderia);
}

} // namespace tavirindo
