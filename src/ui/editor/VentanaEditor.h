// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The list editor: a child window of the frame with the list's title, a table of pairs,
// the checks beside it and the commands under it. Every change can be undone; a try
// plays the list at once as boards; saving writes through the safe write; nothing typed
// is lost: closing with changes asks, and a recovery copy is kept while it is open.

#include "core/files/Guardar.h"
#include "core/game/TablerosDeLista.h"
#include "ui/base/VentanaHija.h"
#include "ui/editor/ModeloDePares.h"

#include <QTimer>
#include <QUndoStack>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace tavirindo {

class Editores;
class Recuperacion;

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
    inline static const QStringList kFiltros {QStringLiteral("Vocabulario KVTML (*.kvtml)"),
                                              QStringLiteral("Planilla CSV (*.csv)")};
    inline static const QStringList kExtensiones {QStringLiteral("kvtml"), QStringLiteral("csv")};
    // How long after a change the recovery copy is written, at most once per interval.
    static constexpr int kIntervaloDeRecuperacion = 3000; // ms

    ModeloDePares &modelo() { return modelo_; }
    QUndoStack &pila() { return pila_; }
    QTableView *tabla() const { return tabla_; }
    const QString &ruta() const { return ruta_; }
    FormatoDeArchivo formato() const { return formato_; }
    bool tieneCambios() const;
    // The title the window and the messages show: the list's, or "Nuevo cuestionario".
    QString tituloVisible() const;
    // The boards of this editor's tries, kept to be replaced by the next one.
    QList<int> tablerosDePrueba() const { return prueba_.todos(); }
    // Those of the last try only, in order.
    const QList<int> &tablerosEnJuego() const { return prueba_.tableros(); }

    // A list brought back from a recovery copy: it counts as changed until saved.
    void recuperada(std::unique_ptr<Recuperacion> copia);
    void ponerIntervaloDeRecuperacion(int ms) { reloj_.setInterval(ms); }
    // Writes the recovery copy now when a change waits for it.
    void escribirCopia();

    // The commands. Each acts on the current row or the selected ones.
    void agregarFila();
    void quitarFilas();
    void subir();
    void bajar();
    void pegar();
    void copiar();
    void probar();
    bool guardar();
    bool guardarComo();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void construir();
    QPushButton *boton(const char *nombre, const QString &texto, const QString &accesible);
    QAction *atajo(const QKeySequence &teclas, QWidget *donde, Qt::ShortcutContext contexto);
    void actualizarTitulo();
    void mostrarComprobacion();
    void elegirFilas(int desde, int cuantas);
    void terminarEdicion();
    QList<int> filasElegidas() const;
    bool escribirEn(const QString &ruta, FormatoDeArchivo formato);
    bool sePuede(const QString &para);
    void mensaje(const QString &texto);
    void cambio();

    Editores &editores_;
    QUndoStack pila_;
    ModeloDePares modelo_;
    QString ruta_;
    FormatoDeArchivo formato_ = FormatoDeArchivo::Kvtml;
    TablerosDeLista prueba_;
    std::unique_ptr<Recuperacion> copia_;
    bool recuperada_ = false;
    bool copiaFallida_ = false;
    QTimer reloj_;
    QStringList mostrados_;

    QLineEdit *titulo_ = nullptr;
    QTableView *tabla_ = nullptr;
    QListWidget *comprobaciones_ = nullptr;
    QLabel *estado_ = nullptr;
    QLabel *aviso_ = nullptr;
};

} // namespace tavirindo
