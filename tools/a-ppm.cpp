// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Part of the build: writes a picture as binary PPM (P6), its pixels stored raw, so that
// the program can show it without decoding it (see imagenSinDecodificar).
//   a-ppm IN.png OUT.ppm

#include <QImage>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: a-ppm IN.png OUT.ppm\n");
        return 2;
    }
    const QImage imagen(QString::fromLocal8Bit(argv[1]));
    if (imagen.isNull() || imagen.hasAlphaChannel()) {
        std::fprintf(stderr, "a-ppm: %s: not an opaque picture\n", argv[1]);
        return 1;
    }
    if (!imagen.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[2]), "PPM")) {
        std::fprintf(stderr, "a-ppm: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
