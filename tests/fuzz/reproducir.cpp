// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays a corpus through the fuzz targets' checks: every file of the folders given
// (searched recursively) goes to both readers and to the whole reading path. Built
// with any compiler; under the sanitizers it is the fuzzers' run without the fuzzing.

#include "Comprobar.h"

#include <QDirIterator>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    int archivos = 0;
    for (int i = 1; i < argc; ++i) {
        const QString carpeta = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(carpeta).isDir()) {
            std::printf("Not there, left out: %s\n", argv[i]);
            continue;
        }
        QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile archivo(it.next());
            if (!archivo.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Cannot read %s\n", qPrintable(archivo.fileName()));
                return 1;
            }
            const QByteArray datos = archivo.readAll();
            tavirindo::fuzz::comprobarKvtml(datos);
            tavirindo::fuzz::comprobarDelimitado(datos);
            tavirindo::fuzz::comprobarLectura(datos);
            ++archivos;
        }
    }
    std::printf("%d files replayed\n", archivos);
    return archivos > 0 ? 0 : 1;
}
