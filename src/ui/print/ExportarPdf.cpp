// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print/ExportarPdf.h"

#include "core/files/Guardar.h"
#include "core/files/Mensajes.h"
#include "ui/print/Papel.h"
#include "ui/print/VentanaDeAvance.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace tavirindo {

namespace {

// What is wrong with the place before trying: the messages can then name the folder.
std::optional<QString> lugarInvalido(const QFileInfo &info)
{
    const QString carpeta = QDir::toNativeSeparators(info.absolutePath());
    const QFileInfo dentro(info.absolutePath());
    if (info.isDir())
        return QStringLiteral("ya existe una carpeta con ese nombre");
    if (dentro.exists() && !dentro.isDir())
        return QStringLiteral("«%1» no es una carpeta").arg(carpeta);
    if (!dentro.isDir())
        return QStringLiteral("la carpeta «%1» no existe").arg(carpeta);
    if (!dentro.isWritable())
        return QStringLiteral("no hay permiso para escribir en la carpeta «%1»").arg(carpeta);
    return std::nullopt;
}

} // namespace

std::optional<QString> exportarPdf(const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas,
                                   const QPageLayout &pagina, const QPageRanges &rango, const Avance &avance)
{
    const QFileInfo info(ruta);
    const QString nombre = info.fileName();
    if (const std::optional<QString> malo = lugarInvalido(info))
        return mensajes::noSePudoGuardar(nombre, *malo);

    return escribirASalvo(ruta, [&](QSaveFile &archivo) {
        Pintura pintura;
        {
            // The writer ends the PDF when it goes, before the file is renamed.
            QPdfWriter escritor(&archivo);
            escritor.setCreator(QStringLiteral("Tavirindo"));
            escritor.setTitle(hojas.size() == 1 ? hojas.first().titulo : QStringLiteral("Hojas de trabajo"));
            escritor.setPageLayout(pagina);
            escritor.setPageRanges(rango);
            pintura = pintarHojas(escritor, hojas, conRespuestas, avance);
        }
        switch (pintura) {
        case Pintura::Hecha:
            return Escritura::Hecha;
        case Pintura::Cancelada:
            return Escritura::Cancelada;
        case Pintura::Fallida:
            break;
        }
        return Escritura::Fallida;
    });
}

std::optional<QString> exportarPdf(const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas,
                                   const Avance &avance)
{
    const QPageLayout pagina(QPageSize(tamanoDePapel(QLocale())), QPageLayout::Portrait, QMarginsF());
    return exportarPdf(ruta, hojas, conRespuestas, pagina, {}, avance);
}

std::optional<QString> exportarPdf(QWidget *padre, const QString &ruta, const QList<Hoja> &hojas, bool conRespuestas)
{
    const std::unique_ptr<QProgressDialog> ventana = crearVentanaDeAvance(padre, int(hojas.size()));
    return exportarPdf(ruta, hojas, conRespuestas, avanceEn(*ventana));
}

} // namespace tavirindo
