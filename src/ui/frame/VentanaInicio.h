#pragma once
// frmInicio: the splash picture and the version, for two seconds. Its timer is never
// stopped by hand: the frame's load step closes the splash, which ends the timer.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tavirindo {

class VentanaInicio : public QWidget {
public:
    // alVencer runs on every tick of the timer; in the program it shows the frame.
    explicit VentanaInicio(std::function<void()> alVencer);

    QTimer *temporizador() const { return tmr_; }
    QLabel *lblVersion() const { return lblVersion_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap imagen_;
    QPixmap imagenDoble_;
    QLabel *lblVersion_;
    QTimer *tmr_;
};

} // namespace tavirindo
