// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Resultados de la clase": the results folder read off the window's thread, then, for
// the days and the quiz chosen, the table of pupils and quizzes (how much of each board
// was done apart from how well), the pairs most often missed, and a chart of each
// pupil's share of the boards done and of right answers, and of the terms most missed.
// The table can be exported as CSV, printed or saved as PDF. Every text in it comes from
// a folder every pupil can write in: shown as plain text, cut to a sensible length.

#include "core/results/LecturaDeClase.h"

#include <QDialog>
#include <QFutureWatcher>
#include <memory>

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTreeWidget;

namespace tavirindo {

namespace Ui {
class VentanaClase;
}

class Dialogos;
class Mensajero;

class VentanaClase : public QDialog
{
    Q_OBJECT
public:
    VentanaClase(std::shared_ptr<LecturaDeClase> lectura, Mensajero &mensajero, Dialogos &dialogos,
                 QWidget *padre = nullptr);
    ~VentanaClase() override;

    // Reads the folder anew (only what changed) and shows it when done.
    void leer(const QString &carpeta);
    bool leyendo() const;

    FiltroDeClase filtro() const;
    const ResumenDeClase &resumen() const { return resumen_; }
    const Clase &clase() const { return clase_; }
    // In words, for the printed page: "Todos los días · Todos los cuestionarios".
    QString textoDelFiltro() const;

    QTableView *tabla() const;
    QStandardItemModel *modelo() const { return modelo_; }
    QSortFilterProxyModel *orden() const { return orden_; } // the table as shown
    QTreeWidget *fallos() const;
    QChartView *graficoAlumnos() const;
    QChartView *graficoTerminos() const;
    QLabel *omitidos() const;
    QComboBox *cuestionario() const;
    QDateEdit *desde() const;
    QDateEdit *hasta() const;
    QTabWidget *pestanas() const;
    // «Hoy», «Esta semana», «Este mes», «Todo»: the days at one click.
    void elegirDias(int cual);
    enum { kHoy, kEstaSemana, kEsteMes, kTodo };

    // The table as CSV, or as PDF, at ruta: nullopt when written, else why not.
    std::optional<QString> exportarA(const QString &ruta) const;
    std::optional<QString> exportarPdfA(const QString &ruta) const;
    // A pupil's answers, in order, in a window of their own.
    QDialog *mostrarRespuestas(const QString &alumno);

Q_SIGNALS:
    void leida(); // the folder has been read and shown

private:
    void prepararFiltros();
    void prepararTabla();
    void alLeer();
    void mostrar();
    void presentar();
    void llenarTabla();
    void llenarFallos();
    void llenarGraficos();
    void exportar();
    void exportarPdf();
    void imprimir();
    void avisar(const std::optional<QString> &fallo);
    void ponerDias(const QDate &desde, const QDate &hasta);

    std::shared_ptr<LecturaDeClase> lector_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    QString carpetaElegida_; // where the last export went
    QFutureWatcher<VistaDeClase> lectura_;
    QString carpeta_;
    QString pendiente_; // asked while a reading was on
    Clase clase_;
    QStringList lista_; // the class list
    ResumenDeClase resumen_;
    std::optional<std::pair<quint64, FiltroDeClase>> mostrado_; // what the widgets show

    std::unique_ptr<Ui::VentanaClase> ui_;
    QStandardItemModel *modelo_;
    QSortFilterProxyModel *orden_;
};

} // namespace tavirindo
