// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the class's results go and how the pupil is named, from tavirindo/tavirindo.conf
// (INI): the user's file under the user's configuration folder, and the school's, the
// same file under the system's configuration folders. What the school sets, the user's
// file cannot change. No folder: nothing is recorded.

#include <QString>
#include <QStringList>
#include <optional>

namespace tavirindo {

struct AjustesDeResultados
{
    QString carpeta; // empty: recording off
    bool preguntarNombre = true; // false: the account's full name
    bool carpetaDeLaEscuela = false; // set in the school's file
    bool nombreDeLaEscuela = false;
    // A teacher's account: the class's folder is known (for the teacher's view) but
    // nothing played here is recorded, and no name is asked.
    bool noRegistrarEnEstaCuenta = false;

    bool activo() const { return !carpeta.isEmpty(); }
    bool registra() const { return activo() && !noRegistrarEnEstaCuenta; }
};

namespace ajustes {

inline constexpr char kCarpeta[] = "resultados/carpeta";
inline constexpr char kPreguntarNombre[] = "resultados/preguntarNombre";
inline constexpr char kNoRegistrar[] = "resultados/noRegistrarEnEstaCuenta";

QString archivoDelUsuario(); // $XDG_CONFIG_HOME/tavirindo/tavirindo.conf
QStringList archivosDelSistema(); // each of $XDG_CONFIG_DIRS, first first
QString carpetaPorOmision(); // $XDG_DATA_HOME/tavirindo/resultados

// The school's files in order: the first that sets a key decides it.
AjustesDeResultados leer(const QString &usuario, const QStringList &sistema);
AjustesDeResultados leer();
// Into the user's file. The Spanish reason when it could not be written.
std::optional<QString> guardar(const QString &usuario, const QString &carpeta, bool preguntarNombre);

} // namespace ajustes
} // namespace tavirindo
