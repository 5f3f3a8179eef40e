// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints every quiz's content record as JSON, for reviewers who compare the
// program's content with its sources: texts, keys, box rectangles (twips) and fonts.

#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"
#include "ui/base/Nombres.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

using namespace tavirindo;

namespace {

// A rectangle in twips becomes [left, top, width, height].
QJsonArray rect(const RectTwips &r) { return {r.left, r.top, r.width, r.height}; }

// An undefined font yields JSON null; a defined one gives its UTF-8 family, its size in points and
// whether it is bold.
QJsonValue fuente(const Fuente &f)
{
    if (!f.definida())
        return QJsonValue::Null; // the window's standard font
    return QJsonObject {{QStringLiteral("family"), QString::fromUtf8(f.familia)},
                        {QStringLiteral("points"), f.puntos},
                        {QStringLiteral("bold"), f.negrita}};
}

} // namespace

int main()
{
    QJsonArray cuestionarios;
    for (const Cuestionario &q : catalogo::todos()) {
        const ContenidoCuestionario &c = contenido(q.k);
        // disponer lays out the boxes; d.terminos and d.definiciones are indexed by row, like
        // c.filas.
        const Disposicion d = disponer(c);
        QJsonArray filas;
        for (int i = 0; i < c.filas.size(); ++i) {
            const Fila &f = c.filas[i];
            QJsonArray acepta;
            // Row numbers are 1-based: with four rows and acceptance holding for rows 2 and 4,
            // "accepts" is [2, 4].
            for (int r = 1; r <= c.filas.size(); ++r)
                if (f.acepta.acepta(r))
                    acepta.append(r);
            // fuenteTermino and fuenteDefinicion also take the 1-based row, hence i + 1.
            filas.append(QJsonObject {
                    {QStringLiteral("term"), QString::fromUtf8(f.termino)},
                    {QStringLiteral("definition"), QString::fromUtf8(f.definicion)},
                    {QStringLiteral("accepts"), acepta},
                    {QStringLiteral("term_rect"), rect(d.terminos[i])},
                    {QStringLiteral("definition_rect"), rect(d.definiciones[i])},
                    {QStringLiteral("term_font"), fuente(fuenteTermino(c, i + 1))},
                    {QStringLiteral("definition_font"), fuente(fuenteDefinicion(c, i + 1))},
            });
        }
        cuestionarios.append(QJsonObject {
                {QStringLiteral("k"), q.k},
                {QStringLiteral("category"), QString::fromUtf8(q.cat().palabra)},
                {QStringLiteral("number"), q.numero},
                {QStringLiteral("caption"), q.textoTitulo()},
                {QStringLiteral("window"), nombres::ventana(q)},
                {QStringLiteral("window_font"), fuente(c.fuenteVentana)},
                {QStringLiteral("rows"), filas},
        });
    }
    // The indented JSON array goes to standard output as raw bytes, so the texts reach it in UTF-8
    // whatever the locale.
    const QByteArray json = QJsonDocument(cuestionarios).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
