// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Texto.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace tavirindo {

namespace {

bool empiezaConBomUtf16(const QByteArray &datos)
{
    return datos.startsWith("\xFF\xFE") || datos.startsWith("\xFE\xFF");
}

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. Written out here rather than
// asked of ICU, so that the result never depends on how Qt was built. The five
// unassigned bytes map to U+FFFD.
constexpr std::array<char16_t, 32> kWindows1252 = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, // 88-8F
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178, // 98-9F
};

} // namespace

Codificacion detectarCodificacion(const QByteArray &datos)
{
    if (empiezaConBomUtf16(datos))
        return Codificacion::Utf16;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString ignorado = utf8(datos);
    return utf8.hasError() ? Codificacion::Windows1252 : Codificacion::Utf8;
}

QString decodificarTexto(const QByteArray &datos)
{
    switch (detectarCodificacion(datos)) {
    case Codificacion::Utf16: {
        // The BOM tells the byte order; the decoder reads it and drops it.
        QStringDecoder utf16(QStringConverter::Utf16);
        return utf16(datos);
    }
    case Codificacion::Windows1252:
        return desdeWindows1252(datos);
    case Codificacion::Utf8:
        break;
    }
    const QByteArray sinBom = datos.startsWith("\xEF\xBB\xBF") ? datos.mid(3) : datos;
    return QString::fromUtf8(sinBom);
}

QString desdeWindows1252(const QByteArray &datos)
{
    QString texto(datos.size(), Qt::Uninitialized);
    QChar *destino = texto.data();
    for (const char c : datos) {
        const auto b = static_cast<unsigned char>(c);
        *destino++ = (b >= 0x80 && b <= 0x9F) ? QChar(kWindows1252[b - 0x80]) : QChar(char16_t(b));
    }
    return texto;
}

QString normalizarTexto(const QString &texto)
{
    QString limpio;
    limpio.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\r') {
            limpio.append(u'\n');
            if (i + 1 < texto.size() && texto.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n' || c == u'\t') {
            limpio.append(c);
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0xFEFF) {
            continue; // invisible in a box, and not allowed in XML
        } else {
            limpio.append(c);
        }
    }
    return limpio.trimmed();
}

QString claveDeComparacion(const QString &texto) { return texto.simplified().toCaseFolded(); }

QString palabraSinAcentos(const QString &texto)
{
    const QString descompuesto = texto.normalized(QString::NormalizationForm_D).toCaseFolded();
    QString palabra;
    for (const QChar c : descompuesto) {
        if (c.isLetter())
            palabra.append(c);
    }
    return palabra;
}

QString tituloDeArchivo(const QString &nombre)
{
    const QFileInfo info(nombre);
    const QString base = info.completeBaseName().simplified();
    return base.isEmpty() ? info.fileName().simplified() : base;
}

int contarCaracteres(const QString &texto)
{
    int n = 0;
    for (const QChar c : texto) {
        if (!c.isLowSurrogate())
            ++n;
    }
    return n;
}

} // namespace tavirindo
