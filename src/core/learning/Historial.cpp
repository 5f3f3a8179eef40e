// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/learning/Historial.h"

#include "core/files/Texto.h"
#include "core/results/Formato.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace tavirindo::aprendizaje {

QString carpetaDeProgreso()
{
    // This is the pupil account's generic data location plus "tavirindo/progreso".
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("tavirindo/progreso"));
}

namespace {

// A pupil's answers read, one by one into answers of pairs: each text made once, each
// list once, and shared by the answers.
class Traductor
{
public:
    // textos_ has one empty slot per text of the class, and texto() fills the slots on first use.
    Traductor(const Clase &clase, const QString &alumno) : clase_(clase), textos_(clase.textos.size())
    {
        // The name is compared as UTF-8 bytes with the raw texts, and the first match gives the
        // pupil's index. With no match, alumno_ stays -1, and esDelAlumno() rejects every answer.
        const QByteArray nombre = alumno.toUtf8();
        for (qsizetype i = 0; i < clase.textos.size(); ++i)
            if (clase.textos.at(i) == nombre) {
                alumno_ = i;
                break;
            }
    }

    bool esDelAlumno(const RespuestaLeida &r) const
    {
        // Answers with no term ticked are skipped here as well, just as paresDe() gives them no
        // pairs.
        return alumno_ >= 0 && r.alumno == quint32(alumno_) && r.veredicto != Veredicto::SinTermino;
    }

    Intento intento(const RespuestaLeida &r)
    {
        // The two 32-bit text indices are packed into one 64-bit key. Each quiz and title is then
        // built once and shared by every answer of that list.
        const quint64 claveLista = (quint64(r.cuestionario) << 32) | r.titulo;
        auto it = listas_.constFind(claveLista);
        if (it == listas_.cend()) {
            // "category\x1fnumber\x1ffingerprint"
            const QStringList partes = texto(r.cuestionario).split(u'\x1f');
            // A missing part gives an empty category. A missing or non-numeric number gives 0.
            ListaDelPar l {partes.value(0), partes.value(1).toInt(), texto(r.titulo), {}};
            // The key is stored in claveHecha, so clave() returns it without joining strings for
            // each answer.
            l.claveHecha = l.clave();
            it = listas_.insert(claveLista, l);
        }
        Intento i;
        i.msUtc = r.msUtc;
        i.offset = r.offset;
        i.lista = *it;
        const auto &[termino, definicion] = par(r);
        i.termino = termino;
        i.definicion = definicion;
        i.correcta = r.veredicto == Veredicto::Correcta;
        return i;
    }

private:
    // The pair a line of the progress files holds (one term, its one definition), in
    // either layout of the fields; made once for each pair of texts.
    const std::pair<QString, QString> &par(const RespuestaLeida &r)
    {
        // The terms text and the expected text are packed the same way, so each pair of texts is
        // parsed only once.
        const quint64 clave = (quint64(r.terminos) << 32) | r.esperadas;
        auto it = pares_.constFind(clave);
        if (it == pares_.cend()) {
            const resultados::Marcados m
                    = resultados::leerMarcados(clase_.textos.at(r.terminos), clase_.textos.at(r.esperadas),
                                               r.json ? resultados::Disposicion::Json : resultados::Disposicion::Lineas);
            // Only the first term and its first accepted definition are kept. When none are there,
            // value(0) gives empty strings.
            const resultados::Marcado primero = m.terminos.value(0);
            it = pares_.insert(clave, {primero.termino, primero.aceptan.value(0)});
        }
        return *it;
    }

    const QString &texto(quint32 i)
    {
        // hechos_ records which slots are filled, because an empty slot cannot tell an unread text
        // from an empty one.
        if (!hechos_.contains(i)) {
            textos_[i] = clase_.texto(i);
            hechos_.insert(i);
        }
        return textos_[i];
    }

    const Clase &clase_;
    qsizetype alumno_ = -1;
    QList<QString> textos_;
    QSet<quint32> hechos_;
    QHash<quint64, ListaDelPar> listas_; // by quiz key and title
    QHash<quint64, std::pair<QString, QString>> pares_; // by the fields' texts
};

} // namespace

QList<Intento> intentosDe(const Clase &clase, const QString &alumno)
{
    Traductor t(clase, alumno);
    QList<Intento> intentos;
    // The answers are kept in the order read, with no sort. The caller sorts them, as cajasDe()
    // does.
    for (const RespuestaLeida &r : clase.respuestas)
        if (t.esDelAlumno(r))
            intentos.append(t.intento(r));
    return intentos;
}

// cajasDe(intentosDe(...)) without holding every answer of the year as pairs at once.
Cajas leerCajas(LectorDeCarpeta &lector, const QString &carpeta, const QString &alumno)
{
    const Clase clase = lector.leer(carpeta);
    Traductor t(clase, alumno);
    // Only pointers are kept, and each pair is made just before anotar(), so the answers are never
    // all held as pairs at once.
    std::vector<const RespuestaLeida *> orden;
    for (const RespuestaLeida &r : clase.respuestas)
        if (t.esDelAlumno(r))
            orden.push_back(&r);
    // This is the same stable time order as cajasDe(), so both paths leave the same boxes.
    std::stable_sort(orden.begin(), orden.end(),
                     [](const RespuestaLeida *a, const RespuestaLeida *b) { return a->msUtc < b->msUtc; });
    Cajas cajas;
    for (const RespuestaLeida *r : orden)
        cajas.anotar(t.intento(*r));
    return cajas;
}

namespace {

// The pupil named by the file's first record after its header; empty when it is no
// results file.
QByteArray alumnoDelArchivo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Only the first 64 KiB are read: the header and the first record must fit in them.
    const QByteArray inicio = f.read(64 * 1024);
    const char *p = inicio.constData();
    const char *fin = p + inicio.size();
    // A leading UTF-8 byte order mark is skipped before the header is parsed.
    if (inicio.startsWith(kBomUtf8))
        p += kBomUtf8.size();
    resultados::Campos c;
    // The first row must have every field, and its date field must hold the header word. Otherwise
    // the file is not a results file.
    if (!resultados::leerFila(&p, fin, c) || c.size() != resultados::kCampos || c[resultados::Fecha] != "fecha")
        return {};
    // The second row is the first record, and its pupil field names the file's pupil.
    if (!resultados::leerFila(&p, fin, c) || c.size() != resultados::kCampos)
        return {};
    return c[resultados::Alumno].toByteArray();
}

} // namespace

int borrarProgreso(const QString &carpeta, const QString &alumno, QStringList *fallos)
{
    const QByteArray nombre = alumno.toUtf8();
    int borrados = 0;
    // Only .csv files are visited, hidden ones included.
    QDirIterator it(carpeta, {QStringLiteral("*.csv")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString ruta = it.next();
        // Files whose first record names another pupil are left in place.
        if (alumnoDelArchivo(ruta) != nombre)
            continue;
        // Only files actually removed are counted. The others are reported in native form when
        // fallos is given.
        if (QFile::remove(ruta))
            ++borrados;
        else if (fallos)
            *fallos << QDir::toNativeSeparators(ruta);
    }
    return borrados;
}

QString tituloDeLista(const QString &tituloDelTablero)
{
    // The pattern is compiled once. DotMatchesEverything lets titles with line breaks still match.
    // The greedy (.*) keeps everything before the last " (n de m)". For example, "Animales (2 de
    // 3)" gives "Animales", and a title without the suffix comes back unchanged.
    static const QRegularExpression parte(QStringLiteral("^(.*) \\(\\d+ de \\d+\\)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = parte.match(tituloDelTablero);
    return m.hasMatch() ? m.captured(1) : tituloDelTablero;
}

} // namespace tavirindo::aprendizaje
