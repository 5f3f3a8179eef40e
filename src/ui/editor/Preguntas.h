// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The questions the list editor asks before it could lose or overwrite something. Modal
// message boxes in the program; tests put a recorder in their place.

#include <QString>

class QWidget;

namespace tavirindo {

class Preguntas
{
public:
    virtual ~Preguntas() = default;

    enum class AlCerrar { Guardar, Descartar, Cancelar };
    // A list with changes not saved is about to close.
    virtual AlCerrar alCerrar(QWidget *padre, const QString &titulo) = 0;

    enum class NombreOcupado { Reemplazar, OtroNombre, Cancelar };
    // Saving a new list: the teacher's folder has a file of that name already.
    virtual NombreOcupado nombreOcupado(QWidget *padre, const QString &nombre) = 0;

    enum class CambiadoEnDisco { Reemplazar, OtroNombre, Cancelar };
    // The list's file changed on disk since the editor read or saved it.
    virtual CambiadoEnDisco cambiadoEnDisco(QWidget *padre, const QString &nombre) = 0;

    enum class TituloSinLugar { RenombrarArchivo, GuardarKvtml, Cancelar };
    // The list goes to a CSV or text file, which keeps no title, and its title is not the
    // file's name: it would be lost.
    virtual TituloSinLugar tituloSinLugar(QWidget *padre, const QString &nombre, const QString &titulo) = 0;

    // Saving under a new name: whether the list's title becomes that name too.
    virtual bool cambiarTitulo(QWidget *padre, const QString &titulo, const QString &nuevo) = 0;
};

class PreguntasModales final : public Preguntas
{
public:
    AlCerrar alCerrar(QWidget *padre, const QString &titulo) override;
    NombreOcupado nombreOcupado(QWidget *padre, const QString &nombre) override;
    CambiadoEnDisco cambiadoEnDisco(QWidget *padre, const QString &nombre) override;
    TituloSinLugar tituloSinLugar(QWidget *padre, const QString &nombre, const QString &titulo) override;
    bool cambiarTitulo(QWidget *padre, const QString &titulo, const QString &nuevo) override;
};

} // namespace tavirindo
