// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/IndiceDeCarpetas.h"

#include "core/files/Lectura.h"
#include "core/files/Tableros.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace tavirindo {
namespace {

// Glob patterns given to entryInfoList as name filters; they apply only to the files listed, since
// subfolders are listed in a separate call without them.
const QStringList kExtensiones {QStringLiteral("*.kvtml"), QStringLiteral("*.csv"), QStringLiteral("*.tsv"),
                                QStringLiteral("*.txt")};

using Conocidos = QHash<QString, const ArchivoIndizado *>;

// Flattens the previous index's tree into a map from absolute path to entry. The pointers point
// into the index being walked, so that index must outlive the map; if a path appears twice, the
// later entry wins.
void anotar(const CarpetaIndizada &c, Conocidos &conocidos)
{
    for (const ArchivoIndizado &a : c.archivos)
        conocidos.insert(a.ruta, &a);
    for (const CarpetaIndizada &s : c.subcarpetas)
        anotar(s, conocidos);
}

// Reads the list in full. On failure the title falls back to the file's name and the boards stay
// empty. The aggregate fields are filled in declaration order: ruta, tamano, modificado, cambiado,
// then the three left empty.
ArchivoIndizado leer(const QFileInfo &f)
{
    ArchivoIndizado a {f.absoluteFilePath(), f.size(), f.lastModified(), f.metadataChangeTime(), {}, {}, {}};
    const ResultadoDeLectura leido = leerLista(a.ruta);
    if (const auto *error = std::get_if<ErrorDeLectura>(&leido)) {
        a.titulo = f.fileName();
        a.error = error->mensaje;
        return a;
    }
    const ListaDePares &lista = std::get<ListaDePares>(leido);
    a.titulo = lista.titulo;
    for (const TableroDeArchivo &t : tablerosDe(lista))
        a.tableros << t.titulo;
    return a;
}

// Holds references only, so it must not outlive the map and the callback it was built from; leidos
// counts only files actually read, not reused ones.
struct Escaneo
{
    const Conocidos &conocidos;
    const std::function<bool()> &cancelado;
    int leidos = 0;
    QSet<QString> visitadas; // canonical paths: a folder linked twice is listed once

    // An empty callback means the scan is never cancelled.
    bool parar() const { return cancelado && cancelado(); }

    CarpetaIndizada carpeta(const QString &ruta, int profundidad)
    {
        const QFileInfo info(ruta);
        CarpetaIndizada c {QDir::cleanPath(info.absoluteFilePath()), info.isDir(), {}, {}};
        const QString canonica = info.canonicalFilePath();
        // A missing path has an empty canonical path and returns first. A folder already visited
        // through another link comes back existing but empty, and a parent then drops it as vacia.
        if (!c.existe || visitadas.contains(canonica))
            return c;
        visitadas.insert(canonica);
        const QDir dir(ruta);
        // Top-level folders are depth 0, so folders down to depth 8 are scanned and none below.
        if (profundidad < kProfundidadDeCarpetas) {
            const QFileInfoList subcarpetas
                    = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo &s : subcarpetas) {
                // On cancel the folder is returned with what it holds so far; the parent still
                // keeps it when it is not empty.
                if (parar())
                    return c;
                CarpetaIndizada sub = carpeta(s.absoluteFilePath(), profundidad + 1);
                if (!sub.vacia())
                    c.subcarpetas << std::move(sub);
            }
        }
        // Unreadable files, pipes and devices are listed too: chosen, they explain themselves.
        const QFileInfoList archivos = dir.entryInfoList(kExtensiones, QDir::Files | QDir::Hidden | QDir::System,
                                                         QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &f : archivos) {
            if (parar())
                return c;
            const ArchivoIndizado *antes = conocidos.value(f.absoluteFilePath());
            // An entry is reused only when size, modification time and status-change time all
            // match; any difference, or a path not known, reads the file again.
            if (antes && antes->tamano == f.size() && antes->modificado == f.lastModified()
                && antes->cambiado == f.metadataChangeTime()) {
                c.archivos << *antes;
            } else {
                c.archivos << leer(f);
                ++leidos;
            }
        }
        return c;
    }
};

} // namespace

QString ArchivoIndizado::nombre() const { return QFileInfo(ruta).fileName(); }

QString CarpetaIndizada::nombre() const { return QFileInfo(ruta).fileName(); }

// QList compares its elements only where their type is complete: a folder's list of
// folders is compared here, element by element.
bool CarpetaIndizada::operator==(const CarpetaIndizada &otra) const
{
    // The four-iterator std::equal also compares lengths, so lists of different sizes are unequal.
    return ruta == otra.ruta && existe == otra.existe && archivos == otra.archivos
            && std::equal(subcarpetas.cbegin(), subcarpetas.cend(), otra.subcarpetas.cbegin(), otra.subcarpetas.cend());
}

bool IndiceDeCarpetas::operator==(const IndiceDeCarpetas &otro) const
{
    return std::equal(carpetas.cbegin(), carpetas.cend(), otro.carpetas.cbegin(), otro.carpetas.cend());
}

IndiceDeCarpetas indizarCarpetas(const QStringList &carpetas, const IndiceDeCarpetas &anterior,
                                 const std::function<bool()> &cancelado, int *leidos)
{
    Conocidos conocidos;
    for (const CarpetaIndizada &c : anterior.carpetas)
        anotar(c, conocidos);
    // One Escaneo serves every top-level folder, so a folder reached from two of them is listed
    // only under the first.
    Escaneo escaneo {conocidos, cancelado, 0, {}};
    IndiceDeCarpetas r;
    for (const QString &carpeta : carpetas)
        r.carpetas << escaneo.carpeta(carpeta, 0);
    if (leidos)
        *leidos = escaneo.leidos;
    return r;
}

} // namespace tavirindo
