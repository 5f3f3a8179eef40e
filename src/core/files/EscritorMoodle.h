// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The matching questions of a list for Moodle's question bank, in its two import
// formats. Moodle XML: UTF-8, a category named after the list, then one matching question
// per board with its answers shuffled; texts are plain text. GIFT: the same questions as
// text, with the format's special characters escaped.

#include "core/files/Emparejamiento.h"

class QIODevice;

namespace tavirindo {

// The instruction each question shows above its terms.
inline const QString kEnunciadoDeEmparejamiento = QStringLiteral("Una cada término con su definición.");

// A category path of Moodle's: "/" separates levels, so a slash in the name is doubled.
QString categoriaDeMoodle(const QString &lista);

// False when the device refused the bytes.
bool escribirMoodleXml(QIODevice &destino, const QString &lista, const QList<PreguntaDeEmparejamiento> &preguntas);

// A text as GIFT reads it back: \ ~ = # { } : escaped with a backslash, a line break as \n.
QString escaparGift(const QString &texto);
// GIFT splits a pair at its first "->" and has no extra wrong answers: a term holding
// "->" is written with "→" in its place, and the decoys are left out.
bool escribirGift(QIODevice &destino, const QString &lista, const QList<PreguntaDeEmparejamiento> &preguntas);
// What of the questions GIFT cannot hold as they are, in plain words.
QStringList avisosDeGift(const QList<PreguntaDeEmparejamiento> &preguntas);

} // namespace tavirindo
