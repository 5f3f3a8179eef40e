// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Mensajes.h"

#include "core/files/Limites.h"

namespace tavirindo::mensajes {

namespace {

// Every opening message uses this frame, "No se pudo abrir «nombre»: motivo.", so each motivo
// starts in lower case and leaves the final period to it.
QString abrir(const QString &nombre, const QString &motivo)
{
    return QStringLiteral("No se pudo abrir «%1»: %2.").arg(nombre, motivo);
}

} // namespace

QString noExiste(const QString &nombre) { return abrir(nombre, QStringLiteral("el archivo no existe")); }

QString esCarpeta(const QString &nombre) { return abrir(nombre, QStringLiteral("es una carpeta, no un archivo")); }

QString noEsArchivoComun(const QString &nombre) { return abrir(nombre, QStringLiteral("no es un archivo común")); }

QString sinPermiso(const QString &nombre)
{
    return abrir(nombre, QStringLiteral("no hay permiso para leer el archivo"));
}

// The general reason, used when the file cannot be read for a cause none of the other messages
// names.
QString ilegible(const QString &nombre) { return abrir(nombre, QStringLiteral("el archivo no se puede leer")); }

QString vacio(const QString &nombre) { return abrir(nombre, QStringLiteral("el archivo está vacío")); }

QString demasiadoGrande(const QString &nombre)
{
    // The limit is given in whole MB: 5 × 1024 × 1024 bytes divided by 1024 × 1024 gives "más de 5
    // MB".
    return abrir(nombre,
                 QStringLiteral("el archivo ocupa más de %1 MB, el máximo admitido")
                         .arg(limites::kBytesMaximos / (1024 * 1024)));
}

QString noEsCuestionario(const QString &nombre)
{
    return abrir(nombre,
                 QStringLiteral("no es un archivo de cuestionario (se espera una lista de "
                                "texto CSV, TSV o TXT, o un archivo KVTML)"));
}

QString noEsKvtml(const QString &nombre, const QString &raiz)
{
    // raiz is shown quoted where «kvtml» was expected.
    return abrir(nombre,
                 QStringLiteral("no es un archivo de cuestionario (es XML, pero su elemento "
                                "principal es «%1» y no «kvtml»)")
                         .arg(raiz));
}

QString xmlMalFormado(const QString &nombre, qint64 linea, qint64 columna)
{
    return abrir(nombre, QStringLiteral("el XML está mal formado en la línea %1, columna %2").arg(linea).arg(columna));
}

QString xmlIncompleto(const QString &nombre, qint64 linea)
{
    return abrir(nombre, QStringLiteral("el XML se corta antes de terminar, en la línea %1").arg(linea));
}

QString xmlConEntidades(const QString &nombre, qint64 linea)
{
    // Any entity declaration is refused outright, and the message gives only the line where it
    // appears.
    return abrir(nombre, QStringLiteral("declara entidades XML en la línea %1, y no se admiten").arg(linea));
}

QString comillaSinCerrar(const QString &nombre, int linea)
{
    return abrir(nombre, QStringLiteral("la comilla que se abre en la línea %1 no se cierra").arg(linea));
}

QString sinPares(const QString &nombre)
{
    // sinPares covers a file with no pairs; unSoloPar and demasiadosPares cover the two ends of
    // the limits.
    return abrir(nombre, QStringLiteral("no contiene ningún par de término y definición"));
}

QString unSoloPar(const QString &nombre)
{
    // The sentence says "dos" in words, so the build fails if kParesMinimos changes without it.
    static_assert(limites::kParesMinimos == 2, "the sentence says two");
    return abrir(nombre,
                 QStringLiteral("contiene un solo par de término y definición, y hacen falta al "
                                "menos dos"));
}

QString demasiadosPares(const QString &nombre)
{
    // With kParesMaximos 1000 this reads "contiene más pares que el máximo de 1000".
    return abrir(nombre, QStringLiteral("contiene más pares que el máximo de %1").arg(limites::kParesMaximos));
}

QString terminoLargo(const QString &nombre, int linea, int caracteres)
{
    // linea is a line of the file and caracteres the count already measured; the maximum comes
    // from kCaracteresMaximos.
    return abrir(nombre,
                 QStringLiteral("en la línea %1 el término tiene %2 caracteres, y el máximo es %3")
                         .arg(linea)
                         .arg(caracteres)
                         .arg(limites::kCaracteresMaximos));
}

QString definicionLarga(const QString &nombre, int linea, int caracteres)
{
    return abrir(nombre,
                 QStringLiteral("en la línea %1 la definición tiene %2 caracteres, y el máximo es %3")
                         .arg(linea)
                         .arg(caracteres)
                         .arg(limites::kCaracteresMaximos));
}

QString xmlMuyAnidado(const QString &nombre, qint64 linea)
{
    // Reads "más de 64 elementos" from kProfundidadXmlMaxima, with the line where that depth was
    // passed.
    return abrir(nombre,
                 QStringLiteral("el XML pone más de %1 elementos uno dentro de otro en la línea %2, y una lista "
                                "de palabras no los necesita")
                         .arg(limites::kProfundidadXmlMaxima)
                         .arg(linea));
}

QString unaSolaColumna(const QString &nombre)
{
    // The sentence also tells how a row is laid out: term in the first column, definition in the
    // second.
    return abrir(nombre,
                 QStringLiteral("tiene una sola columna; cada fila lleva el término en la primera columna y su "
                                "definición en la segunda"));
}

QString noSePudoGuardar(const QString &nombre, const QString &motivo)
{
    // Saving has its own frame, "No se pudo guardar «nombre»: motivo.", built here rather than
    // through abrir.
    return QStringLiteral("No se pudo guardar «%1»: %2.").arg(nombre, motivo);
}

} // namespace tavirindo::mensajes
