// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The order in which each category's sub-menu lists its quizzes, by quiz number, as a
// table of test rows (columns "c" and "numeros"). Written out, not computed, so that
// a test compares the program with the expected order rather than with itself.

#include <QList>
#include <QTest>

namespace tavirindo::prueba {

inline QList<int> delUnoAl(int n, QList<int> antes = {})
{
    for (int i = 1; i <= n; ++i)
        antes << i;
    return antes;
}

inline void filasDeOrdenDeMenu()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<QList<int>>("numeros");
    QTest::newRow("Astronomía") << 0 << QList<int> {2, 3, 4, 1};
    QTest::newRow("Geografía") << 1 << delUnoAl(22);
    QTest::newRow("Historia") << 2 << delUnoAl(14);
    QTest::newRow("Matemática") << 3 << delUnoAl(11, {12, 13});
    QTest::newRow("Miscelánia") << 4 << delUnoAl(27, {28, 29, 30, 31});
    QTest::newRow("Mitología") << 5 << QList<int> {5, 6, 7, 3, 4, 9, 8, 1, 2, 10};
}

} // namespace tavirindo::prueba
