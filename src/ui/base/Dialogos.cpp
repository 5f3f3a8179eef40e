// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/Dialogos.h"

#include "core/files/Guardar.h"
#include "core/files/Mensajes.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace tavirindo {

std::optional<QColor> DialogosModales::elegirColor(QWidget *padre, const QColor &inicial, const QString &titulo)
{
    const QColor c = QColorDialog::getColor(inicial, padre, titulo);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QString> DialogosModales::elegirArchivo(QWidget *padre, const QString &titulo, const QString &filtro,
                                                      const QString &inicial)
{
    QFileDialog dialogo(padre, titulo, inicial, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // The type reads as its description alone; the patterns still choose the files.
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

std::optional<Dialogos::Destino> DialogosModales::elegirDestino(QWidget *padre, const QString &titulo,
                                                                const QStringList &filtros, const QString &inicial)
{
    QFileDialog dialogo(padre, titulo, inicial);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters(filtros);
    // A name typed without an extension gets the type's before the chooser looks whether
    // it exists, so it asks before replacing "lista.csv" when "lista" was typed.
    dialogo.setDefaultSuffix(extensionDeFiltro(dialogo.selectedNameFilter()));
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                     [&dialogo](const QString &filtro) { dialogo.setDefaultSuffix(extensionDeFiltro(filtro)); });
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return Destino {dialogo.selectedFiles().constFirst(), dialogo.selectedNameFilter()};
}

bool DialogosModales::confirmar(QWidget *padre, const QString &titulo, const QString &texto)
{
    QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, padre);
    caja.setTextFormat(Qt::PlainText);
    QPushButton *si = caja.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
    caja.setDefaultButton(caja.addButton(QStringLiteral("&No"), QMessageBox::NoRole));
    caja.exec();
    return caja.clickedButton() == si;
}

QString extensionDeFiltro(const QString &filtro)
{
    static const QRegularExpression patron(QStringLiteral("\\*\\.(\\w+)"));
    return patron.match(filtro).captured(1);
}

std::optional<QString> confirmarDestino(Dialogos &dialogos, QWidget *padre, const QString &titulo, const QString &ruta,
                                        bool extensionAgregada)
{
    const QFileInfo info(ruta);
    if (const std::optional<QString> destino = destinoDeEnlace(ruta)) {
        const bool existe = QFileInfo::exists(*destino);
        if (!dialogos.confirmar(padre, titulo,
                                mensajes::preguntaEnlace(info.fileName(), QDir::toNativeSeparators(*destino), existe)))
            return std::nullopt;
        return *destino;
    }
    if (extensionAgregada && info.exists() && !info.isDir()
        && !dialogos.confirmar(padre, titulo, mensajes::preguntaReemplazar(info.fileName())))
        return std::nullopt;
    return ruta;
}

std::optional<DondeGuardar> elegirDondeGuardar(Dialogos &dialogos, QWidget *padre, const QString &titulo,
                                               const QStringList &filtros, const QStringList &extensiones,
                                               const QString &inicial)
{
    const std::optional<Dialogos::Destino> destino = dialogos.elegirDestino(padre, titulo, filtros, inicial);
    if (!destino)
        return std::nullopt;
    const NombreElegido elegido = nombreConExtension(destino->ruta, extensiones, int(filtros.indexOf(destino->filtro)));
    const std::optional<QString> ruta
            = confirmarDestino(dialogos, padre, titulo, elegido.ruta, elegido.extensionAgregada);
    if (!ruta)
        return std::nullopt;
    return DondeGuardar {*ruta, elegido.tipo, QFileInfo(destino->ruta).absolutePath()};
}

QString tituloConNombre(const QString &orden, const QString &nombre)
{
    QString escrito = nombre;
    escrito.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return QStringLiteral("%1 «%2»").arg(orden, escrito);
}

} // namespace tavirindo
