// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The list editor: a child window of the frame with the list's title, a table of pairs,
// the checks beside it and the commands under it, laid out with their keys in the form
// VentanaEditor.ui; the window wires them to the list. Every change can be undone; a try
// plays the list at once as boards; saving writes through the safe write; nothing typed
// is lost: closing with changes asks, and a recovery copy is kept while it is open.

#include "core/files/Guardar.h"
#include "core/files/Huella.h"
#include "core/files/Recuperacion.h"
#include "ui/base/VentanaHija.h"
#include "ui/editor/ModeloDePares.h"

#include <QTimer>
#include <QUndoStack>

#include <memory>

class QTableView;

namespace tavirindo {

class Editores;
namespace Ui {
class VentanaEditor;
}

class VentanaEditor : public VentanaHija
{
    Q_OBJECT
public:
    // ruta: the file the list came from, or empty for a new list (saved into the
    // teacher's folder under its title).
    VentanaEditor(Editores &editores, const ListaEditable &lista, const QString &ruta);
    ~VentanaEditor() override;

    inline static const QString kTituloNuevo = QStringLiteral("Nuevo cuestionario");
    inline static const QString kTituloGuardarComo = QStringLiteral("Guardar cuestionario como");
    // How long after a change the recovery copy is written, at most once per interval.
    static constexpr int kIntervaloDeRecuperacion = 3000; // ms

    ModeloDePares &modelo() { return modelo_; }
    QUndoStack &pila() { return pila_; }
    QTableView *tabla() const;
    const QString &ruta() const { return ruta_; }
    FormatoDeArchivo formato() const { return formato_; }
    bool tieneCambios() const;
    // The title the window and the messages show: the list's, or "Nuevo cuestionario".
    QString tituloVisible() const;
    // The boards of this editor's tries, kept to be replaced by the next one.
    const QList<int> &tablerosDePrueba() const { return prueba_; }
    // Those of the last try only, in order.
    const QList<int> &tablerosEnJuego() const { return enJuego_; }

    // A list brought back from a recovery copy: it counts as changed until saved.
    void recuperada(std::unique_ptr<Recuperacion> copia);
    void ponerIntervaloDeRecuperacion(int ms) { reloj_.setInterval(ms); }
    // Writes the recovery copy now when a change waits for it, the text of a cell being
    // written included.
    void escribirCopia();
    // The program is being ended from outside (a signal, the session): the copy is
    // written now, and the window then closes without a question, keeping it for the
    // next start.
    void terminar();

    // The commands. Each acts on the current row or the selected ones.
    void agregarFila();
    void quitarFilas();
    void subir();
    void bajar();
    void pegar();
    void copiar();
    void probar();
    // Another list file, chosen by the teacher, in an editor of its own.
    void abrir();
    bool guardar();
    bool guardarComo();
    // The list as a web page, or as Moodle's matching questions.
    void exportarPaginaWeb();
    void exportarParaMoodle();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void conectar();
    void actualizarTitulo();
    void mostrarComprobacion();
    void elegirFilas(int desde, int cuantas);
    void terminarEdicion();
    QList<int> filasElegidas() const;
    bool escribirEn(const QString &ruta, FormatoDeArchivo formato);
    bool guardarSobreSuArchivo();
    bool guardarComoEn(QString carpeta, const QString &nombre, FormatoDeArchivo formato, bool libre);
    bool guardarEnLaCarpeta(const QString &ruta, FormatoDeArchivo formato);
    bool sePuede(const QString &para);
    void exportarComo(bool moodle);
    void mensaje(const QString &texto);
    void cambio();
    void agregarFilaAlFinal();
    CopiaDeRecuperacion copiaActual() const;
    bool celdaAbiertaCambiada() const;

    Editores &editores_;
    // The form's widgets, children of the window's client. Before the stack, so that it
    // outlives it: the stack's last signals reach the undo actions, whose events pass
    // this window's filter, which looks at the form.
    std::unique_ptr<Ui::VentanaEditor> ui_;
    QUndoStack pila_;
    ModeloDePares modelo_;
    QString ruta_;
    QString carpetaDeExportacion_; // where the web page or Moodle chooser was left
    FormatoDeArchivo formato_ = FormatoDeArchivo::Kvtml;
    Huella huella_; // the file as read or last saved, to notice someone else's change
    QList<int> prueba_;
    QList<int> enJuego_;
    std::unique_ptr<Recuperacion> copia_;
    bool copiaFallida_ = false;
    bool descartada_ = false; // the teacher said «Descartar»: closes without asking again
    bool terminando_ = false; // ended from outside: closes keeping its recovery copy
    QTimer reloj_;
    QStringList mostrados_;
};

} // namespace tavirindo
