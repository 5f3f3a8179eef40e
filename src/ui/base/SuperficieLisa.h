// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A surface of one colour, its palette's window colour: a quiz window's board, the feedback
// window's yellow. It fills its own background, one rectangle of the paint region at a
// time with that rectangle as the clip. Qt's own filling clips to the whole region, and
// through a region of several rectangles (the parts a new window leaves uncovered, say)
// it fills row by row, handing tall fills to worker threads that the painter then waits
// for: a quarter of a millisecond at every answer.

#include <QWidget>

namespace tavirindo {

class SuperficieLisa : public QWidget
{
public:
    explicit SuperficieLisa(QWidget *padre = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
};

} // namespace tavirindo
