// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// frmInicio: the splash picture and the version, for two seconds; then its one-shot
// timer hands over to the frame, whose load step closes the splash.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tavirindo {

class VentanaInicio : public QWidget
{
public:
    // alVencer runs once, when the two seconds are over; in the program it shows the frame.
    explicit VentanaInicio(std::function<void()> alVencer);

    QTimer *temporizador() const { return temporizador_; }
    // The splash picture, of twice the pixels or not; null if it cannot be read.
    static QPixmap imagen(bool doble);
    QLabel *etiquetaVersion() const { return etiquetaVersion_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap imagen_;
    QPixmap imagenDoble_;
    QLabel *etiquetaVersion_;
    QTimer *temporizador_;
};

} // namespace tavirindo
