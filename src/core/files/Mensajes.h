// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Spanish sentences shown when a word list cannot be opened or saved. All in one
// place so that they read alike: «No se pudo abrir «lista.csv»: <reason>.»

#include <QString>

namespace tavirindo::mensajes {

QString noExiste(const QString &nombre);
QString esCarpeta(const QString &nombre);
QString noEsArchivoComun(const QString &nombre);
QString sinPermiso(const QString &nombre);
QString ilegible(const QString &nombre);
QString vacio(const QString &nombre);
QString demasiadoGrande(const QString &nombre);
QString noEsCuestionario(const QString &nombre);
QString noEsKvtml(const QString &nombre, const QString &raiz);
QString xmlMalFormado(const QString &nombre, qint64 linea, qint64 columna);
QString xmlIncompleto(const QString &nombre, qint64 linea);
QString xmlConEntidades(const QString &nombre, qint64 linea);
QString comillaSinCerrar(const QString &nombre, int linea);
QString sinPares(const QString &nombre);
QString unSoloPar(const QString &nombre);
QString demasiadosPares(const QString &nombre);
QString terminoLargo(const QString &nombre, int linea, int caracteres);
QString definicionLarga(const QString &nombre, int linea, int caracteres);
QString xmlMuyAnidado(const QString &nombre, qint64 linea);
QString unaSolaColumna(const QString &nombre);

QString noSePudoGuardar(const QString &nombre, const QString &motivo);

} // namespace tavirindo::mensajes
