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

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five unassigned bytes map to
// U+FFFD. Used where Qt was built without a converter for that code page.
constexpr std::array<char16_t, 32> kWindows1252 = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, // 88-8F
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178, // 98-9F
};

// Each byte's character in Windows-1252, from Qt's converter where Qt has one, else
// from the table above: worked out once, then looked up.
const std::array<char16_t, 256> &windows1252()
{
    static const std::array<char16_t, 256> tabla = [] {
        std::array<char16_t, 256> t {};
        QStringDecoder decodificador("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString c = decodificador.isValid() ? decodificador.decode(QByteArrayView(&byte, 1)) : QString();
            if (c.size() == 1)
                t[b] = c.at(0).unicode();
            else
                t[b] = (b >= 0x80 && b <= 0x9F) ? kWindows1252[b - 0x80] : char16_t(b);
        }
        return t;
    }();
    return tabla;
}

// The length of the well-formed UTF-8 sequence at the start of resto (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF), or 0 when there is none.
qsizetype secuenciaUtf8(QByteArrayView resto)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(resto[i]); };
    const unsigned char b = byte(0);
    qsizetype largo = 0;
    unsigned char min = 0x80;
    unsigned char max = 0xBF;
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF) {
        largo = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        largo = 3;
        if (b == 0xE0)
            min = 0xA0;
        else if (b == 0xED)
            max = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        largo = 4;
        if (b == 0xF0)
            min = 0x90;
        else if (b == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    if (resto.size() < largo)
        return 0;
    if (byte(1) < min || byte(1) > max)
        return 0;
    for (qsizetype i = 2; i < largo; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return largo;
}

} // namespace

QString decodificarTexto(const QByteArray &datos)
{
    if (empiezaConBomUtf16(datos)) {
        // The BOM tells the byte order; the decoder reads it and drops it.
        QStringDecoder utf16(QStringConverter::Utf16);
        return utf16(datos);
    }
    const QByteArrayView sinBom
            = datos.startsWith(kBomUtf8) ? QByteArrayView(datos).sliced(kBomUtf8.size()) : QByteArrayView(datos);
    return desdeUtf8OWindows1252(sinBom);
}

QString desdeUtf8OWindows1252(QByteArrayView datos)
{
    // Runs of well-formed UTF-8 are decoded as UTF-8, and each byte that belongs to none
    // as Windows-1252: a UTF-8 list with one stray byte keeps its accents, and a list
    // written wholly in Windows-1252 (whose accented letters never form UTF-8
    // sequences) reads as that code page.
    QString texto;
    texto.reserve(datos.size());
    qsizetype desde = 0; // start of the current UTF-8 run
    qsizetype i = 0;
    while (i < datos.size()) {
        if (const qsizetype n = secuenciaUtf8(datos.sliced(i))) {
            i += n;
            continue;
        }
        qsizetype fin = i + 1;
        while (fin < datos.size() && secuenciaUtf8(datos.sliced(fin)) == 0)
            ++fin;
        texto += QString::fromUtf8(datos.sliced(desde, i - desde));
        texto += desdeWindows1252(datos.sliced(i, fin - i));
        desde = i = fin;
    }
    texto += QString::fromUtf8(datos.sliced(desde));
    return texto;
}

QString desdeWindows1252(QByteArrayView datos)
{
    const std::array<char16_t, 256> &tabla = windows1252();
    QString texto(datos.size(), Qt::Uninitialized);
    QChar *destino = texto.data();
    for (const char c : datos)
        *destino++ = QChar(tabla[static_cast<unsigned char>(c)]);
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
        } else if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            continue; // not characters at all, and not allowed in XML either
        } else if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            limpio.append(c);
            limpio.append(texto.at(++i));
        } else if (c.isSurrogate()) {
            continue; // half of a pair: nothing a file can mean
        } else {
            limpio.append(c);
        }
    }
    return limpio.trimmed();
}

QString textoComparable(const QString &texto) { return texto.simplified().toCaseFolded(); }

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
