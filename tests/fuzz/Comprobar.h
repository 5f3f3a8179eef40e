// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What must hold for any input whatever, checked by the fuzz targets and by the replay
// of their corpus: no crash, a list that keeps the limits or a message that names the
// file, the same answer twice, and a list that comes back whole from each writer.
// A broken rule prints what broke and aborts, which both libFuzzer and CTest report.

#include <QByteArray>

namespace tavirindo::fuzz {

void comprobarKvtml(const QByteArray &datos);
void comprobarDelimitado(const QByteArray &datos);
void comprobarLectura(const QByteArray &datos); // detection, reader and limits together

} // namespace tavirindo::fuzz
