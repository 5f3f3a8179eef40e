// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture label whose picture is stretched to fill it, painted as QLabel paints it, but
// from a stretched copy shared by every label of its size: QLabel keeps its own copy,
// and a feedback window, made anew at every answer, smoothed its face and its lamp anew
// each time.

#include <QLabel>

namespace tavirindo {

class ImagenEstirada : public QLabel
{
public:
    explicit ImagenEstirada(QWidget *padre);

protected:
    void paintEvent(QPaintEvent *e) override;
};

} // namespace tavirindo
