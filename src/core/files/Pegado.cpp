// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Pegado.h"

#include "core/files/Encabezado.h"
#include "core/files/Registros.h"
#include "core/files/Separador.h"
#include "core/files/Texto.h"

namespace tavirindo {

QList<QStringList> celdasDeTexto(QStringView texto)
{
    LectorDeRegistros lector(texto, elegirSeparador(texto));
    QList<QStringList> filas;
    bool primera = true;
    while (const std::optional<Registro> r = lector.siguiente()) {
        const bool encabezado = primera && esEncabezado(r->campos);
        primera = false;
        if (encabezado)
            continue;
        QStringList celdas;
        for (const QString &campo : r->campos)
            celdas << normalizarTexto(campo);
        filas << celdas;
    }
    return filas;
}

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
