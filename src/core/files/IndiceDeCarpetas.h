// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teachers' folders as an index of what each list in them gave: its title and its
// boards' titles, or why it cannot be read. Subfolders are kept as a tree. A scan reads
// only the files that are new or changed since the index it is given (by path, size,
// modification and status-change time), so that a folder of thousands of lists is read
// once; it is meant to run off the window's thread.

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace tavirindo {

struct ArchivoIndizado
{
    QString ruta; // absolute
    qint64 tamano = -1;
    QDateTime modificado;
    QDateTime cambiado; // status change: a file made readable since counts as changed
    QString titulo; // the list's, or the file's name when it cannot be read
    QStringList tableros; // its boards' titles; empty when it cannot be read
    QString error; // why it cannot be read, as the message that explains it

    QString nombre() const;
    bool operator==(const ArchivoIndizado &) const = default;
};

struct CarpetaIndizada
{
    QString ruta; // absolute
    bool existe = false; // a folder, when it was scanned
    QList<CarpetaIndizada> subcarpetas; // by name; only those with a list somewhere inside
    QList<ArchivoIndizado> archivos; // by name

    QString nombre() const;
    bool vacia() const { return subcarpetas.isEmpty() && archivos.isEmpty(); }
    bool operator==(const CarpetaIndizada &otra) const;
};

// Folders below this depth are not looked into: a loop of links ends here too.
inline constexpr int kProfundidadDeCarpetas = 8;

struct IndiceDeCarpetas
{
    QList<CarpetaIndizada> carpetas; // one per folder scanned, in the order given
    bool operator==(const IndiceDeCarpetas &otro) const;
};

// Scans each folder (one that does not exist gives an empty tree) for lists (*.kvtml,
// *.csv, *.tsv, *.txt), reading those that anterior does not hold as they are now.
// cancelado, asked between files, ends the scan early (the result is then partial).
// *leidos, when given, counts the files read.
IndiceDeCarpetas indizarCarpetas(const QStringList &carpetas, const IndiceDeCarpetas &anterior,
                                 const std::function<bool()> &cancelado = {}, int *leidos = nullptr);

} // namespace tavirindo
