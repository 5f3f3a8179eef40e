#pragma once
// A child window of the frame with a fixed single border: a title bar, an icon, a
// close box when it has one, never a minimise or maximise button. Every command that
// shows one gives its rectangle in twips of the frame's client area.

#include <QMdiSubWindow>
#include <functional>

class QMdiArea;

namespace tavirindo {

struct RectTwips;

class VentanaHija : public QMdiSubWindow {
public:
    explicit VentanaHija(const QString &nombre, bool conCierre = true);

    // Makes the window a child of the area. The area adopts it untitled and the title
    // comes back at once: at each of the many events of the adoption Qt elides the title
    // again for every region of the frame, a third of the cost of opening a window.
    void agregarA(QMdiArea *area);

    // Places the window at its outer rectangle and shows it as the active child, in
    // front of the others.
    void colocar(int left, int top, int width, int height);
    void mostrarAlFrente();

    // Runs when the window closes, by its close box or by a command.
    std::function<void()> alCerrar;

protected:
    void closeEvent(QCloseEvent *e) override;
};

} // namespace tavirindo
