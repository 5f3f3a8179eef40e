// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers kept on this machine while the results folder does not take them: one file per
// session in $XDG_DATA_HOME/tavirindo/pendientes, with the session's lines in order and
// where they go. Sent at the next start (or by the session itself once the folder
// answers), into a new file of the same session; lines the folder already holds are not
// sent twice.

#include <QByteArrayList>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tavirindo {

struct Reserva
{
    QString carpeta;
    QString alumno;
    QString equipo;
    QDateTime inicio;
    QString sesion;
    QByteArrayList lineas; // as written into a session file, in order
};

namespace pendientes {

QString carpeta(); // $XDG_DATA_HOME/tavirindo/pendientes
QString archivoDe(const QString &carpeta, const QString &sesion);

// The Spanish reason when it could not be written.
std::optional<QString> guardar(const QString &ruta, const Reserva &r);
std::optional<Reserva> leer(const QString &ruta);

// Every kept session no running program holds, sent to its folder: a file sent whole is
// removed. The answers sent.
int reenviar(const QString &carpeta);

} // namespace pendientes
} // namespace tavirindo
