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

// Nothing is written by Enter: replacing loses the other person's changes.
Preguntas::CambiadoEnDisco PreguntasModales::cambiadoEnDisco(QWidget *padre, const QString &nombre)
{
    const int i = preguntar(
            padre,
            QStringLiteral("«%1» cambió en el disco desde que se abrió aquí: otra persona u otro "
                           "programa lo modificó. Si lo reemplaza, esos cambios se pierden.")
                    .arg(nombre),
            {QStringLiteral("&Reemplazar"), QStringLiteral("Guardar con &otro nombre..."), QStringLiteral("&Cancelar")},
            2);
    return std::array {CambiadoEnDisco::Reemplazar, CambiadoEnDisco::OtroNombre, CambiadoEnDisco::Cancelar}[size_t(i)];
}

Preguntas::TituloSinLugar PreguntasModales::tituloSinLugar(QWidget *padre, const QString &nombre, const QString &titulo)
{
    const int i = preguntar(
            padre,
            QStringLiteral("«%1» es una planilla o un texto, que no guarda el título de la lista: al abrirlo de nuevo "
                           "la lista ya no se llamaría «%2». ¿Cambiar el nombre del archivo por el título, o guardar "
                           "la lista como vocabulario KVTML, que sí lo guarda?")
                    .arg(nombre, titulo),
            {QStringLiteral("Cambiar el &nombre del archivo"), QStringLiteral("Guardar como &KVTML"),
             QStringLiteral("&Cancelar")},
            2);
    return std::array {TituloSinLugar::RenombrarArchivo, TituloSinLugar::GuardarKvtml,
                       TituloSinLugar::Cancelar}[size_t(i)];
}

bool PreguntasModales::cambiarTitulo(QWidget *padre, const QString &titulo, const QString &nuevo)
{
    return preguntar(padre,
                     QStringLiteral("¿Cambiar también el título de la lista, «%1», por «%2»?").arg(titulo, nuevo),
                     {QStringLiteral("&Sí, cambiarlo"), QStringLiteral("&No, mantenerlo")}, 0)
            == 0;
}

} // namespace tavirindo
