// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Encabezado.h"

#include "core/files/Texto.h"

namespace tavirindo {

namespace {

// Written without accents: compared after palabraSinAcentos().
const QStringList &palabrasDeTermino()
{
    static const QStringList palabras = {
            QStringLiteral("termino"),   QStringLiteral("terminos"),  QStringLiteral("palabra"),
            QStringLiteral("palabras"),  QStringLiteral("pregunta"),  QStringLiteral("preguntas"),
            QStringLiteral("concepto"),  QStringLiteral("conceptos"), QStringLiteral("frente"),
            QStringLiteral("anverso"),   QStringLiteral("term"),      QStringLiteral("terms"),
            QStringLiteral("word"),      QStringLiteral("words"),     QStringLiteral("question"),
            QStringLiteral("questions"), QStringLiteral("concept"),   QStringLiteral("concepts"),
            QStringLiteral("front"),
    };
    return palabras;
}

const QStringList &palabrasDeDefinicion()
{
    static const QStringList palabras = {
            QStringLiteral("definicion"),   QStringLiteral("definiciones"), QStringLiteral("significado"),
            QStringLiteral("significados"), QStringLiteral("respuesta"),    QStringLiteral("respuestas"),
            QStringLiteral("traduccion"),   QStringLiteral("traducciones"), QStringLiteral("descripcion"),
            QStringLiteral("reverso"),      QStringLiteral("dorso"),        QStringLiteral("definition"),
            QStringLiteral("definitions"),  QStringLiteral("meaning"),      QStringLiteral("meanings"),
            QStringLiteral("answer"),       QStringLiteral("answers"),      QStringLiteral("translation"),
            QStringLiteral("description"),  QStringLiteral("back"),
    };
    return palabras;
}

} // namespace

bool esEncabezado(const QStringList &campos)
{
    return campos.size() >= 2 && palabrasDeTermino().contains(palabraSinAcentos(campos.at(0)))
            && palabrasDeDefinicion().contains(palabraSinAcentos(campos.at(1)));
}

} // namespace tavirindo
