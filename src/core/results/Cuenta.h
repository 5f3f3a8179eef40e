// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who is at the machine, when the pupil's name is not asked: the account's full name,
// else its login name; and the machine's name.

#include <QString>

namespace tavirindo {

QString nombreDeLaCuenta();
QString nombreDelEquipo();

} // namespace tavirindo
