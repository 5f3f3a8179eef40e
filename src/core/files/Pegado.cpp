// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Pegado.h"

#include "core/files/Encabezado.h"
#include "core/files/FilasDelimitadas.h"
#include "core/files/Separador.h"
#include "core/files/Texto.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavirindo {

namespace {

// Whether every record of texto holds exactly two fields with the separator between them.
bool todasDeDos(QStringView texto, QChar separador)
{
    // Every record is read with LectorDeFilas under the same separator. A text that yields no
    // record at all gives false, so it is not split.
    LectorDeFilas lector(texto, separador);
    bool alguna = false;
    while (const std::optional<FilaDelimitada> r = lector.siguiente()) {
        if (r->numeroDeCampos != 2)
            return false;
        alguna = true;
    }
    return alguna;
}

QStringList limpias(const QStringList &campos)
{
    QStringList celdas;
    for (const QString &campo : campos)
        celdas << normalizarTexto(campo);
    return celdas;
}

} // namespace

QList<QStringList> celdasDeTexto(QStringView texto)
{
    // Example: "perro, un animal" over "gato" has no tab, and its second line has one field, so
    // the tab is used and each line stays one cell.
    QChar separador = elegirSeparador(texto);
    // A tab is what a spreadsheet or a table puts between cells; anything else may be
    // a comma inside a sentence. Read with tabs, a text without any is one cell a line.
    if (!texto.contains(u'\t') && !todasDeDos(texto, separador))
        separador = u'\t';
    LectorDeFilas lector(texto, separador);
    QList<QStringList> filas;
    bool primera = true;
    while (const std::optional<FilaDelimitada> r = lector.siguiente()) {
        // Only the first record is tested as a header. primera drops even when that record is not
        // one, so a later line that looks like column names stays.
        const bool encabezado = primera && esEncabezado(r->campos);
        primera = false;
        if (encabezado)
            continue;
        filas << limpias(r->campos);
    }
    return filas;
}

QByteArray datosDeCeldas(const QList<QStringList> &filas)
{
    QJsonArray todas;
    for (const QStringList &celdas : filas)
        todas.append(QJsonArray::fromStringList(celdas));
    return QJsonDocument(todas).toJson(QJsonDocument::Compact);
}

// All or nothing: bad JSON, a top value that is not an array, a row that is not an array or a cell
// that is not a string rejects the whole data.
std::optional<QList<QStringList>> celdasDeDatos(const QByteArray &datos)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(datos, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<QStringList> filas;
    for (const QJsonValue &fila : doc.array()) {
        if (!fila.isArray())
            return std::nullopt;
        QStringList campos;
        for (const QJsonValue &celda : fila.toArray()) {
            if (!celda.isString())
                return std::nullopt;
            campos << celda.toString();
        }
        filas << limpias(campos);
    }
    return filas;
}

// Example: the cell "hola", with its quotes, becomes """hola""", while di "hola" stays bare
// because it does not start with a quote. Every row ends with \n, the last one too, and no rows
// give an empty text.
QString textoDeCeldas(const QList<QStringList> &filas)
{
    QString texto;
    for (const QStringList &celdas : filas) {
        QStringList campos;
        for (const QString &celda : celdas) {
            const bool entreComillas
                    = celda.contains(u'\t') || celda.contains(u'\n') || celda.contains(u'\r') || celda.startsWith(u'"');
            campos << (entreComillas ? u'"' + QString(celda).replace(u'"', QStringLiteral("\"\"")) + u'"' : celda);
        }
        texto += campos.join(u'\t') + u'\n';
    }
    return texto;
}

} // namespace tavirindo
