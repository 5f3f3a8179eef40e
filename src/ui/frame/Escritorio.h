#pragma once
// The screen the game plays on: the quiz windows, the feedback and results windows
// and the sounds, all inside the frame's client area. It owns the game.

#include "core/game/Juego.h"
#include "core/game/Pantalla.h"

#include <QDir>
#include <QMap>
#include <QPointer>
#include <functional>
#include <memory>

class QMdiArea;

namespace tavirindo {

class Mensajero;
class VentanaCuestionario;
class VentanaMarcador;
class VentanaSonidos;

class Escritorio final : public Pantalla {
public:
    // raiz: the installed pictures folder, where the face and lamp icons are read from.
    Escritorio(QMdiArea *area, Mensajero &mensajero, QDir raiz);
    ~Escritorio() override;

    Juego &juego() { return juego_; }
    void mostrarResultado();

    // Runs whenever a quiz item's mark or enabled flag changes (the frame's menu follows).
    std::function<void(int k)> alCambiarItem;

    VentanaCuestionario *ventanaCuestionario(int k) const;
    VentanaMarcador *frmPuntaje() const;
    VentanaMarcador *frmResultado() const;
    VentanaSonidos *frmSonidos() const { return sonidos_.get(); }
    int sonidosPedidos(Sonido s) const { return pedidos_[int(s)]; }

    // Pantalla
    void mostrarCuestionario(Tablero &tablero, bool colocar) override;
    void cerrarCuestionario(int k) override;
    void mostrarPuntaje(const Retroalimentacion &r) override;
    void cerrarPuntaje() override;
    void mensaje(const QString &texto) override;
    void sonar(Sonido s) override;
    void itemCambiado(int k) override;
    void cuestionarioReseteado(int k) override;

private:
    QPixmap icono(const QString &nombre) const;
    VentanaCuestionario *crearVentana(Tablero &tablero);
    VentanaMarcador *tomarMarcador(QPointer<VentanaMarcador> &ventana, bool puntaje);

    QMdiArea *area_;
    Mensajero &mensajero_;
    QDir raiz_;
    Juego juego_;
    QMap<int, QPointer<VentanaCuestionario>> cuestionarios_;
    QPointer<VentanaMarcador> puntaje_;
    QPointer<VentanaMarcador> resultado_;
    std::unique_ptr<VentanaSonidos> sonidos_;
    int pedidos_[2] = {0, 0};
};

} // namespace tavirindo
