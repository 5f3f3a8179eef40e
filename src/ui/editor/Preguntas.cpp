// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/Preguntas.h"

#include "ui/base/Mensajero.h"

namespace tavirindo::preguntas {

// The index returned is cast to AlCerrar, so the buttons must keep the enum's order. The number
// after the buttons is the one Enter presses.
AlCerrar alCerrar(Mensajero &mensajero, QWidget *padre, const QString &titulo)
{
    return AlCerrar(mensajero.preguntar(
            padre,
            {QStringLiteral("«%1» tiene cambios que no se guardaron. ¿Guardarlos antes de cerrar?").arg(titulo),
             {QStringLiteral("&Guardar"), QStringLiteral("&Descartar"), QStringLiteral("&Cancelar")},
             // Enter writes nothing and loses nothing: it cancels.
             2}));
}

// Enter picks "Otro nombre...": it neither overwrites the existing file nor abandons the save.
NombreOcupado nombreOcupado(Mensajero &mensajero, QWidget *padre, const QString &nombre)
{
    return NombreOcupado(mensajero.preguntar(
            padre,
            {QStringLiteral("Ya hay un cuestionario llamado «%1» en Mis cuestionarios. ¿Reemplazarlo?").arg(nombre),
             {QStringLiteral("&Reemplazar"), QStringLiteral("&Otro nombre..."), QStringLiteral("&Cancelar")},
             1}));
}

// The buttons follow the order of CambiadoEnDisco: Reemplazar, OtroNombre, Cancelar.
CambiadoEnDisco cambiadoEnDisco(Mensajero &mensajero, QWidget *padre, const QString &nombre)
{
    return CambiadoEnDisco(
            mensajero.preguntar(padre,
                                {QStringLiteral("«%1» cambió en el disco desde que se abrió aquí: otra persona u otro "
                                                "programa lo modificó. Si lo reemplaza, esos cambios se pierden.")
                                         .arg(nombre),
                                 {QStringLiteral("&Reemplazar"), QStringLiteral("Guardar con &otro nombre..."),
                                  QStringLiteral("&Cancelar")},
                                 // Nothing is written by Enter: replacing loses the other person's changes.
                                 2}));
}

// %1 takes the file name and %2 the title, in the order of arg. Enter cancels, so nothing is
// written or renamed without a choice.
TituloSinLugar tituloSinLugar(Mensajero &mensajero, QWidget *padre, const QString &nombre, const QString &titulo)
{
    return TituloSinLugar(mensajero.preguntar(
            padre,
            {QStringLiteral("«%1» es una planilla o un texto, que no guarda el título de la lista: al abrirlo de "
                            "nuevo la lista ya no se llamaría «%2». ¿Cambiar el nombre del archivo por el título, o "
                            "guardar la lista como vocabulario KVTML, que sí lo guarda?")
                     .arg(nombre, titulo),
             {QStringLiteral("Cambiar el &nombre del archivo"), QStringLiteral("Guardar como &KVTML"),
              QStringLiteral("&Cancelar")},
             2}));
}

// Only index 0 changes the title; any other answer keeps it. Enter presses 0 here, so by default
// the title follows the new name.
bool cambiarTitulo(Mensajero &mensajero, QWidget *padre, const QString &titulo, const QString &nuevo)
{
    return mensajero.preguntar(
                   padre,
                   {QStringLiteral("¿Cambiar también el título de la lista, «%1», por «%2»?").arg(titulo, nuevo),
                    {QStringLiteral("&Sí, cambiarlo"), QStringLiteral("&No, mantenerlo")},
                    0})
            == 0;
}

} // namespace tavirindo::preguntas
