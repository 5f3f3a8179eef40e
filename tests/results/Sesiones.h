// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Session files made by hand, in the layout the writer uses, for folders of any shape.

#include "core/results/Formato.h"

#include <QDateTime>
#include <QFile>

namespace tavirindo::prueba {

struct Linea
{
    QString fecha; // "2026-12-12T10:00:00-03:00"
    QString alumno;
    QString titulo = QStringLiteral("Célula y sus partes");
    QString huella = QStringLiteral("00aa");
    int pares = 9;
    QStringList terminos;
    QList<QStringList> aceptan;
    QString definicion;
    QString resultado = QStringLiteral("correcta");
};

// One answer of a teacher's list: term ticked alone, accepted by its own definition.
inline Linea respuesta(const QString &fecha, const QString &alumno, const QString &termino, bool bien)
{
    Linea l;
    l.fecha = fecha;
    l.alumno = alumno;
    l.terminos = {termino};
    l.aceptan = {{u"def. " + termino}};
    l.definicion = bien ? u"def. " + termino : QStringLiteral("otra");
    l.resultado = bien ? QStringLiteral("correcta") : QStringLiteral("incorrecta");
    return l;
}

inline QByteArray sesion(const QList<Linea> &lineas)
{
    QByteArray s = resultados::comienzo();
    for (const Linea &l : lineas)
        s += resultados::linea({l.fecha, QStringLiteral("s"), l.alumno, QStringLiteral("pc1"),
                                QStringLiteral("respuesta"), QStringLiteral("Lista"), QString(), l.titulo, l.huella,
                                resultados::campoDeTerminos(l.terminos),
                                resultados::campoDeEsperadas(l.aceptan, l.pares), l.definicion, l.resultado,
                                QStringLiteral("0"), QStringLiteral("0")});
    return s;
}

inline bool guardar(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

} // namespace tavirindo::prueba
