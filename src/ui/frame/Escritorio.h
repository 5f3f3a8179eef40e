// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screen the game plays on: the quiz windows, the feedback and results windows
// and the sounds, all inside the frame's client area. It owns the game.

#include "core/game/Juego.h"
#include "core/game/Pantalla.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QMdiArea;

namespace tavirindo {

class Mensajero;
class VentanaCuestionario;
class VentanaMarcador;
class Reproductor;

class Escritorio final : public QObject, public Pantalla
{
    Q_OBJECT
public:
    // raiz: the installed pictures folder, where the face and lamp icons are read from.
    Escritorio(QMdiArea *area, Mensajero &mensajero, Reproductor &reproductor, QDir raiz);

    Juego &juego() { return juego_; }
    void mostrarResultado();

    VentanaCuestionario *ventanaCuestionario(int k) const;
    VentanaMarcador *ventanaPuntaje() const;
    VentanaMarcador *ventanaResultado() const;

    // Whether a miss shows the right pair on the board and says it to a screen reader.
    void setMostrarRespuesta(bool mostrar) { mostrarRespuesta_ = mostrar; }
    bool mostrarRespuesta() const { return mostrarRespuesta_; }

    // Pantalla
    void mostrarCuestionario(Tablero &tablero, bool colocar) override;
    void cerrarCuestionario(int k) override;
    void mostrarPuntaje(const Retroalimentacion &r) override;
    void cerrarPuntaje() override;
    void mensaje(const QString &texto) override;
    void sonar(Sonido s) override;
    void itemCambiado(int k) override;
    void cuestionarioReseteado(int k) override;

Q_SIGNALS:
    // A quiz item's mark or enabled flag has changed (the frame's menu follows).
    void itemActualizado(int k);
    // Every term of quiz k's board is used now; told once per window, after the reset
    // that used the last one has ended.
    void tableroTerminado(int k);

private:
    // A face or lamp, its file read anew at every use (a changed or missing file shows
    // at once); decoded again only when its bytes differ from the last reading.
    QPixmap icono(const QString &nombre);
    VentanaCuestionario *crearVentana(Tablero &tablero);
    VentanaMarcador *tomarMarcador(QPointer<VentanaMarcador> &ventana, bool puntaje);
    void corregir(const Retroalimentacion &r, VentanaMarcador *puntaje);
    void quitarCorreccion();
    void verSiTermino(int k);

    QMdiArea *area_;
    Mensajero &mensajero_;
    Reproductor &reproductor_;
    QDir raiz_;
    Juego juego_;
    QMap<int, QPointer<VentanaCuestionario>> cuestionarios_;
    QPointer<VentanaCuestionario> enUso_; // the last quiz window made active
    QPointer<VentanaMarcador> puntaje_;
    QPointer<VentanaMarcador> resultado_;
    bool mostrarRespuesta_ = true;
    QPointer<VentanaCuestionario> corregida_; // the board showing the right pair of a miss
    struct IconoLeido
    {
        QByteArray bytes;
        QPixmap imagen;
    };
    QHash<QString, IconoLeido> iconos_;
};

} // namespace tavirindo
