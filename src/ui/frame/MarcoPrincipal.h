// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// mdiTavirindo: the frame window. It builds its menus and toolbar from the catalogue
// and hands every command to the part of the program that does it.

#include <QDir>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <memory>

class QMdiArea;
class QMenu;
class QToolBar;

namespace tavirindo {

class Aprendizaje;
class Archivos;
class Dialogos;
class Editores;
class Hojas;
class Exportaciones;
class Escritorio;
class Fondos;
class Mensajero;
class Registro;
class Repasos;
class Reproductor;
class Selectores;
class VentanaAcerca;
class VentanaFondo;

class MarcoPrincipal : public QMainWindow
{
public:
    // splash: the start-up window, closed by the frame's load step.
    // dialogos: the colour and file choosers; the real, modal ones when none is given.
    // reproductor: what plays the sounds; the program's own player when none is given.
    MarcoPrincipal(Mensajero &mensajero, const QDir &raiz, QWidget *splash = nullptr, Dialogos *dialogos = nullptr,
                   Reproductor *reproductor = nullptr);
    ~MarcoPrincipal() override;

    QMdiArea *area() const { return area_; }
    Escritorio &escritorio() const { return *escritorio_; }
    VentanaFondo *ventanaFondo() const { return fondo_; }
    QToolBar *barraDeBotones() const { return toolbar_; }
    QAction *itemCuestionario(int k) const { return items_.value(k); }
    QMenu *menuVentana() const { return ventana_; }
    void actualizarListaDeVentanas(); // rebuilds "&Ventana" from the open child windows
    Fondos &fondos() const { return *fondos_; }
    Selectores &selectores() const { return *selectores_; }
    Archivos &archivos() const { return *archivos_; }
    Hojas &hojas() const { return *hojas_; }
    Exportaciones &exportaciones() const { return *exportaciones_; }
    Editores &editores() const { return *editores_; }
    VentanaAcerca *ventanaAcerca() const;
    Registro &registro() const { return *registro_; }
    Repasos &repasos() const { return *repasos_; }
    Aprendizaje &aprendizaje() const { return *aprendizaje_; }

    // The frame has no command to hide its toolbar: no context menu on the bars.
    QMenu *createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void crearMenus();
    void crearMenuCuestionarios();
    void crearComandosDeArchivos(QMenu *cuestionarios);
    void crearComandosDelEditor(QMenu *cuestionarios);
    void editarAlFrente();
    // Ends the program once every list editor has closed (each asks first when it holds
    // changes): "&Salir" and the frame's close box. False when the teacher cancelled.
    bool salir();
    void crearMenuVer();
    void crearMenuFormato();
    void crearMenuVentana();
    void crearMenuAyuda();
    void crearBarra();
    void mostrarResultado();
    QAction *accion(QMenu *menu, const char *nombre, const QString &titulo);
    void actualizarComandosDeCuestionario();

    QMdiArea *area_;
    std::unique_ptr<Reproductor> reproductorPropio_; // outlives the game that plays through it
    std::unique_ptr<Escritorio> escritorio_;
    VentanaFondo *fondo_;
    QToolBar *toolbar_ = nullptr;
    QMenu *ventana_ = nullptr;
    QMap<int, QAction *> items_;
    QList<QAction *> comandosDeCuestionario_; // export, print, PDF and edit of the quiz in front
    std::unique_ptr<Dialogos> dialogosPropios_;
    std::unique_ptr<Fondos> fondos_;
    std::unique_ptr<Selectores> selectores_;
    std::unique_ptr<Archivos> archivos_;
    std::unique_ptr<Hojas> hojas_;
    std::unique_ptr<Exportaciones> exportaciones_; // the web page and Moodle's files
    std::unique_ptr<Registro> registro_; // goes before the game it records
    std::unique_ptr<Repasos> repasos_; // the pupil's progress: goes before the game too
    std::unique_ptr<Editores> editores_;
    std::unique_ptr<Aprendizaje> aprendizaje_;
    QPointer<VentanaAcerca> acerca_;
    bool saliendo_ = false; // the editors have had their say: the program is ending
};

} // namespace tavirindo
