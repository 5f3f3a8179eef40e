// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/NombreDeArchivo.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace tavirindo {

QString nombreDeArchivoPara(const QString &titulo)
{
    constexpr int kMaximo = 100;
    QString nombre;
    for (const QChar c : titulo) {
        // Each forbidden or control character becomes a space rather than vanishing, so the words
        // it separated stay apart; simplified() then trims the ends and collapses runs, e.g. "Tema
        // 1: verbos" becomes "Tema 1 verbos".
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c))
            nombre += u' ';
        else
            nombre += c;
    }
    nombre = nombre.simplified();
    // Cut between characters as a reader sees them (a letter and its accent together).
    QTextBoundaryFinder grafemas(QTextBoundaryFinder::Grapheme, nombre);
    qsizetype corte = 0;
    int caracteres = 0;
    // toNextBoundary() gives -1 after the last grapheme, which ends the loop; corte keeps the end
    // of the last grapheme that fit both limits, and stays 0 for an empty name.
    for (qsizetype p = grafemas.toNextBoundary(); p > 0; p = grafemas.toNextBoundary()) {
        if (++caracteres > kMaximo || QStringView(nombre).left(p).toUtf8().size() > kBytesDeNombre)
            break;
        corte = p;
    }
    nombre.truncate(corte);
    // Dots and spaces are stripped after the cut, so a space that the cut leaves at the end goes
    // too.
    while (nombre.startsWith(u'.'))
        nombre.remove(0, 1);
    while (nombre.endsWith(u'.') || nombre.endsWith(u' '))
        nombre.chop(1);
    if (nombre.isEmpty())
        return QStringLiteral("Cuestionario");
    static const QRegularExpression dispositivo(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (dispositivo.match(nombre).hasMatch())
        nombre.prepend(u'_');
    return nombre;
}

QString nombreLibre(const QString &carpeta, const QString &nombre, const QString &extension)
{
    const QDir dir(carpeta);
    QString libre = nombre + extension;
    // The check runs before each new number. With "(2)" to "(98)" also taken, n reaches 100 just
    // after "(99)" is set, and that name is returned without being checked.
    for (int n = 2; QFileInfo::exists(dir.filePath(libre)) && n < 100; ++n)
        libre = QStringLiteral("%1 (%2)%3").arg(nombre).arg(n).arg(extension);
    return dir.filePath(libre);
}

} // namespace tavirindo
