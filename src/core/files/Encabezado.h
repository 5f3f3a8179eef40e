// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the first line of a delimited list names its columns instead of being a pair.

#include <QStringList>

namespace tavirindo {

// The rule: the first line is a header when its first field is one of the words for
// "term" (término, palabra, pregunta, concepto, term, word, question, front...) and
// its second one of the words for "definition" (definición, significado, respuesta,
// traducción, definition, meaning, answer, back...), compared without case, accents
// or punctuation, singular or plural. A language's name, in Spanish or in English,
// stands for either column ("Inglés;Español", "English;Spanish"). A line with one
// such word only ("question;pregunta") is a pair.
//
// A line of two language names is a header only when the line under it is not two
// language names too: "Inglés;English" followed by "Francés;French" is a list of
// language names. siguiente: the fields of the next line (empty at the end).
bool esEncabezado(const QStringList &campos);
bool esEncabezado(const QStringList &campos, const QStringList &siguiente);

// The locale of a language named in Spanish or in English ("Inglés" -> "en"), for the
// columns of a list whose header names them; empty for any other word.
QString localeDeIdioma(const QString &nombre);

// Whether both fields name a language, in Spanish or in English.
bool sonIdiomas(const QStringList &campos);

} // namespace tavirindo
