// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a teacher's word list holds once read: pairs of a term and its definition.

#include <QList>
#include <QMap>
#include <QString>

#include <variant>

namespace tavirindo {

struct Par
{
    QString termino;
    QString definicion;
    int linea = 0; // 1-based line of the term in the source file, for messages; 0 when made in memory
    int lineaDefinicion = 0; // the definition's line where it stands apart, else 0
};

// The line says where a pair came from, not what it is: two files with the same
// pairs on other lines hold the same list.
inline bool operator==(const Par &a, const Par &b) { return a.termino == b.termino && a.definicion == b.definicion; }

// A column of a two-language file, as the file named it ("Inglés", "en").
struct Idioma
{
    QString nombre;
    QString locale;
};

// What a reader left out of a file, by kind, each with how many: saving a list over
// that file would lose it.
enum class Omision {
    FilaDeUnCampo, // a line with one field only: a note, a heading
    ColumnaDeMas, // a field after the second
    EntradaInactiva,
    Comentario, // a comment the list does not use as a definition
    Descripcion, // the file's description, author or other facts about it
    Lecciones,
    Notas, // practice grades
    Imagenes,
    Sonidos,
    OtroIdioma, // a third language or more
    OtroDato, // word types, examples, anything else a vocabulary program keeps
};

struct ListaDePares
{
    QString titulo;
    QList<Par> pares;
    // Beside the pairs: the half-written rows (one side empty), with their lines; what
    // was left out; the file's two columns when it named them; the one lesson that held
    // every entry (a file of the desktop's vocabulary programs has one at least).
    QList<Par> incompletas = {};
    QMap<Omision, int> omitido = {};
    QList<Idioma> idiomas = {};
    QString leccion = {};
};

struct ErrorDeLectura
{
    QString mensaje; // a complete Spanish sentence that names the file
    // The file is no text a list could come from (binary, or larger than any list):
    // saving a list over it would lose all of it.
    bool sinTexto = false;
};

using ResultadoDeLectura = std::variant<ListaDePares, ErrorDeLectura>;

} // namespace tavirindo
