// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/learning/Historial.h"

#include "core/files/Texto.h"
#include "core/results/Formato.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tavirindo::aprendizaje {

QString carpetaDeProgreso()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("tavirindo/progreso"));
}

QList<Intento> intentosDe(const Clase &clase, const QString &alumno)
{
    const QByteArray nombre = alumno.toUtf8();
    qsizetype indice = -1;
    for (qsizetype i = 0; i < clase.textos.size(); ++i)
        if (clase.textos.at(i) == nombre) {
            indice = i;
            break;
        }
    QList<Intento> intentos;
    if (indice < 0)
        return intentos;
    // Each text made once: the answers share them.
    QList<QString> textos(clase.textos.size());
    QList<bool> hechos(clase.textos.size(), false);
    const auto texto = [&](quint32 i) -> const QString & {
        if (!hechos[i]) {
            textos[i] = clase.texto(i);
            hechos[i] = true;
        }
        return textos[i];
    };
    QHash<quint64, ListaDelPar> listas; // by quiz key and title
    for (const RespuestaLeida &r : clase.respuestas) {
        if (r.alumno != quint32(indice) || r.veredicto == Veredicto::SinTermino)
            continue;
        const quint64 claveLista = (quint64(r.cuestionario) << 32) | r.titulo;
        auto it = listas.constFind(claveLista);
        if (it == listas.cend()) {
            // "category\x1fnumber\x1ffingerprint"
            const QStringList partes = texto(r.cuestionario).split(u'\x1f');
            it = listas.insert(claveLista, {partes.value(0), partes.value(1).toInt(), texto(r.titulo)});
        }
        Intento &i = intentos.emplace_back();
        i.msUtc = r.msUtc;
        i.offset = r.offset;
        i.lista = *it;
        i.termino = texto(r.terminos);
        i.definicion = texto(r.esperadas);
        i.correcta = r.veredicto == Veredicto::Correcta;
    }
    return intentos;
}

Cajas leerCajas(LectorDeCarpeta &lector, const QString &carpeta, const QString &alumno)
{
    return cajasDe(intentosDe(lector.leer(carpeta), alumno));
}

namespace {

// The pupil named by the file's first record after its header; empty when it is no
// results file.
QByteArray alumnoDelArchivo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inicio = f.read(64 * 1024);
    const char *p = inicio.constData();
    const char *fin = p + inicio.size();
    if (inicio.startsWith(kBomUtf8))
        p += kBomUtf8.size();
    resultados::Campos c;
    if (!resultados::leerRegistro(&p, fin, c) || c.size() != resultados::kCampos || c[resultados::Fecha] != "fecha")
        return {};
    if (!resultados::leerRegistro(&p, fin, c) || c.size() != resultados::kCampos)
        return {};
    return c[resultados::Alumno].toByteArray();
}

} // namespace

int borrarProgreso(const QString &carpeta, const QString &alumno, QStringList *fallos)
{
    const QByteArray nombre = alumno.toUtf8();
    int borrados = 0;
    QDirIterator it(carpeta, {QStringLiteral("*.csv")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString ruta = it.next();
        if (alumnoDelArchivo(ruta) != nombre)
            continue;
        if (QFile::remove(ruta))
            ++borrados;
        else if (fallos)
            *fallos << QDir::toNativeSeparators(ruta);
    }
    return borrados;
}

QString tituloDeLista(const QString &tituloDelTablero)
{
    static const QRegularExpression parte(QStringLiteral("^(.*) \\(\\d+ de \\d+\\)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = parte.match(tituloDelTablero);
    return m.hasMatch() ? m.captured(1) : tituloDelTablero;
}

} // namespace tavirindo::aprendizaje
