// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/Dialogos.h"

#include <QColorDialog>
#include <QFileDialog>

namespace tavirindo {

// QColorDialog::getColor gives an invalid colour when the player cancels, and that becomes the
// empty result.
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
    // ExistingFile lets the chooser accept only a file that exists, and the filter limits which
    // files it lists.
    QFileDialog dialogo(padre, titulo, inicial, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // The type reads as its description alone; the patterns still choose the files.
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    // Cancelled, or accepted with nothing selected, gives the empty result; otherwise the first
    // selected path is returned.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

std::optional<Dialogos::Destino> DialogosModales::elegirDestino(QWidget *padre, const QString &titulo,
                                                                const QList<TipoDeArchivo> &tipos, int tipo,
                                                                const QString &inicial)
{
    QFileDialog dialogo(padre, titulo, inicial);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // The filters are built in the order of tipos, so an index into filtros is the same index into
    // tipos; the suffix lookup and the returned type both rely on this.
    QStringList filtros;
    for (const TipoDeArchivo &t : tipos)
        filtros << t.filtro();
    dialogo.setNameFilters(filtros);
    // value() gives an empty string for a tipo outside the list rather than failing.
    dialogo.selectNameFilter(filtros.value(tipo));
    // A name typed without an extension gets the type's before the chooser looks whether
    // it exists, so it asks before replacing "lista.csv" when "lista" was typed.
    const auto sufijo
            = [&](const QString &filtro) { dialogo.setDefaultSuffix(tipos.value(filtros.indexOf(filtro)).extension); };
    // The suffix is set for the filter chosen at first, then again each time the player picks
    // another filter. Two types with the same filter text both resolve to the first of them
    // through indexOf.
    sufijo(dialogo.selectedNameFilter());
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, sufijo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    // The returned type is the filter in use when the chooser was accepted, counted by the same
    // order as tipos.
    return Destino {dialogo.selectedFiles().constFirst(), int(filtros.indexOf(dialogo.selectedNameFilter()))};
}

// Qt treats "[*]" in a window title as the modified mark, and "[*][*]" shows a literal "[*]". For
// example, orden "Exportar" and nombre "Lista [*]" give "Exportar «Lista [*][*]»", which the title
// bar shows as «Lista [*]».
QString tituloConNombre(const QString &orden, const QString &nombre)
{
    QString escrito = nombre;
    escrito.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return QStringLiteral("%1 «%2»").arg(orden, escrito);
}

} // namespace tavirindo
