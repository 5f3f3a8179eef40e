// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The questions the list editor asks before it could lose or overwrite something, asked
// through the Mensajero. Each answer is the button pressed, in the order the enumeration
// gives them; the last cancels.

#include <QString>

class QWidget;

namespace tavirindo {

class Mensajero;

namespace preguntas {

enum class AlCerrar { Guardar, Descartar, Cancelar };
// A list with changes not saved is about to close.
AlCerrar alCerrar(Mensajero &mensajero, QWidget *padre, const QString &titulo);

enum class NombreOcupado { Reemplazar, OtroNombre, Cancelar };
// Saving a new list: the teacher's folder has a file of that name already.
NombreOcupado nombreOcupado(Mensajero &mensajero, QWidget *padre, const QString &nombre);

enum class CambiadoEnDisco { Reemplazar, OtroNombre, Cancelar };
// The list's file changed on disk since the editor read or saved it.
CambiadoEnDisco cambiadoEnDisco(Mensajero &mensajero, QWidget *padre, const QString &nombre);

enum class TituloSinLugar { RenombrarArchivo, GuardarKvtml, Cancelar };
// The list goes to a CSV or text file, which keeps no title, and its title is not the
// file's name: it would be lost.
TituloSinLugar tituloSinLugar(Mensajero &mensajero, QWidget *padre, const QString &nombre, const QString &titulo);

// Saving under a new name: whether the list's title becomes that name too.
bool cambiarTitulo(Mensajero &mensajero, QWidget *padre, const QString &titulo, const QString &nuevo);

} // namespace preguntas
} // namespace tavirindo
