// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list editor with a list of 1,000 pairs: opening it from its file (read, checked,
// the window shown and painted), pasting 1,000 rows from a spreadsheet's text (the rows,
// the checks, the table painted), and typing in one cell: a key in the open cell, and
// the cell's text committed (one undo step, the checks run again, the row painted).
// Goals: 100 ms to open, 100 ms to paste, one display frame (16 ms) for a key and a commit.

#include "support/DialogosGrabador.h"
#include "support/MensajeroGrabador.h"
#include "support/ReproductorGrabador.h"
#include "ui/base/Plataforma.h"
#include "ui/editor/Editores.h"
#include "ui/editor/VentanaEditor.h"
#include "ui/frame/MarcoPrincipal.h"

#include "Mediana.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavirindo;

class BenchEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void abrirMilPares();
    void pegarMilFilas();
    void escribirEnUnaCelda();

private:
    QTemporaryDir tmp_;
    QString texto_; // 1,000 rows as a spreadsheet copies them
    QString ruta_; // the same as a file
    prueba::MensajeroGrabador mensajero_;
    prueba::DialogosGrabador dialogos_;
    prueba::ReproductorGrabador sonidos_;
    std::unique_ptr<MarcoPrincipal> marco_;
};

void BenchEditor::initTestCase()
{
    instalarSustitutosDeFuentes();
    QVERIFY(tmp_.isValid());
    qputenv("XDG_DATA_HOME", tmp_.filePath(QStringLiteral("datos")).toUtf8());
    for (int i = 1; i <= 1000; ++i)
        texto_ += QStringLiteral("palabra número %1\tsu definición, con algunas palabras más, número %1\r\n").arg(i);
    ruta_ = tmp_.filePath(QStringLiteral("mil.csv"));
    QFile f(ruta_);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(texto_.toUtf8()) > 0);
    f.close();
    marco_ = std::make_unique<MarcoPrincipal>(mensajero_, QDir(QStringLiteral(TAVIRINDO_IMAGENES)), nullptr, &dialogos_,
                                              &sonidos_);
    marco_->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(marco_.get()));
}

void BenchEditor::cleanupTestCase() { marco_.reset(); }

void BenchEditor::abrirMilPares()
{
    constexpr int kRondas = 21;
    QList<qint64> ns;
    for (int n = 0; n < kRondas; ++n) {
        QElapsedTimer reloj;
        reloj.start();
        VentanaEditor *v = marco_->editores().editar(0, ruta_);
        QVERIFY(v);
        v->repaint();
        ns << reloj.nsecsElapsed();
        QCOMPARE(v->modelo().rowCount(), 1000);
        QVERIFY(v->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qInfo("MEDIDA editor_abrir_ms %.3f (goal 100)", mediana(ns) / 1e6);
    QVERIFY(mensajero_.textos.isEmpty());
}

void BenchEditor::pegarMilFilas()
{
    VentanaEditor *v = marco_->editores().nuevo();
    QGuiApplication::clipboard()->setText(texto_);
    constexpr int kRondas = 21;
    QList<qint64> ns;
    for (int n = 0; n < kRondas; ++n) {
        v->tabla()->setCurrentIndex(v->modelo().index(0, 0));
        QElapsedTimer reloj;
        reloj.start();
        v->pegar();
        v->repaint();
        ns << reloj.nsecsElapsed();
        QCOMPARE(v->modelo().rowCount(), 1000);
        v->pila().undo();
    }
    qInfo("MEDIDA editor_pegar_ms %.3f (goal 100)", mediana(ns) / 1e6);
    v->pila().clear();
    QVERIFY(v->close());
}

void BenchEditor::escribirEnUnaCelda()
{
    VentanaEditor *v = marco_->editores().editar(0, ruta_);
    QVERIFY(v);
    QTableView *t = v->tabla();
    const QModelIndex celda = v->modelo().index(500, 1);
    t->setCurrentIndex(celda);
    t->scrollTo(celda);
    t->setFocus();
    v->repaint();
    constexpr int kRondas = 101;
    QList<qint64> tecla;
    QList<qint64> celdaEscrita;
    for (int n = 0; n < kRondas; ++n) {
        t->edit(celda);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != t);
        QElapsedTimer reloj;
        reloj.start();
        // Another letter each round: whether the open cell's text is selected or not, every
        // commit changes it.
        QTest::keyClick(editor, n % 2 ? Qt::Key_B : Qt::Key_A);
        t->viewport()->repaint();
        tecla << reloj.nsecsElapsed();
        reloj.restart();
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view takes the text at its next turn
        t->viewport()->repaint();
        celdaEscrita << reloj.nsecsElapsed();
    }
    QCOMPARE(v->pila().count(), kRondas);
    qInfo("MEDIDA editor_tecla_ms %.3f (goal 16)", mediana(tecla) / 1e6);
    qInfo("MEDIDA editor_celda_ms %.3f (goal 16)", mediana(celdaEscrita) / 1e6);
    v->pila().setClean();
    QVERIFY(v->close());
}

QTEST_MAIN(BenchEditor)
#include "bench_editor.moc"
