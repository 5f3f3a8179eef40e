// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/Preguntas.h"

#include "core/content/Version.h"

#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace tavirindo {

namespace {

// A box of the program's kind (its title, no icon, plain text) with three buttons; the
// index of the one pressed (predeterminado: the one Enter presses), the last (cancel) when the box is closed.
int preguntar(QWidget *padre, const QString &texto, const QStringList &botones, int predeterminado)
{
    QMessageBox caja(padre);
    caja.setWindowTitle(kTituloAplicacion);
    caja.setIcon(QMessageBox::NoIcon);
    caja.setTextFormat(Qt::PlainText);
    caja.setText(texto);
    QList<QPushButton *> pulsables;
    for (int i = 0; i < botones.size(); ++i) {
        const QMessageBox::ButtonRole rol = i == 0 ? QMessageBox::AcceptRole
                : i + 1 == botones.size()          ? QMessageBox::RejectRole
                                                   : QMessageBox::DestructiveRole;
        pulsables << caja.addButton(botones.at(i), rol);
    }
    caja.setDefaultButton(pulsables.at(predeterminado));
    caja.setEscapeButton(pulsables.constLast());
    caja.exec();
    const int i = int(pulsables.indexOf(qobject_cast<QPushButton *>(caja.clickedButton())));
    return i < 0 ? int(botones.size()) - 1 : i;
}

} // namespace

Preguntas::AlCerrar PreguntasModales::alCerrar(QWidget *padre, const QString &titulo)
{
    const int i = preguntar(
            padre, QStringLiteral("«%1» tiene cambios que no se guardaron. ¿Guardarlos antes de cerrar?").arg(titulo),
            // Enter writes nothing and loses nothing: it cancels.
            {QStringLiteral("&Guardar"), QStringLiteral("&Descartar"), QStringLiteral("&Cancelar")}, 2);
    return std::array {AlCerrar::Guardar, AlCerrar::Descartar, AlCerrar::Cancelar}[size_t(i)];
}

Preguntas::NombreOcupado PreguntasModales::nombreOcupado(QWidget *padre, const QString &nombre)
{
    const int i = preguntar(
            padre,
            QStringLiteral("Ya hay un cuestionario llamado «%1» en Mis cuestionarios. ¿Reemplazarlo?").arg(nombre),
            {QStringLiteral("&Reemplazar"), QStringLiteral("&Otro nombre..."), QStringLiteral("&Cancelar")}, 1);
    return std::array {NombreOcupado::Reemplazar, NombreOcupado::OtroNombre, NombreOcupado::Cancelar}[size_t(i)];
}

} // namespace tavirindo
