// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list editor through the frame: its model under Qt's model tester, pasting, every
// command undone and redone, the live checks, the keyboard, trying a list as boards,
// saving (into the teacher's folder, CSV kept CSV, never over another program's file, a
// name that is taken), closing with changes, and the copy that survives a crash.

#include "core/files/Deteccion.h"
#include "core/files/Lectura.h"
#include "core/files/ParesDeTablero.h"
#include "core/files/Pegado.h"
#include "core/files/Recuperacion.h"
#include "core/files/Texto.h"
#include "core/game/Juego.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Plataforma.h"
#include "ui/editor/Editores.h"
#include "ui/editor/ModeloDePares.h"
#include "ui/editor/Preguntas.h"
#include "ui/editor/VentanaEditor.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/CarpetasDelDocente.h"
#include "ui/quiz/VentanaCuestionario.h"

#include "FilasDeTexto.h"
#include "support/Archivos.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QMimeData>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <set>

#include <sys/stat.h>

using namespace tavirindo;
using namespace tavirindo::prueba;
using prueba::filas;
using prueba::textos;

namespace {

// Tests the list editor through a whole frame opened by abrirMarco, where messages, questions and
// file choosers go to recorders instead of a person. Each question's answer is queued in
// mensajero_.respuestas, and each chooser's result in dialogos_.destinos or dialogos_.archivos,
// before the call that asks. init gives each test a new temporary folder, points XDG_DATA_HOME and
// XDG_DATA_DIRS into it, and opens the frame; cleanup destroys the frame. Rows are written as
// "term=definition" through filas and textos, so a failed comparison prints readable lists. Two
// tests run helper programs, which leave a recovery copy after a crash or a signal, and then open
// the frame again to find it.
QStringList numeradas(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("término %1=definición %1").arg(i);
    return r;
}

// File names only, not paths, of the .json files directly in the recovery folder. A missing folder
// lists nothing, so a test can read zero copies before any has been written.
QStringList copiasDeRecuperacion()
{
    return QDir(Editores::carpetaDeRecuperacion()).entryList({QStringLiteral("*.json")}, QDir::Files);
}

} // namespace

// Inherits MarcoDePrueba, which supplies marco_, mensajero_ and dialogos_; the private helpers
// below reach the editors and the game through marco_.
class TstEditor : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test and before init has opened any frame.
    void initTestCase();
    void init();
    void cleanup();
    void modeloSegunElProbador();
    void pegar_data();
    void pegar();
    void deshacerYRehacer_data();
    void deshacerYRehacer();
    void tituloSeDeshaceEnLaPila();
    void comprobacionesEnVivo();
    void escribirConElTecladoSolo();
    void nombresAccesibles();
    void probarReemplazaLaPruebaAnterior();
    void probarUnaListaConProblemas();
    void editarUnoDelPrograma();
    void guardarYVolverAAbrir();
    void guardadaConElTituloDeLaVentana_data();
    void guardadaConElTituloDeLaVentana();
    void csvSigueSiendoCsv();
    void kvtmlAjenoNoSeReemplaza();
    void guardarComoElNombreEscritoDecide_data();
    void guardarComoElNombreEscritoDecide();
    void nombreOcupado_data();
    void nombreOcupado();
    void cerrarConCambios_data();
    void cerrarConCambios();
    void salirConCambiosPregunta();
    void copiaOfrecidaTrasUnaCaida();
    void guardarNoPierdeNada_data();
    void guardarNoPierdeNada();
    void guardarSobreUnCambioAjeno_data();
    void guardarSobreUnCambioAjeno();
    void tituloDeUnaPlanilla_data();
    void tituloDeUnaPlanilla();
    void guardarComoCambiaElTitulo_data();
    void guardarComoCambiaElTitulo();
    void noSePudoGuardarDicePorQue_data();
    void noSePudoGuardarDicePorQue();
    void pegadoEnormeSeRechaza();
    void teclasDeLaTabla_data();
    void teclasDeLaTabla();
    void tituloEscritoYRestaurado_data();
    void tituloEscritoYRestaurado();
    void copiarUnaColumnaConComas();
    void unaPreguntaAlSalir_data();
    void unaPreguntaAlSalir();
    void ningunaPreguntaEscribeConIntro_data();
    void ningunaPreguntaEscribeConIntro();
    void copiaConLaCeldaAbierta();
    void copiaAlTerminarConUnaSenal_data();
    void copiaAlTerminarConUnaSenal();
    void copiaIlegibleSeApartaYSeNombra();
    void carpetaDeCopiasImposibleSeDiceUnaVez();
    void probarAbreCadaTablero();
    void editarUnArchivoSinJugarlo();
    void filasConProblemaLegibles_data();
    void filasConProblemaLegibles();
    void cabeEnUnaPantallaChica();

private:
    // The game behind the frame's desktop, from which tests read board numbers, titles, terms and
    // accepted pairs.
    Juego &juego() { return marco_->escritorio().juego(); }
    Editores &editores() { return marco_->editores(); }
    // A new editor holding rows (not a change: nothing to undo, nothing to save).
    VentanaEditor *editorCon(const QString &titulo, const QStringList &filas)
    {
        // cargar replaces the model's list wholesale, so the rows start as the loaded state with
        // an empty undo stack and no unsaved change.
        VentanaEditor *v = editores().nuevo();
        // The parameter named filas hides the helper function, so the helper is reached as
        // ::filas, which the using declaration above brings into the global namespace.
        v->modelo().cargar(ListaEditable(titulo, ::filas(filas)));
        return v;
    }
    // The same rows typed: a change to save.
    VentanaEditor *editorEscrito(const QString &titulo, const QStringList &filas)
    {
        VentanaEditor *v = editores().nuevo();
        v->modelo().cambiarTitulo(titulo);
        // The title change and the paste over row 0 go through the model's commands, so the rows
        // count as typed: the window shows changes and saving has something to write.
        v->modelo().reemplazarFilas(QStringLiteral("Pegar"), 0, 1, ::filas(filas));
        return v;
    }
    static QPushButton *boton(VentanaEditor *v, const char *nombre)
    {
        // Buttons are found by object name; a renamed button makes this return null and the test
        // crash at the click instead of failing to compile.
        return v->findChild<QPushButton *>(QString::fromLatin1(nombre));
    }
    void elegir(VentanaEditor *v, const QList<int> &filas, int columna = 0)
    {
        // Clears the selection, makes the first listed row current at the given column, then
        // selects each listed row whole. An empty list leaves no selection and does not move the
        // current index.
        QTableView *t = v->tabla();
        t->clearSelection();
        if (!filas.isEmpty())
            t->setCurrentIndex(v->modelo().index(filas.constFirst(), columna));
        for (int f : filas)
            t->selectionModel()->select(v->modelo().index(f, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A menu action looked up by object name anywhere under the frame; null if no action has that
    // name.
    QAction *accion(const char *nombre) { return marco_->findChild<QAction *>(QString::fromLatin1(nombre)); }

    // The question asked before a list with changes closes.
    static QString alCerrar(const QString &titulo)
    {
        return QStringLiteral("«%1» tiene cambios que no se guardaron. ¿Guardarlos antes de cerrar?").arg(titulo);
    }
    // Texts of the questions asked so far, as the recording messenger kept them.
    QStringList preguntas() const { return mensajero_.textosDePreguntas(); }

    // Replaced in each init, so the previous folder is destroyed and removed and every test starts
    // with empty folders.
    std::unique_ptr<QTemporaryDir> tmp_;
};

void TstEditor::initTestCase() { instalarSustitutosDeFuentes(); }

void TstEditor::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    // Both variables are set before abrirMarco, so whatever the new frame reads from them while
    // starting sees this test's folder.
    qputenv("XDG_DATA_HOME", tmp_->filePath(QStringLiteral("datos")).toUtf8());
    qputenv("XDG_DATA_DIRS", tmp_->filePath(QStringLiteral("compartidos")).toUtf8());
    QVERIFY(abrirMarco());
}

// Destroys the frame after every test, so editors, boards and windows do not carry over. Tests
// that need a clean start in the middle call marco_.reset() and abrirMarco themselves.
void TstEditor::cleanup() { marco_.reset(); }

// Every change the editor makes, done and undone, keeps the model's promises to its views.
void TstEditor::modeloSegunElProbador()
{
    VentanaEditor *v = editorCon(QStringLiteral("T"), {"a=1", "b=2", "c=3"});
    ModeloDePares &m = v->modelo();
    // From here on the tester checks every signal and index the model gives. It fails the test
    // through QtTest at the first inconsistency, so each step below is also a model-contract
    // check.
    QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Replace the single row at 1 with three rows: a, b, c becomes a, x, y, z, c.
    m.reemplazarFilas(QStringLiteral("más"), 1, 1, filas({"x=1", "y=2", "z=3"}));
    // Replace the first three rows with one: a, x, y go and w takes their place, leaving w, z, c.
    m.reemplazarFilas(QStringLiteral("menos"), 0, 3, filas({"w=0"}));
    // Zero rows replaced at rowCount appends: two empty rows, five rows in all.
    m.reemplazarFilas(QStringLiteral("al final"), m.rowCount(), 0, filas({"", ""}));
    // Writing a cell is a command too: w=0 becomes w=cero, and the model returns true for it.
    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("cero")));
    QCOMPARE(textos(m.lista().filas()), (QStringList {"w=cero", "z=3", "c=3", "", ""}));
    // Undoing every step must give back the loaded rows exactly, which also proves cargar left no
    // step of its own.
    while (v->pila().canUndo())
        v->pila().undo();
    QCOMPARE(textos(m.lista().filas()), (QStringList {"a=1", "b=2", "c=3"}));
    while (v->pila().canRedo())
        v->pila().redo();
    QCOMPARE(textos(m.lista().filas()), (QStringList {"w=cero", "z=3", "c=3", "", ""}));
    // A second cargar swaps the list again and drops everything before it.
    m.cargar(ListaEditable(QStringLiteral("otra"), filas({"q=1"})));
    QCOMPARE(m.rowCount(), 1);
    // Two columns only: any index in column 2 is invalid.
    QVERIFY(!m.index(0, 2).isValid());
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Término"));
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Definición"));
    // Row headers number rows from 1.
    QCOMPARE(m.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
}

void TstEditor::pegar_data()
{
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<int>("fila"); // -1: no current cell
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("despues");
    // Tabs and CRLF line ends, as a spreadsheet copies them, fill the new editor's single empty
    // row and add a row for the rest.
    QTest::addRow("a spreadsheet's tabs into a new list")
            << QStringList {""} << 0 << 0 << "perro\tun animal\r\ngato\totro animal\r\n"
            << QStringList {"perro=un animal", "gato=otro animal"};
    // A first line reading Término;Definición is dropped as a header, so only two pairs remain.
    QTest::addRow("semicolons under a header")
            << QStringList {""} << 0 << 0 << "Término;Definición\nRoma;Italia\nLima;Perú\n"
            << QStringList {"Roma=Italia", "Lima=Perú"};
    // Pasting three lines at row 1 overwrites y and z and adds one row for the third line: x, a,
    // b, c.
    QTest::addRow("over existing rows, adding rows")
            << QStringList {"x=9", "y=8", "z=7"} << 1 << 0 << "a\t1\nb\t2\nc\t3\n"
            << QStringList {"x=9", "a=1", "b=2", "c=3"};
    // From the definition column, one column fills only the definitions and leaves c's empty, as
    // it was.
    QTest::addRow("one column into the definitions") << QStringList {"a=", "b=", "c="} << 0 << 1 << "uno\ndos\n"
                                                     << QStringList {"a=uno", "b=dos", "c="};
    // A column past the definition is dropped, not wrapped onto the next row.
    QTest::addRow("two columns from the definition: the second is left out")
            << QStringList {"a=", "b="} << 0 << 1 << "uno\tx\ndos\ty\n"
            << QStringList {"a=uno", "b=dos"};
    // With no current index the rows go after the last row.
    QTest::addRow("no current cell: at the end") << QStringList {"x=9"} << -1 << 0 << "a;1\nb;2\n"
                                                 << QStringList {"x=9", "a=1", "b=2"};
    // One column of text with commas stays one column: each line becomes one definition, commas
    // included.
    QTest::addRow("a column of definitions with commas, from elsewhere")
            << QStringList {"a=", "b="} << 0 << 1 << "Ciudad, capital del país\nPuerto, con muelle, grande\n"
            << QStringList {"a=Ciudad, capital del país", "b=Puerto, con muelle, grande"};
    // Blanks at the ends and control characters are removed from each cell, so only perro=un
    // animal is left.
    QTest::addRow("cells tidied of spaces and control characters")
            << QStringList {""} << 0 << 0 << QStringLiteral("  perro\u0001 \t un\u0007 animal \r\n")
            << QStringList {"perro=un animal"};
}

void TstEditor::pegar()
{
    QFETCH(QStringList, antes);
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(QString, texto);
    QFETCH(QStringList, despues);
    VentanaEditor *v = editorCon(QStringLiteral("T"), antes);
    // An invalid index clears the current cell, for the rows given as -1.
    v->tabla()->setCurrentIndex(fila < 0 ? QModelIndex() : v->modelo().index(fila, columna));
    QGuiApplication::clipboard()->setText(texto);
    v->tabla()->setFocus();
    // Ctrl+V is sent to the table, so the paste goes through the table's key handling and not a
    // direct call.
    QTest::keyClick(v->tabla(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textos(v->modelo().lista().filas()), despues);
    // However many rows were touched or added, the paste is one step on the stack, and one undo
    // brings back antes.
    QCOMPARE(v->pila().count(), 1);
    v->pila().undo();
    QCOMPARE(textos(v->modelo().lista().filas()), antes);
}

void TstEditor::deshacerYRehacer_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QList<int>>("elegidas");
    QTest::addColumn<QStringList>("despues");
    QTest::addColumn<QList<int>>("elegidasDespues");
    // From a, b, c, d.
    QTest::addRow("add a row") << "cmdAgregar_fila" << QList<int> {0} << QStringList {"a=1", "", "b=2", "c=3", "d=4"}
                               << QList<int> {1};
    // After a removal the selection is on the row that took the removed one's place.
    QTest::addRow("remove a row") << "cmdQuitar_fila" << QList<int> {1} << QStringList {"a=1", "c=3", "d=4"}
                                  << QList<int> {1};
    // Rows 0 and 2 go in a single command; the selection lands on row 0.
    QTest::addRow("remove rows apart, one step")
            << "cmdQuitar_fila" << QList<int> {0, 2} << QStringList {"b=2", "d=4"} << QList<int> {0};
    // A moved row stays selected in its new place.
    QTest::addRow("move up") << "cmdSubir" << QList<int> {2} << QStringList {"a=1", "c=3", "b=2", "d=4"}
                             << QList<int> {1};
    // Two selected rows move down past c together: c, a, b, d, with both still selected at 1 and
    // 2.
    QTest::addRow("move two down") << "cmdBajar" << QList<int> {0, 1} << QStringList {"c=3", "a=1", "b=2", "d=4"}
                                   << QList<int> {1, 2};
    // No move is possible, so no step is pushed; the else branch below checks that the count stays
    // 0.
    QTest::addRow("the first row does not go up")
            << "cmdSubir" << QList<int> {0} << QStringList {"a=1", "b=2", "c=3", "d=4"} << QList<int> {0};
    // Two pasted lines at row 3 overwrite d and add a row; both pasted rows end selected.
    QTest::addRow("paste") << "pegar" << QList<int> {3} << QStringList {"a=1", "b=2", "c=3", "x=0", "y=0"}
                           << QList<int> {3, 4};
    // Writing one cell is one step, like any button.
    QTest::addRow("write a cell") << "celda" << QList<int> {1} << QStringList {"a=1", "nuevo=2", "c=3", "d=4"}
                                  << QList<int> {1};
}

void TstEditor::deshacerYRehacer()
{
    QFETCH(QString, orden);
    QFETCH(QList<int>, elegidas);
    QFETCH(QStringList, despues);
    QFETCH(QList<int>, elegidasDespues);
    const QStringList antes {"a=1", "b=2", "c=3", "d=4"};
    VentanaEditor *v = editorCon(QStringLiteral("T"), antes);
    elegir(v, elegidas);
    // orden is a button's object name, except pegar and celda, which are not buttons and run here
    // directly.
    if (orden == u"pegar") {
        QGuiApplication::clipboard()->setText(QStringLiteral("x\t0\ny\t0\n"));
        v->pegar();
    } else if (orden == u"celda") {
        QVERIFY(v->modelo().setData(v->modelo().index(1, 0), QStringLiteral("nuevo")));
    } else {
        QTest::mouseClick(boton(v, orden.toLatin1().constData()), Qt::LeftButton);
    }
    QCOMPARE(textos(v->modelo().lista().filas()), despues);
    // Rows of every selected index, made unique and sorted through the set, since a whole-row
    // selection has one index for each column.
    auto filasElegidas = [v] {
        std::set<int> r;
        for (const QModelIndex &i : v->tabla()->selectionModel()->selectedIndexes())
            r.insert(i.row());
        return QList<int>(r.begin(), r.end());
    };
    // An order that changed nothing must push no step, so only a real change is undone and redone.
    if (despues != antes) {
        QCOMPARE(filasElegidas(), elegidasDespues);
        QCOMPARE(v->pila().count(), 1);
        QVERIFY(v->tieneCambios());
        // A change shows as a trailing * in the window's title.
        QVERIFY(v->windowTitle().endsWith(u'*'));
        // Ctrl+Z and Ctrl+Shift+Z go to the table. Undo clears tieneCambios, and redo restores
        // both the rows and the selection that belong to the step.
        QTest::keyClick(v->tabla(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textos(v->modelo().lista().filas()), antes);
        QVERIFY(!v->tieneCambios());
        QTest::keyClick(v->tabla(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(textos(v->modelo().lista().filas()), despues);
        QCOMPARE(filasElegidas(), elegidasDespues);
    } else {
        QCOMPARE(v->pila().count(), 0);
    }
}

// The title's typing is one step of the editor's stack, undone by Ctrl+Z in the field
// itself (the field's own undo would go behind the stack's back).
void TstEditor::tituloSeDeshaceEnLaPila()
{
    VentanaEditor *v = editores().nuevo();
    // An empty title shows as Nuevo cuestionario.
    QCOMPARE(v->windowTitle(), QStringLiteral("Nuevo cuestionario"));
    auto *campo = v->findChild<QLineEdit *>(QStringLiteral("txtTitulo"));
    QVERIFY(campo);
    campo->setFocus();
    QVERIFY(QTest::qWaitFor([campo] { return campo->hasFocus(); }));
    // Four keys typed into the title make one step, not four.
    QTest::keyClicks(campo, QStringLiteral("Rios"));
    QCOMPARE(v->windowTitle(), QStringLiteral("Rios*"));
    QCOMPARE(v->pila().count(), 1);
    // Ctrl+Z in the field empties it and brings back the empty-title window name.
    QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(campo->text(), QString());
    QCOMPARE(v->windowTitle(), QStringLiteral("Nuevo cuestionario"));
    // Ctrl+Shift+Z in the field brings back the typed title.
    QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(campo->text(), QStringLiteral("Rios"));
}

void TstEditor::comprobacionesEnVivo()
{
    VentanaEditor *v = editores().nuevo();
    ModeloDePares &m = v->modelo();
    auto *lista = v->findChild<QListWidget *>(QStringLiteral("lstComprobaciones"));
    auto *estado = v->findChild<QLabel *>(QStringLiteral("lblEstado"));
    QVERIFY(lista && estado);
    auto lineas = [lista] {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            r << lista->item(i)->text();
        return r;
    };
    // A new editor has no pairs, and its only check says so.
    QCOMPARE(lineas(), QStringList {QStringLiteral("Todavía no hay ningún par: hacen falta al menos dos.")});
    // A term without a definition adds a line for its row, placed before the count line.
    QVERIFY(m.setData(m.index(0, 0), QStringLiteral("perro")));
    QCOMPARE(lineas(),
             (QStringList {QStringLiteral("Fila 1: falta la definición."),
                           QStringLiteral("Todavía no hay ningún par: hacen falta al menos dos.")}));
    // The row is marked: a tint, a warning in its number, the problem for a screen reader.
    QVERIFY(m.index(0, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(m.index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Fila 1: falta la definición."));
    // The row's header shows an icon while the row has a problem.
    QVERIFY(!m.headerData(0, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("un animal")));
    // Once the row is complete, the tint is gone from the cell and the icon from the header.
    QVERIFY(!m.index(0, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(m.headerData(0, Qt::Vertical, Qt::DecorationRole).isNull());
    // One pair: the check says one is too few to play, and the status reads "1 par" in the
    // singular.
    QCOMPARE(lineas(), QStringList {QStringLiteral("Hay un solo par, y hacen falta al menos dos para jugar.")});
    QCOMPARE(estado->text(), QStringLiteral("1 par"));
    // 22 numbered rows inserted after row 0 with nothing replaced make 23 pairs.
    m.reemplazarFilas(QStringLiteral("Pegar"), 1, 0, filas(numeradas(22)));
    QCOMPARE(lineas(), QStringList {QStringLiteral("Todo en orden: la lista se puede probar y guardar.")});
    // The status names each board's size: 23 pairs give 3 boards of 8, 8 and 7.
    QCOMPARE(estado->text(), QStringLiteral("23 pares: 3 tableros de 8, 8 y 7"));
    // A repeated term plays: no check against it.
    QVERIFY(m.setData(m.index(2, 0), QStringLiteral("perro")));
    QCOMPARE(lineas(), QStringList {QStringLiteral("Todo en orden: la lista se puede probar y guardar.")});
    // A check leads to its row.
    QVERIFY(m.setData(m.index(5, 1), QString()));
    QCOMPARE(lista->item(0)->text(), QStringLiteral("Fila 6: falta la definición."));
    // Activating the check's item moves the table's current cell to that check's row.
    Q_EMIT lista->itemActivated(lista->item(0));
    QCOMPARE(v->tabla()->currentIndex().row(), 5);
}

// A list written by keyboard alone, in the order a teacher types it.
void TstEditor::escribirConElTecladoSolo()
{
    // Ctrl+N on the frame opens a new editor.
    QTest::keyClick(marco_.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(editores().abiertos().size(), 1);
    VentanaEditor *v = editores().abiertos().constFirst();
    QCOMPARE(v->windowTitle(), QStringLiteral("Nuevo cuestionario"));
    auto *campo = v->findChild<QLineEdit *>(QStringLiteral("txtTitulo"));
    campo->setFocus();
    QVERIFY(QTest::qWaitFor([campo] { return campo->hasFocus(); }));
    QTest::keyClicks(campo, QStringLiteral("Animales"));
    QTest::keyClick(campo, Qt::Key_Tab);
    QTableView *t = v->tabla();
    // Tab from the title field lands in the table.
    QCOMPARE(QApplication::focusWidget(), t);
    // Each key to whatever has the keyboard: the first one opens the cell's editor. The
    // view takes the text of a cell ended by Intro at its next turn.
    auto escribir = [](const QString &texto, Qt::Key fin) {
        // keyClick takes a Latin-1 char here, so the texts typed keep to Latin-1. Each key goes to
        // whatever has focus: first the table, then the cell editor it opens.
        for (const QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), fin);
        QCoreApplication::processEvents();
    };
    t->setCurrentIndex(v->modelo().index(0, 0));
    escribir(QStringLiteral("perro"), Qt::Key_Tab); // Tab in a cell goes on to the next cell
    escribir(QStringLiteral("un animal"), Qt::Key_Return);
    // Ctrl+Intro on the table adds a row and moves to its term.
    QTest::keyClick(t, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(t->currentIndex(), v->modelo().index(1, 0));
    escribir(QStringLiteral("gato"), Qt::Key_Tab);
    escribir(QStringLiteral("otro animal"), Qt::Key_Return);
    QTest::keyClick(t, Qt::Key_Return, Qt::ControlModifier);
    // A third row with only a term: sobra=.
    escribir(QStringLiteral("sobra"), Qt::Key_Return);
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"perro=un animal", "gato=otro animal", "sobra="}));
    // Delete on the table removes the half-written third row.
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"perro=un animal", "gato=otro animal"}));
    QCOMPARE(v->windowTitle(), QStringLiteral("Animales*"));
    // Tab order: the table, then the commands; Ctrl+Tab leaves the table.
    QTest::keyClick(t, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), boton(v, "cmdAgregar_fila"));
    // Ctrl+S sent to a button saves under the typed title in the teacher's folder and removes the
    // *.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(QDir(Editores::carpetaPropia()).filePath(QStringLiteral("Animales.kvtml"))));
    QCOMPARE(v->windowTitle(), QStringLiteral("Animales"));
}

void TstEditor::nombresAccesibles()
{
    VentanaEditor *v = editores().nuevo();
    // The name a screen reader reads, taken from Qt's accessibility interface for the widget.
    auto nombre = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    const std::pair<const char *, const char *> botones[] = {{"cmdAgregar_fila", "Agregar fila"},
                                                             {"cmdQuitar_fila", "Quitar fila"},
                                                             {"cmdSubir", "Subir"},
                                                             {"cmdBajar", "Bajar"},
                                                             {"cmdProbar", "Probar"},
                                                             {"cmdGuardar", "Guardar"},
                                                             {"cmdGuardar_como", "Guardar como..."}};
    for (const auto &[objeto, texto] : botones)
        QCOMPARE(nombre(boton(v, objeto)), QString::fromUtf8(texto));
    // The table, check list and title field need a name, and the table and check list a
    // description too, not only the buttons.
    QCOMPARE(nombre(v->tabla()), QStringLiteral("Pares"));
    QVERIFY(!v->tabla()->accessibleDescription().isEmpty());
    auto *lista = v->findChild<QListWidget *>(QStringLiteral("lstComprobaciones"));
    QCOMPARE(nombre(lista), QStringLiteral("Comprobaciones"));
    QVERIFY(!lista->accessibleDescription().isEmpty());
    QCOMPARE(nombre(v->findChild<QLineEdit *>(QStringLiteral("txtTitulo"))), QStringLiteral("Título"));
}

// A try plays the boards an opened file would give, through the open guard; the next try
// replaces them, and a board it no longer needs is put away.
void TstEditor::probarReemplazaLaPruebaAnterior()
{
    VentanaEditor *v = editorEscrito(QStringLiteral("Prueba"), numeradas(12));
    // Twelve rows give two boards, and the first holds six terms.
    QTest::mouseClick(boton(v, "cmdProbar"), Qt::LeftButton);
    QCOMPARE(v->tablerosDePrueba().size(), 2);
    const int k1 = v->tablerosDePrueba().at(0);
    const int k2 = v->tablerosDePrueba().at(1);
    // The first board becomes the active quiz, and its window is the active subwindow.
    QCOMPARE(juego().activo(), k1);
    QCOMPARE(juego().datos(k1).titulo, QStringLiteral("Prueba (1 de 2)"));
    QCOMPARE(juego().datos(k1).terminos.size(), 6);
    VentanaCuestionario *ventana = esc().ventanaCuestionario(k1);
    QVERIFY(ventana && ventana->isVisible());
    QCOMPARE(marco_->area()->activeSubWindow(), ventana);
    QVERIFY(v->tieneCambios()); // trying is not saving
    // Editing again from the board of the try brings back its editor.
    QCOMPARE(editores().editar(k1, marco_->archivos().rutaDeTablero(k1)), v);
    QCOMPARE(editores().abiertos().size(), 1);

    // Removes seven rows starting at index 5, leaving five.
    v->modelo().reemplazarFilas(QStringLiteral("Quitar"), 5, 7, {});
    QVERIFY(v->modelo().setData(v->modelo().index(0, 0), QStringLiteral("cambiado")));
    v->probar();
    // The second try reuses both board numbers instead of taking new ones.
    QCOMPARE(v->tablerosDePrueba(), (QList<int> {k1, k2}));
    QCOMPARE(juego().activo(), k1);
    // Five rows fit one board, so its title loses the "(1 de 2)".
    QCOMPARE(juego().datos(k1).titulo, QStringLiteral("Prueba"));
    QCOMPARE(juego().datos(k1).terminos.constFirst(), QStringLiteral("cambiado"));
    VentanaCuestionario *nueva = esc().ventanaCuestionario(k1);
    QVERIFY(nueva && nueva->isVisible());
    // The window for k1 is rebuilt with the new five terms.
    QCOMPARE(nueva->terminos().size(), size_t(5));
    // k2 is no longer needed: no board is loaded for it, and its item stays enabled.
    QVERIFY(!juego().tablero(k2));
    QVERIFY(juego().item(k2).habilitado);
    QVERIFY(mensajero_.textos.isEmpty());
    // cuestionarios() still equals k2, so the second try took no new board.
    QCOMPARE(juego().cuestionarios(), k2); // no board more than the first try made
}

void TstEditor::probarUnaListaConProblemas()
{
    // b has no definition, so the check stops the try.
    VentanaEditor *v = editorEscrito(QStringLiteral("Mal"), {"a=1", "b="});
    const int antes = juego().cuestionarios();
    v->probar();
    QCOMPARE(mensajero_.textos,
             QStringList {
                     QStringLiteral("Antes de probar la lista hay que corregir esto: Fila 2: falta la definición.")});
    // No board is taken, and no quiz becomes active.
    QCOMPARE(juego().cuestionarios(), antes);
    QVERIFY(!juego().activo());
}

// A built-in quiz opens as a copy: one row for each term a definition accepts, decoys left
// out, titled after the quiz, to be saved as a new list.
void TstEditor::editarUnoDelPrograma()
{
    // A quiz with a decoy definition and one that accepts several terms.
    int k = 0;
    // Scans the built-in boards from 1 for the first with one definition that accepts no term and
    // one that accepts several. The loop stops as soon as k is non-zero.
    for (int i = 1; i <= catalogo::total && !k; ++i) {
        const DatosDeTablero d = juego().datos(i);
        bool senuelo = false;
        bool varios = false;
        for (const FilasAceptadas &filas : d.acepta) {
            // acepta holds, for each definition, the terms it accepts; an empty entry is a
            // definition that no term takes.
            senuelo = senuelo || filas.isEmpty();
            varios = varios || filas.size() > 1;
        }
        if (senuelo && varios)
            k = i;
    }
    QVERIFY2(k, "no built-in quiz with a decoy and a shared definition");
    juego().cargarCuestionario(k);
    accion("mnuCuestionariosEditar_cuestionario")->trigger();
    QCOMPARE(editores().abiertos().size(), 1);
    VentanaEditor *v = editores().abiertos().constFirst();
    const DatosDeTablero d = juego().datos(k);
    QCOMPARE(v->windowTitle(), d.titulo);
    // A built-in board opens with no path, so it can only be saved as a new file.
    QVERIFY(v->ruta().isEmpty());
    QVERIFY(!v->tieneCambios());
    // One row for each accepted term–definition pair, so a decoy adds no row and a shared
    // definition adds one row per term.
    int filasEsperadas = 0;
    for (const FilasAceptadas &aceptadas : d.acepta)
        filasEsperadas += int(aceptadas.size());
    const QList<Par> &filas = v->modelo().lista().filas();
    QCOMPARE(filas.size(), filasEsperadas);
    for (const Par &p : filas) {
        // Each row must name a term and a definition of the board, and that definition must accept
        // that term.
        const int t = int(d.terminos.indexOf(p.termino));
        const int j = int(d.definiciones.indexOf(p.definicion));
        QVERIFY2(t >= 0 && j >= 0 && d.acepta.at(j).contains(t), qPrintable(p.termino + u" = " + p.definicion));
    }
}

// Saved into the teacher's folder under its title, it reads back as the same pairs and
// shows in "Mis cuestionarios" at once.
void TstEditor::guardarYVolverAAbrir()
{
    // Quotes, an ampersand and a newline in cells check that what is written is read back
    // unchanged.
    const QStringList pares {"Paraná=Río de la Plata", "Amazonas=Océano \"Atlántico\"", "Ñandú=Ave & corredora",
                             "Línea=dos\nrenglones"};
    VentanaEditor *v = editorEscrito(QStringLiteral("Ríos: América/Sur"), pares);
    QVERIFY(v->guardar());
    // The ':' and '/' of the title do not reach the file name: Ríos: América/Sur is saved as Ríos
    // América Sur.kvtml.
    const QString ruta = QDir(Editores::carpetaPropia()).filePath(QStringLiteral("Ríos América Sur.kvtml"));
    QCOMPARE(v->ruta(), ruta);
    QVERIFY(!v->tieneCambios());
    QVERIFY(mensajero_.textos.isEmpty());
    const ResultadoDeLectura leido = leerLista(ruta);
    if (const auto *error = std::get_if<ErrorDeLectura>(&leido))
        QFAIL(qPrintable(error->mensaje));
    // The title inside the file keeps both characters.
    QCOMPARE(std::get<ListaDePares>(leido).titulo, QStringLiteral("Ríos: América/Sur"));
    QCOMPARE(textos(std::get<ListaDePares>(leido).pares), pares);
    // No recovery copy is left after the save.
    QVERIFY(copiasDeRecuperacion().isEmpty());

    // The menu as it is once the scan its opening asks for has ended.
    QMenu menu;
    // The first fill starts the folder scan; the second, after the scan ends, must list the saved
    // title.
    marco_->archivos().llenarMisCuestionarios(&menu);
    QVERIFY(QTest::qWaitFor([this] { return !marco_->archivos().carpetasDelDocente().escaneando(); }));
    marco_->archivos().llenarMisCuestionarios(&menu);
    QStringList items;
    for (QAction *a : menu.actions())
        items << a->text();
    QVERIFY2(items.contains(QStringLiteral("Ríos: América/Sur")), qPrintable(items.join(u'|')));
}

void TstEditor::guardadaConElTituloDeLaVentana_data()
{
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("mostrado");
    // Runs of blanks and tabs become one space, and the ends are trimmed.
    QTest::addRow("blanks squeezed") << "  Ríos   de\tAmérica " << "Ríos de América";
    // An empty or blank title falls back to Nuevo cuestionario, both for the window and for the
    // file name.
    QTest::addRow("empty") << "" << "Nuevo cuestionario";
    QTest::addRow("only blanks") << "   " << "Nuevo cuestionario";
}

// The file takes the title the window shows, under the name made from it.
void TstEditor::guardadaConElTituloDeLaVentana()
{
    QFETCH(QString, escrito);
    QFETCH(QString, mostrado);
    VentanaEditor *v = editorEscrito(escrito, {"a=1", "b=2"});
    QCOMPARE(v->windowTitle(), mostrado + u'*');
    QVERIFY(v->guardar());
    QCOMPARE(v->ruta(), QDir(Editores::carpetaPropia()).filePath(mostrado + u".kvtml"));
    const QByteArray escrita = leer(v->ruta());
    // The KVTML's title element holds the title as shown, not as typed.
    QVERIFY2(escrita.contains(QByteArray("<title>" + mostrado.toUtf8() + "</title>")), escrita.constData());
}

void TstEditor::csvSigueSiendoCsv()
{
    const QString ruta = tmp_->filePath(QStringLiteral("vocabulario.csv"));
    // A header line and semicolons; the header is not read as a pair.
    QVERIFY(escribir(ruta, "Término;Definición\nperro;dog\ngato;cat\n"));
    // Opened and played first, then edited from the menu as the active quiz.
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    accion("mnuCuestionariosEditar_cuestionario")->trigger();
    QCOMPARE(editores().abiertos().size(), 1);
    VentanaEditor *v = editores().abiertos().constFirst();
    QCOMPARE(v->ruta(), ruta);
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"perro=dog", "gato=cat"}));
    QVERIFY(v->modelo().setData(v->modelo().index(1, 1), QStringLiteral("kitten")));
    QVERIFY(v->guardar());
    // After the save the content is still detected as text, not KVTML.
    QCOMPARE(detectarContenido(decodificarTexto(leer(ruta))), Contenido::Texto);
    const ResultadoDeLectura leido = leerLista(ruta);
    QVERIFY(std::holds_alternative<ListaDePares>(leido));
    QCOMPARE(textos(std::get<ListaDePares>(leido).pares), (QStringList {"perro=dog", "gato=kitten"}));
    QVERIFY(mensajero_.textos.isEmpty());
}

// Another program's file with lessons is never written over: saving says why and asks
// for another name; cancelled, the file is as it was.
void TstEditor::kvtmlAjenoNoSeReemplaza()
{
    const QString ruta = tmp_->filePath(QStringLiteral("lecciones.kvtml"));
    QVERIFY(QFile::copy(QStringLiteral(TAVIRINDO_FIXTURES "/lecciones.kvtml"), ruta));
    const QByteArray antes = leer(ruta);
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    accion("mnuCuestionariosEditar_cuestionario")->trigger();
    VentanaEditor *v = editores().abiertos().value(0);
    QVERIFY(v);
    QVERIFY(v->modelo().setData(v->modelo().index(0, 1), QStringLiteral("Atlántico")));
    // A null destination cancels the chooser that the refusal opens.
    dialogos_.destinos.push_back(std::nullopt);
    QVERIFY(!v->guardar());
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos.constFirst().contains(u"lecciones")
                     && mensajero_.textos.constFirst().contains(u"no lo reemplaza"),
             qPrintable(mensajero_.textos.constFirst()));
    // The refusal asks for another name exactly once.
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(leer(ruta), antes);
    QVERIFY(v->tieneCambios());

    // Another name: saved there; the foreign file is still untouched.
    const QString otra = tmp_->filePath(QStringLiteral("rios-propio"));
    // otra has no extension; type 0 gives it .kvtml, as the next check shows.
    dialogos_.destinos.push_back(Dialogos::Destino {otra, 0});
    QVERIFY(v->guardar());
    QCOMPARE(v->ruta(), otra + QStringLiteral(".kvtml"));
    QVERIFY(std::holds_alternative<ListaDePares>(leerLista(v->ruta())));
    QCOMPARE(leer(ruta), antes);
}

// "Guardar como": an extension the teacher typed decides the file's type, whatever type
// the chooser was left on; a name without one gets the chosen type's.
void TstEditor::guardarComoElNombreEscritoDecide_data()
{
    QTest::addColumn<QString>("escrito");
    // The chooser's type: 0 KVTML, 1 CSV, as the row names show.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<bool>("kvtml");
    QTest::newRow("lista.csv with KVTML chosen") << "lista.csv" << 0 << "lista.csv" << false;
    QTest::newRow("lista.kvtml with CSV chosen") << "lista.kvtml" << 1 << "lista.kvtml" << true;
    QTest::newRow("lista with CSV chosen") << "lista" << 1 << "lista.csv" << false;
}

void TstEditor::guardarComoElNombreEscritoDecide()
{
    QFETCH(QString, escrito);
    QFETCH(int, tipo);
    QFETCH(QString, archivo);
    QFETCH(bool, kvtml);
    VentanaEditor *v = editorEscrito(QStringLiteral("Capitales"), {"Roma=Italia", "Lima=Perú"});
    dialogos_.destinos.push_back(Dialogos::Destino {tmp_->filePath(escrito), tipo});
    QVERIFY(v->guardarComo());
    QCOMPARE(v->ruta(), tmp_->filePath(archivo));
    // KVTML is told from the bytes by its "<kvtml" tag.
    QCOMPARE(leer(v->ruta()).contains("<kvtml"), kvtml);
    const ResultadoDeLectura leido = leerLista(v->ruta());
    QVERIFY(std::holds_alternative<ListaDePares>(leido));
    QCOMPARE(textos(std::get<ListaDePares>(leido).pares), (QStringList {"Roma=Italia", "Lima=Perú"}));
    QVERIFY(mensajero_.textos.isEmpty());
}

void TstEditor::nombreOcupado_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("reemplazado");
    QTest::addColumn<int>("destinosPedidos");
    // Replace writes at once with no chooser; another name opens one chooser, with no destination
    // queued; cancel does neither.
    QTest::addRow("replace") << int(preguntas::NombreOcupado::Reemplazar) << true << 0;
    QTest::addRow("another name") << int(preguntas::NombreOcupado::OtroNombre) << false << 1;
    QTest::addRow("cancel") << int(preguntas::NombreOcupado::Cancelar) << false << 0;
}

void TstEditor::nombreOcupado()
{
    QFETCH(int, respuesta);
    QFETCH(bool, reemplazado);
    QFETCH(int, destinosPedidos);
    // A file already at the name the title gives, in the teacher's folder.
    const QString ruta = QDir(Editores::carpetaPropia()).filePath(QStringLiteral("Capitales.kvtml"));
    // Bytes different from anything the editor would write, so any overwrite shows.
    const QByteArray viejo = "x;1\ny;2\n";
    QVERIFY(escribir(ruta, viejo));
    VentanaEditor *v = editorEscrito(QStringLiteral("Capitales"), {"Roma=Italia", "Lima=Perú"});
    mensajero_.respuestas.push_back(respuesta);
    QCOMPARE(v->guardar(), reemplazado);
    QCOMPARE(preguntas(),
             QStringList {QStringLiteral(
                     "Ya hay un cuestionario llamado «Capitales.kvtml» en Mis cuestionarios. ¿Reemplazarlo?")});
    QCOMPARE(leer(ruta) != viejo, reemplazado);
    QCOMPARE(dialogos_.pedidosDestino.size(), destinosPedidos);
    // The list still has changes unless it was written.
    QCOMPARE(v->tieneCambios(), !reemplazado);
}

void TstEditor::cerrarConCambios_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("cerrado");
    QTest::addColumn<bool>("guardado");
    QTest::addRow("save") << int(preguntas::AlCerrar::Guardar) << true << true;
    QTest::addRow("discard") << int(preguntas::AlCerrar::Descartar) << true << false;
    QTest::addRow("cancel") << int(preguntas::AlCerrar::Cancelar) << false << false;
}

void TstEditor::cerrarConCambios()
{
    QFETCH(int, respuesta);
    QFETCH(bool, cerrado);
    QFETCH(bool, guardado);
    VentanaEditor *v = editorEscrito(QStringLiteral("Cerrar"), {"a=1", "b=2"});
    // A copy written by hand first, so the test can check whether closing removes it.
    v->escribirCopia();
    QCOMPARE(copiasDeRecuperacion().size(), 1);
    mensajero_.respuestas.push_back(respuesta);
    // close() reports whether the window closed, following the queued answer.
    QCOMPARE(v->close(), cerrado);
    QCOMPARE(preguntas(), QStringList {alCerrar(QStringLiteral("Cerrar"))});
    QCOMPARE(QFile::exists(QDir(Editores::carpetaPropia()).filePath(QStringLiteral("Cerrar.kvtml"))), guardado);
    // The copy goes with the list, saved or discarded; kept while the list stays open.
    QCOMPARE(copiasDeRecuperacion().size(), cerrado ? 0 : 1);

    // A list without changes closes without a question.
    mensajero_.preguntas.clear();
    // A list without changes must close with no question at all.
    VentanaEditor *limpio = editorCon(QStringLiteral("Limpio"), {"a=1"});
    QVERIFY(limpio->close());
    QVERIFY(mensajero_.preguntas.isEmpty());
}

// Closing the program asks for each list with changes; cancelled, nothing closes.
void TstEditor::salirConCambiosPregunta()
{
    VentanaEditor *v = editorEscrito(QStringLiteral("Abierta"), {"a=1", "b=2"});
    // A second editor without changes, which must not be asked about.
    editorCon(QStringLiteral("Sin cambios"), {"a=1"});
    mensajero_.respuestas.push_back(int(preguntas::AlCerrar::Cancelar));
    // Cancelling the question stops the frame's close, and both editors stay open.
    QVERIFY(!marco_->close());
    QCOMPARE(preguntas(), QStringList {alCerrar(QStringLiteral("Abierta"))});
    QVERIFY(marco_->isVisible());
    QCOMPARE(editores().abiertos().size(), 2);
    QVERIFY(v->isVisible());

    mensajero_.respuestas.push_back(int(preguntas::AlCerrar::Descartar));
    accion("mnuCuestionariosSalir")->trigger();
    // Quitting asks again about the same list, so two questions in all.
    QCOMPARE(mensajero_.preguntas.size(), 2);
    // After Descartar the editors are gone or no longer visible.
    QVERIFY(editores().abiertos().isEmpty() || !editores().abiertos().constFirst()->isVisible());
}

// A program that stops dead leaves its copy; the next start opens it in an editor, marked
// as changed and said to be recovered.
void TstEditor::copiaOfrecidaTrasUnaCaida()
{
    // The frame is destroyed before the child runs, and abrirMarco below opens a new one, as a
    // restart would.
    marco_.reset();
    QProcess caida;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child run without a display.
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    caida.setProcessEnvironment(entorno);
    caida.start(QStringLiteral(TAVIRINDO_CAIDA), QStringList {});
    // Waits up to 60 seconds for the child.
    QVERIFY(caida.waitForFinished(60000));
    // Its output shows the copy was written before the kill.
    QCOMPARE(caida.readAllStandardOutput(), QByteArray("copia escrita\n"));
    // CrashExit: the child ended by the signal, not by returning.
    QCOMPARE(caida.exitStatus(), QProcess::CrashExit);
    QCOMPARE(copiasDeRecuperacion().size(), 1);

    QVERIFY(abrirMarco());
    // Polled, since the recovered editor may open after abrirMarco returns.
    QTRY_COMPARE(editores().abiertos().size(), 1);
    VentanaEditor *v = editores().abiertos().constFirst();
    // The rows the killed program wrote: uno=1, and dos with an empty definition.
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"uno=1", "dos="}));
    QCOMPARE(v->windowTitle(), QStringLiteral("Sin guardar*"));
    QVERIFY(v->tieneCambios());
    QVERIFY(v->findChild<QLabel *>(QStringLiteral("lblRecuperada"))->isVisible());

    // Held by this program now: another start would not open it again.
    QVERIFY(Recuperacion::huerfanas(Editores::carpetaDeRecuperacion()).empty());
    mensajero_.respuestas.push_back(int(preguntas::AlCerrar::Descartar));
    QVERIFY(v->close());
    // Discarding the recovered list removes its copy.
    QVERIFY(copiasDeRecuperacion().isEmpty());
}

// A teacher's file opened in the editor and saved with a change: what the editor cannot
// hold is never lost. A half-written row is a row to finish (saving waits for it);
// anything else stops the save, says what would go, and asks for another name in the
// teacher's folder; what the editor keeps (a lesson of every entry, the columns' names)
// is saved.
void TstEditor::guardarNoPierdeNada_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QString>("resultado"); // "fila", "preguntado" or "conservado"
    QTest::addColumn<QString>("palabras"); // in the check of the row, the message, or the saved file
    // A KVTML head declaring two languages, identifiers 0 and 1; dos then adds the entries
    // perro/dog and gato/cat.
    const QByteArray cabeza = "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers><identifier id=\"0\">"
                              "<name>Español</name><locale>es</locale></identifier><identifier id=\"1\">"
                              "<name>Inglés</name><locale>en</locale></identifier></identifiers><entries>";
    const QByteArray dos = "<entry id=\"0\"><translation id=\"0\"><text>perro</text></translation>"
                           "<translation id=\"1\"><text>dog</text></translation></entry>"
                           "<entry id=\"1\"><translation id=\"0\"><text>gato</text></translation>"
                           "<translation id=\"1\"><text>cat</text></translation></entry>";
    // París has no definition: a row to finish, not a loss.
    QTest::newRow("CSV, half-written row") << "l.csv" << QByteArray("perro;dog\nParís;\ngato;cat\n") << "fila"
                                           << "Fila 2: falta la definición.";
    // A row with only a definition: its term is missing.
    QTest::newRow("CSV, a lone half-written row") << "l.csv" << QByteArray("perro;dog\n;Roma\n") << "fila"
                                                  << "Fila 2: falta el término.";
    // Unidad 3 alone on its line has one item only, which the editor cannot hold.
    QTest::newRow("CSV, note line") << "l.csv" << QByteArray("Unidad 3\nperro;dog\ngato;cat\n") << "preguntado"
                                    << "1 línea con un solo dato";
    QTest::newRow("CSV, third column") << "l.csv" << QByteArray("perro;dog;sustantivo\ngato;cat\n") << "preguntado"
                                       << "una tercera columna";
    // Entry 2 has only translation 1, so row 3 lacks its term.
    QTest::newRow("KVTML, incomplete entry")
            << "l.kvtml"
            << cabeza + dos + "<entry id=\"2\"><translation id=\"1\"><text>mouse</text></translation></entry>"
                    + "</entries></kvtml>"
            << "fila"
            << "Fila 3: falta el término.";
    QTest::newRow("KVTML, comments") << "l.kvtml"
                                     << cabeza
                    + QByteArray(dos).replace("<text>dog</text>", "<text>dog</text><comment>ojo</comment>")
                    + "</entries></kvtml>"
                                     << "preguntado"
                                     << "el comentario de 1 entrada";
    QTest::newRow("KVTML, description")
            << "l.kvtml"
            << QByteArray(cabeza).replace("<identifiers>",
                                          "<information><title>Animales</title><comment>Para segundo año</comment>"
                                          "</information><identifiers>")
                    + dos + "</entries></kvtml>"
            << "preguntado"
            << "los datos del archivo";
    QTest::newRow("KVTML, pictures") << "l.kvtml"
                                     << cabeza
                    + QByteArray(dos).replace("<text>dog</text>", "<text>dog</text><image>dog.png</image>")
                    + "</entries></kvtml>"
                                     << "preguntado"
                                     << "1 imagen";
    // A single lesson holding every entry is kept and written back.
    QTest::newRow("KWordQuiz's one lesson") << "l.kvtml"
                                            << cabeza + dos
                    + "</entries><lessons><container><name>Default Lesson</name><entry id=\"0\"/><entry id=\"1\"/>"
                      "</container></lessons></kvtml>"
                                            << "conservado"
                                            << "<name>Default Lesson</name>";
    // Language names are kept.
    QTest::newRow("two languages") << "l.kvtml" << cabeza + dos + "</entries></kvtml>"
                                   << "conservado"
                                   << "<name>Inglés</name>";
    // A CSV header becomes the quoted column names of the saved file.
    QTest::newRow("CSV with its column names")
            << "l.csv" << QByteArray("Español;Inglés\nperro;dog\ngato;cat\n") << "conservado"
            << "\"Español\";\"Inglés\"";
}

void TstEditor::guardarNoPierdeNada()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, datos);
    QFETCH(QString, resultado);
    QFETCH(QString, palabras);
    const QString ruta = tmp_->filePath(nombre);
    QVERIFY(escribir(ruta, datos));
    VentanaEditor *v = editores().editar(0, ruta);
    QVERIFY(v);
    // A change in the first row, so the save has something to write.
    QVERIFY(v->modelo().setData(v->modelo().index(0, 1), QStringLiteral("hound")));
    // A null destination ends any chooser the save opens.
    dialogos_.destinos.push_back(std::nullopt);
    const bool guardado = v->guardar();
    if (resultado == u"fila") {
        // Shown as a row with what it lacks; the save waits until it is finished.
        QVERIFY(!guardado);
        QVERIFY2(v->modelo().comprobacion().problemaDeFila.contains(palabras),
                 qPrintable(v->modelo().comprobacion().problemas.join(u'|')));
        QCOMPARE(leer(ruta), datos);
        // The problem row is found from its check text; a missing term means column 0, otherwise
        // column 1.
        const int fila = int(v->modelo().comprobacion().problemaDeFila.indexOf(palabras));
        const int columna = palabras.contains(u"término") ? 0 : 1;
        QVERIFY(v->modelo().setData(v->modelo().index(fila, columna), QStringLiteral("acabado")));
        QVERIFY(v->guardar());
        const ResultadoDeLectura leido = leerLista(ruta);
        QVERIFY(std::holds_alternative<ListaDePares>(leido));
        // Once the row is finished the save goes through, and every row reads back.
        QCOMPARE(std::get<ListaDePares>(leido).pares.size(), v->modelo().lista().filas().size());
    } else if (resultado == u"preguntado") {
        QVERIFY(!guardado);
        QCOMPARE(mensajero_.textos.size(), 1);
        QVERIFY2(mensajero_.textos.constFirst().contains(palabras), qPrintable(mensajero_.textos.constFirst()));
        QCOMPARE(leer(ruta), datos);
        // Another name, in the teacher's own folder.
        QCOMPARE(dialogos_.pedidosDestino.size(), 1);
        const QFileInfo inicial(dialogos_.pedidosDestino.constFirst().rutaInicial);
        // The chooser starts in the teacher's folder, at a name not yet taken.
        QCOMPARE(inicial.absolutePath(), QFileInfo(Editores::carpetaPropia()).absoluteFilePath());
        QVERIFY(!inicial.exists());
        QVERIFY(v->tieneCambios());
    } else {
        QVERIFY2(guardado, qPrintable(mensajero_.textos.join(u'|')));
        QVERIFY(mensajero_.textos.isEmpty());
        QVERIFY(dialogos_.pedidosDestino.isEmpty());
        // The kept part is in the saved bytes, and the changed pair reads back.
        QVERIFY2(QString::fromUtf8(leer(ruta)).contains(palabras), leer(ruta).constData());
        const ResultadoDeLectura leido = leerLista(ruta);
        QVERIFY(std::holds_alternative<ListaDePares>(leido));
        QCOMPARE(textos(std::get<ListaDePares>(leido).pares), (QStringList {"perro=hound", "gato=cat"}));
    }
}

// A file changed on disk since the editor read it (a colleague's edit on a shared
// folder) is replaced only when the teacher says so.
void TstEditor::guardarSobreUnCambioAjeno_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QByteArray>("queda");
    // queda is the content expected on disk afterwards; it is empty for replace, where the file is
    // checked for gata instead.
    QTest::newRow("cancel") << int(preguntas::CambiadoEnDisco::Cancelar) << QByteArray("perro;dog\ngato;gatito\n");
    QTest::newRow("other name") << int(preguntas::CambiadoEnDisco::OtroNombre)
                                << QByteArray("perro;dog\ngato;gatito\n");
    QTest::newRow("replace") << int(preguntas::CambiadoEnDisco::Reemplazar) << QByteArray();
}

void TstEditor::guardarSobreUnCambioAjeno()
{
    QFETCH(int, respuesta);
    QFETCH(QByteArray, queda);
    const QString ruta = tmp_->filePath(QStringLiteral("compartida.csv"));
    QVERIFY(escribir(ruta, "perro;dog\ngato;cat\n"));
    VentanaEditor *v = editores().editar(0, ruta);
    QVERIFY(v);
    QVERIFY(v->modelo().setData(v->modelo().index(0, 1), QStringLiteral("hound")));
    // Saving once with nothing changed on disk asks nothing.
    QVERIFY(v->guardar());
    QVERIFY(mensajero_.preguntas.isEmpty());
    // Another writer changes the file after the editor's save.
    QVERIFY(escribir(ruta, "perro;dog\ngato;gatito\n"));
    QVERIFY(v->modelo().setData(v->modelo().index(1, 0), QStringLiteral("gata")));
    mensajero_.respuestas.push_back(respuesta);
    dialogos_.destinos.push_back(std::nullopt);
    const bool guardado = v->guardar();
    QCOMPARE(preguntas().size(), 1);
    QVERIFY2(preguntas()[0].startsWith(QStringLiteral("«compartida.csv» cambió en el disco")),
             qPrintable(preguntas()[0]));
    QCOMPARE(guardado, queda.isEmpty());
    // Only OtroNombre opens a chooser, and the queued null destination cancels it.
    QCOMPARE(dialogos_.pedidosDestino.size(), respuesta == int(preguntas::CambiadoEnDisco::OtroNombre) ? 1 : 0);
    if (!queda.isEmpty()) {
        QCOMPARE(leer(ruta), queda);
        QVERIFY(v->tieneCambios());
    } else {
        QVERIFY(QString::fromUtf8(leer(ruta)).contains(u"gata"));
        // Saved: the next save has nothing new on disk to ask about.
        QVERIFY(v->modelo().setData(v->modelo().index(1, 1), QStringLiteral("kitty")));
        QVERIFY(v->guardar());
        QCOMPARE(mensajero_.preguntas.size(), 1);
    }
}

// A CSV keeps no title: a title changed in the editor asks whether the file takes its
// name or the list becomes KVTML, which keeps it.
void TstEditor::tituloDeUnaPlanilla_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QStringList>("archivos");
    QTest::addColumn<QString>("ruta");
    QTest::newRow("rename the file") << int(preguntas::TituloSinLugar::RenombrarArchivo)
                                     << QStringList {"Animales de la granja.csv"} << "Animales de la granja.csv";
    QTest::newRow("save as KVTML") << int(preguntas::TituloSinLugar::GuardarKvtml)
                                   << QStringList {"animales.csv", "animales.kvtml"} << "animales.kvtml";
    QTest::newRow("cancel") << int(preguntas::TituloSinLugar::Cancelar) << QStringList {"animales.csv"}
                            << "animales.csv";
}

void TstEditor::tituloDeUnaPlanilla()
{
    QFETCH(int, respuesta);
    QFETCH(QStringList, archivos);
    QFETCH(QString, ruta);
    QDir carpeta(tmp_->filePath(QStringLiteral("listas")));
    QVERIFY(carpeta.mkpath(QStringLiteral(".")));
    const QString csv = carpeta.filePath(QStringLiteral("animales.csv"));
    QVERIFY(escribir(csv, "perro;dog\ngato;cat\n"));
    VentanaEditor *v = editores().editar(0, csv);
    QVERIFY(v);
    // A CSV's title comes from its file name without the extension.
    QCOMPARE(v->modelo().lista().titulo(), QStringLiteral("animales"));
    v->modelo().cambiarTitulo(QStringLiteral("Animales de la granja"));
    mensajero_.respuestas.push_back(respuesta);
    QCOMPARE(v->guardar(), respuesta != int(preguntas::TituloSinLugar::Cancelar));
    QCOMPARE(preguntas().size(), 1);
    QVERIFY2(preguntas()[0].startsWith(QStringLiteral("«animales.csv» es una planilla o un texto, que no guarda el "
                                                      "título de la lista: al abrirlo de nuevo la lista ya no se "
                                                      "llamaría «Animales de la granja».")),
             qPrintable(preguntas()[0]));
    // Renaming leaves one file; saving as KVTML leaves the CSV next to the new file; cancelling
    // leaves the CSV alone.
    QCOMPARE(carpeta.entryList(QDir::Files), archivos);
    QCOMPARE(v->ruta(), carpeta.filePath(ruta));
    if (respuesta == int(preguntas::TituloSinLugar::Cancelar))
        return;
    const ResultadoDeLectura leido = leerLista(v->ruta());
    QVERIFY(std::holds_alternative<ListaDePares>(leido));
    // The title now survives a read.
    QCOMPARE(std::get<ListaDePares>(leido).titulo, QStringLiteral("Animales de la granja"));
    // Asked once: the title now has its place.
    QVERIFY(v->modelo().setData(v->modelo().index(0, 1), QStringLiteral("hound")));
    QVERIFY(v->guardar());
    QCOMPARE(mensajero_.preguntas.size(), 1);
}

// "Guardar como" under another name asks whether the title follows it.
void TstEditor::guardarComoCambiaElTitulo_data()
{
    QTest::addColumn<bool>("cambiar");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("yes") << true << "Ríos de Europa";
    QTest::newRow("no") << false << "Ríos";
}

void TstEditor::guardarComoCambiaElTitulo()
{
    QFETCH(bool, cambiar);
    QFETCH(QString, titulo);
    VentanaEditor *v = editorEscrito(QStringLiteral("Ríos"), {"Rin=Alemania", "Danubio=Mar Negro"});
    // Saved once under its title first, so the name given in the chooser differs from the title.
    QVERIFY(v->guardar());
    // Answer 0 takes the new title, and 1 keeps the old one.
    mensajero_.respuestas.push_back(cambiar ? 0 : 1);
    dialogos_.destinos.push_back(Dialogos::Destino {tmp_->filePath(QStringLiteral("Ríos de Europa.kvtml")), 0});
    QVERIFY(v->guardarComo());
    QCOMPARE(preguntas(),
             QStringList {QStringLiteral("¿Cambiar también el título de la lista, «Ríos», por «Ríos de "
                                         "Europa»?")});
    QCOMPARE(v->modelo().lista().titulo(), titulo);
    QCOMPARE(v->findChild<QLineEdit *>(QStringLiteral("txtTitulo"))->text(), titulo);
    // The answer does not leave the list changed.
    QVERIFY(!v->tieneCambios());
    const ResultadoDeLectura leido = leerLista(v->ruta());
    QVERIFY(std::holds_alternative<ListaDePares>(leido));
    QCOMPARE(std::get<ListaDePares>(leido).titulo, titulo);
}

// Every failed save says why, the first of the program's life too.
void TstEditor::noSePudoGuardarDicePorQue_data()
{
    QTest::addColumn<QString>("escrito"); // the name given in the chooser, under the temporary folder
    QTest::addColumn<QString>("motivo");
    QTest::newRow("a folder of that name") << "carpeta.kvtml"
                                           << "ya existe una carpeta con ese nombre";
    QTest::newRow("no such folder") << "no-hay/lista.kvtml"
                                    << "no existe";
    // A 306-character name.
    QTest::newRow("a name too long") << QString(300, u'x') + QStringLiteral(".kvtml") << "demasiado largo";
}

void TstEditor::noSePudoGuardarDicePorQue()
{
    QFETCH(QString, escrito);
    QFETCH(QString, motivo);
    // The folder named in the first row is made for every row.
    QVERIFY(QDir(tmp_->path()).mkdir(QStringLiteral("carpeta.kvtml")));
    VentanaEditor *v = editorEscrito(QStringLiteral("Ríos"), {"Rin=Alemania", "Danubio=Mar Negro"});
    dialogos_.destinos.push_back(Dialogos::Destino {tmp_->filePath(escrito), 0});
    QVERIFY(!v->guardarComo());
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos.constFirst().contains(motivo), qPrintable(mensajero_.textos.constFirst()));
    // A failed save keeps the list's changes.
    QVERIFY(v->tieneCambios());
}

// A paste larger than a list could hold is refused at once, by its size.
void TstEditor::pegadoEnormeSeRechaza()
{
    VentanaEditor *v = editorCon(QStringLiteral("T"), {"a=1", "b=2"});
    elegir(v, {1});
    // 8 × 1024 × 1024 = 8,388,608 characters.
    QGuiApplication::clipboard()->setText(QString(8 * 1024 * 1024, u'x'));
    v->pegar();
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos.constFirst().contains(u"demasiado grande"), qPrintable(mensajero_.textos.constFirst()));
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"a=1", "b=2"}));
    QVERIFY(!v->tieneCambios());
    // The clipboard is cleared so this text does not reach a later paste.
    QGuiApplication::clipboard()->clear();
}

namespace {

// A background or foreground role may hold a QBrush or a QColor; the brush's color is used when it
// is valid, otherwise the value is read as a color.
QColor colorDe(const QVariant &v) { return v.value<QBrush>().color().isValid() ? v.value<QBrush>().color() : v.value<QColor>(); }

// WCAG's relative luminance and contrast ratio.
double luminancia(const QColor &c)
{
    // sRGB to linear for one channel: 0.5 gives ((0.5 + 0.055) / 1.055)^2.4 ≈ 0.214.
    auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor &a, const QColor &b)
{
    const double la = luminancia(a);
    const double lb = luminancia(b);
    // The ratio runs from 1 to 21: white on black is (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An open cell editor lives inside the table, so it is reported as the table and the rows can name
// "tabla" either way.
QWidget *dondeEstaElFoco(VentanaEditor *v)
{
    QWidget *f = QApplication::focusWidget();
    if (f && v->tabla()->isAncestorOf(f))
        return v->tabla();
    return f;
}

} // namespace

void TstEditor::teclasDeLaTabla_data()
{
    QTest::addColumn<QPoint>("desde"); // x: column, y: row
    QTest::addColumn<bool>("escribiendo"); // a cell open, "x" typed in it
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<QPoint>("hasta");
    QTest::addColumn<int>("filas");
    QTest::addColumn<QString>("foco"); // the table, or a control's object name
    // Modifiers are stored as ints, since the columns are int.
    const int ctrl = int(Qt::ControlModifier);
    const int shift = int(Qt::ShiftModifier);
    // From the rows a=1, b=2.
    QTest::addRow("Tab in the last cell adds a row") << QPoint(1, 1) << false << int(Qt::Key_Tab) << 0 << QPoint(0, 2)
                                                     << 3 << "tabla";
    // The same with a cell open: the typed x stays, and a row is still added.
    QTest::addRow("Tab in the last cell being written adds a row")
            << QPoint(1, 1) << true << int(Qt::Key_Tab) << 0 << QPoint(0, 2) << 3 << "tabla";
    QTest::addRow("Tab goes on to the next cell") << QPoint(1, 0) << false << int(Qt::Key_Tab) << 0 << QPoint(0, 1)
                                                  << 2 << "tabla";
    // Backtab is what Shift+Tab sends, so both the key and Shift are passed.
    QTest::addRow("Shift+Tab in the first cell stays") << QPoint(0, 0) << false << int(Qt::Key_Backtab) << shift
                                                       << QPoint(0, 0) << 2 << "tabla";
    QTest::addRow("Shift+Tab in the first cell being written stays")
            << QPoint(0, 0) << true << int(Qt::Key_Backtab) << shift << QPoint(0, 0) << 2 << "tabla";
    QTest::addRow("Ctrl+Tab leaves for the commands") << QPoint(0, 0) << false << int(Qt::Key_Tab) << ctrl
                                                      << QPoint(0, 0) << 2 << "cmdAgregar_fila";
    QTest::addRow("Ctrl+Tab leaves a cell being written") << QPoint(1, 0) << true << int(Qt::Key_Tab) << ctrl
                                                          << QPoint(1, 0) << 2 << "cmdAgregar_fila";
    QTest::addRow("Ctrl+Shift+Tab leaves for the title")
            << QPoint(0, 1) << false << int(Qt::Key_Backtab) << (ctrl | shift) << QPoint(0, 1) << 2 << "txtTitulo";
    // Ctrl+Intro while writing a definition adds a row and moves to its term.
    QTest::addRow("Ctrl+Intro in a definition being written: the new row's term")
            << QPoint(1, 0) << true << int(Qt::Key_Return) << ctrl << QPoint(0, 1) << 3 << "tabla";
}

// A spreadsheet's keys: Tab never wraps to the first row nor leaves for the title, where
// the next key typed would write over a term or the title.
void TstEditor::teclasDeLaTabla()
{
    QFETCH(QPoint, desde);
    QFETCH(bool, escribiendo);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(QPoint, hasta);
    QFETCH(int, filas);
    QFETCH(QString, foco);
    VentanaEditor *v = editorCon(QStringLiteral("T"), {"a=1", "b=2"});
    QTableView *t = v->tabla();
    t->setFocus();
    // Waits for real focus, since keys sent to an unfocused table would go elsewhere.
    QVERIFY(QTest::qWaitFor([t] { return t->hasFocus(); }));
    const QModelIndex inicio = v->modelo().index(desde.y(), desde.x());
    t->setCurrentIndex(inicio);
    if (escribiendo) {
        // edit opens the cell's editor, which must be a QLineEdit inside the viewport.
        t->edit(inicio);
        auto *celda = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(celda && t->viewport()->isAncestorOf(celda));
        celda->selectAll();
        // selectAll and then x replaces the cell's text with x.
        QTest::keyClick(celda, Qt::Key_X);
    }
    // Sent to the focus holder: the cell editor while writing, otherwise the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    // Some moves happen on the view's next turn.
    QCoreApplication::processEvents();
    QCOMPARE(v->modelo().rowCount(), filas);
    QCOMPARE(t->currentIndex(), v->modelo().index(hasta.y(), hasta.x()));
    QWidget *esperado = foco == u"tabla" ? static_cast<QWidget *>(t) : v->findChild<QWidget *>(foco);
    QCOMPARE(dondeEstaElFoco(v), esperado);
    // No key here may write the title.
    QCOMPARE(v->modelo().lista().titulo(), QStringLiteral("T"));
    if (escribiendo) {
        // What was typed is in its cell, and nothing else changed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(inicio.data().toString(), QStringLiteral("x"));
    }
    // The first term changes only when the cell being written was a's.
    QCOMPARE(v->modelo().lista().filas().value(0).termino, escribiendo && inicio == v->modelo().index(0, 0) ? "x" : "a");
}

void TstEditor::tituloEscritoYRestaurado_data()
{
    QTest::addColumn<QString>("guardado"); // "si": the list was saved once before
    QTest::addRow("a letter typed and deleted") << "no";
    QTest::addRow("a letter typed and deleted after saving") << "si";
}

// A title typed and put back as it was leaves no change to save, nor a step to undo.
void TstEditor::tituloEscritoYRestaurado()
{
    QFETCH(QString, guardado);
    VentanaEditor *v = editorCon(QStringLiteral("Rios"), {"a=1", "b=2"});
    if (guardado == u"si") {
        QVERIFY(v->modelo().setData(v->modelo().index(0, 1), QStringLiteral("uno")));
        QVERIFY(v->guardar());
    }
    // Steps before typing, including the one the save branch adds.
    const int pasos = v->pila().count();
    auto *campo = v->findChild<QLineEdit *>(QStringLiteral("txtTitulo"));
    campo->setFocus();
    QVERIFY(QTest::qWaitFor([campo] { return campo->hasFocus(); }));
    // Cursor to the end, so x is appended: Riosx.
    campo->end(false);
    QTest::keyClick(campo, Qt::Key_X);
    QVERIFY(v->tieneCambios());
    QVERIFY(v->windowTitle().endsWith(u'*'));
    // Backspace restores Rios, so the change goes and no step is added.
    QTest::keyClick(campo, Qt::Key_Backspace);
    QCOMPARE(campo->text(), QStringLiteral("Rios"));
    QVERIFY(!v->tieneCambios());
    QCOMPARE(v->windowTitle(), QStringLiteral("Rios"));
    QCOMPARE(v->pila().count(), pasos);
    // Retyped whole, the same.
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("Rios"));
    QVERIFY(!v->tieneCambios());
}

// A column copied in the editor and pasted back is the same cells: a comma in each of
// them (which text from elsewhere would be split at) splits nothing.
void TstEditor::copiarUnaColumnaConComas()
{
    VentanaEditor *v = editorCon(QStringLiteral("T"), {"Roma=Ciudad, capital", "Lima=Puerto, grande", "Quito="});
    QTableView *t = v->tabla();
    t->setFocus();
    t->setCurrentIndex(v->modelo().index(0, 1));
    // Rows 0 and 1 of the definitions, not Quito's empty one.
    t->selectionModel()->select(QItemSelection(v->modelo().index(0, 1), v->modelo().index(1, 1)),
                                QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *datos = QGuiApplication::clipboard()->mimeData();
    // The kTipoDeCeldas format marks cells copied from the editor; the plain text holds one line
    // per cell.
    QVERIFY(datos && datos->hasFormat(QString::fromLatin1(kTipoDeCeldas)));
    QCOMPARE(datos->text(), QStringLiteral("Ciudad, capital\nPuerto, grande\n"));
    VentanaEditor *otro = editorCon(QStringLiteral("Otra"), {"a=", "b="});
    otro->tabla()->setFocus();
    otro->tabla()->setCurrentIndex(otro->modelo().index(0, 1));
    // Pasted at the other editor's first definition, the two cells fill rows 0 and 1.
    QTest::keyClick(otro->tabla(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textos(otro->modelo().lista().filas()), (QStringList {"a=Ciudad, capital", "b=Puerto, grande"}));
}

void TstEditor::unaPreguntaAlSalir_data()
{
    QTest::addColumn<bool>("conElMenu"); // else the frame's close box
    QTest::addColumn<int>("primera"); // the answer for the first list; the second is discarded
    QTest::addRow("Salir, discard both") << true << int(preguntas::AlCerrar::Descartar);
    QTest::addRow("close box, discard both") << false << int(preguntas::AlCerrar::Descartar);
    QTest::addRow("Salir, save one, discard the other") << true << int(preguntas::AlCerrar::Guardar);
}

// Closing the program with unsaved lists asks once for each; «Descartar» is final (the
// windows the program's end closes ask nothing again), and nothing discarded is written.
void TstEditor::unaPreguntaAlSalir()
{
    QFETCH(bool, conElMenu);
    QFETCH(int, primera);
    editorEscrito(QStringLiteral("Primera"), {"a=1", "b=2"});
    editorEscrito(QStringLiteral("Segunda"), {"c=3", "d=4"});
    // Answers in order: the row's for the first list, Descartar for the second.
    mensajero_.respuestas = {primera, int(preguntas::AlCerrar::Descartar)};
    // Quitting closes every window only while the event loop runs, as in the program.
    QTimer::singleShot(0, marco_.get(), [this, conElMenu] {
        if (conElMenu)
            accion("mnuCuestionariosSalir")->trigger();
        else
            marco_->close();
    });
    // If the loop never ends, the guard ends it with 7 after 20 seconds, so the QCOMPARE below
    // fails instead of hanging.
    QTimer guardia;
    guardia.setSingleShot(true);
    connect(&guardia, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    guardia.start(20000);
    // exec returns 0 when the program quits normally.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(preguntas(), (QStringList {alCerrar(QStringLiteral("Primera")), alCerrar(QStringLiteral("Segunda"))}));
    const QDir propia(Editores::carpetaPropia());
    QCOMPARE(propia.exists(QStringLiteral("Primera.kvtml")), primera == int(preguntas::AlCerrar::Guardar));
    QVERIFY(!propia.exists(QStringLiteral("Segunda.kvtml")));
    // No recovery copy is left behind.
    QVERIFY(copiasDeRecuperacion().isEmpty());
}

void TstEditor::ningunaPreguntaEscribeConIntro_data()
{
    QTest::addColumn<QString>("pregunta");
    QTest::addColumn<QString>("predeterminado");
    QTest::addColumn<int>("respuesta");
    QTest::addRow("closing with changes") << "alCerrar"
                                          << "&Cancelar" << int(preguntas::AlCerrar::Cancelar);
    QTest::addRow("a name that is taken") << "nombreOcupado"
                                          << "&Otro nombre..." << int(preguntas::NombreOcupado::OtroNombre);
}

// The real boxes: Enter presses a button that writes nothing.
void TstEditor::ningunaPreguntaEscribeConIntro()
{
    QFETCH(QString, pregunta);
    QFETCH(QString, predeterminado);
    QFETCH(int, respuesta);
    MensajeroModal modal;
    QString boton;
    // Runs once the box's own loop starts: it keeps the default button's text and presses Return
    // on it.
    QTimer::singleShot(0, qApp, [&boton] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caja)
            return;
        if (caja->defaultButton())
            boton = caja->defaultButton()->text();
        QTest::keyClick(caja, Qt::Key_Return);
    });
    const int r = pregunta == u"alCerrar"
            ? int(preguntas::alCerrar(modal, marco_.get(), QStringLiteral("Lista")))
            : int(preguntas::nombreOcupado(modal, marco_.get(), QStringLiteral("Lista.kvtml")));
    // & marks the button's mnemonic.
    QCOMPARE(boton, predeterminado);
    QCOMPARE(r, respuesta);
}

// The text of the cell being written goes into the copy, before it is in the list.
void TstEditor::copiaConLaCeldaAbierta()
{
    VentanaEditor *v = editorCon(QStringLiteral("Celda"), {"a=1", "b=2"});
    // The interval is shortened so the timed copy comes within QTRY's wait.
    v->ponerIntervaloDeRecuperacion(10);
    QTableView *t = v->tabla();
    t->setFocus();
    t->setCurrentIndex(v->modelo().index(1, 0));
    t->edit(t->currentIndex());
    auto *celda = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(celda);
    celda->selectAll();
    QTest::keyClicks(celda, QStringLiteral("sin terminar"));
    QVERIFY(!v->tieneCambios()); // nothing in the list yet
    QTRY_COMPARE(copiasDeRecuperacion().size(), 1);
    auto leer = [] {
        QFile f(QDir(Editores::carpetaDeRecuperacion()).filePath(copiasDeRecuperacion().constFirst()));
        // copiaDeDatos parses the file's bytes; a file that does not open gives nullopt.
        return f.open(QIODevice::ReadOnly) ? copiaDeDatos(f.readAll()) : std::nullopt;
    };
    // The copy already holds the open cell's text while the list does not.
    QTRY_VERIFY(leer() && textos(leer()->filas) == (QStringList {"a=1", "sin terminar=2"}));
    // The session's save request writes what changed since.
    QTest::keyClicks(celda, QStringLiteral(" todavia"));
    // Written now and not by the timer, so the read right after sees it.
    editores().escribirCopias();
    QCOMPARE(textos(leer()->filas), (QStringList {"a=1", "sin terminar todavia=2"}));
}

void TstEditor::copiaAlTerminarConUnaSenal_data()
{
    QTest::addColumn<QString>("senal");
    QTest::addRow("SIGTERM") << "TERM";
    QTest::addRow("SIGHUP") << "HUP";
}

// Ended by a signal (a logout, a closed terminal): the program asks nothing, writes the
// copy with the cell being written, and ends; the next start offers it.
void TstEditor::copiaAlTerminarConUnaSenal()
{
    QFETCH(QString, senal);
    marco_.reset();
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programa.setProcessEnvironment(entorno);
    // argv[1] picks SIGTERM or SIGHUP in the child.
    programa.start(QStringLiteral(TAVIRINDO_TERMINADO), {senal});
    QVERIFY(programa.waitForFinished(60000));
    // NormalExit with code 0: the signal was handled and did not kill the child.
    QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
    // No question was asked.
    QCOMPARE(programa.readAllStandardOutput(), QByteArray("preguntas: 0\n"));
    QCOMPARE(programa.exitCode(), 0);
    QCOMPARE(copiasDeRecuperacion().size(), 1);

    QVERIFY(abrirMarco());
    QTRY_COMPARE(editores().abiertos().size(), 1);
    VentanaEditor *v = editores().abiertos().constFirst();
    QCOMPARE(v->modelo().lista().titulo(), QStringLiteral("A medias"));
    // The open cell's text reached the copy.
    QCOMPARE(textos(v->modelo().lista().filas()), QStringList {"uno=escrito a medias"});
}

// A copy that cannot be read (not ours, a pipe behind a link) keeps nothing from starting:
// it is set aside, renamed, and named in a message; the good ones open.
void TstEditor::copiaIlegibleSeApartaYSeNombra()
{
    marco_.reset();
    const QDir carpeta(Editores::carpetaDeRecuperacion());
    QVERIFY(QDir().mkpath(carpeta.path()));
    // A JSON array, which is not the copy's format.
    QVERIFY(escribir(carpeta.filePath(QStringLiteral("arreglo.json")), "[[\"a\", \"1\"]]"));
    const QString tubo = tmp_->filePath(QStringLiteral("tubo"));
    // A FIFO: opening it to read would wait for a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    // tubo.json is a link to the FIFO.
    QVERIFY(QFile::link(tubo, carpeta.filePath(QStringLiteral("tubo.json"))));
    // A good copy, built by datosDeCopia.
    QVERIFY(escribir(carpeta.filePath(QStringLiteral("buena.json")),
                     datosDeCopia({QStringLiteral("Buena"), filas({"a=1", "b=2"}), {}})));

    QVERIFY(abrirMarco());
    QTRY_COMPARE(editores().abiertos().size(), 1);
    QCOMPARE(editores().abiertos().constFirst()->modelo().lista().titulo(), QStringLiteral("Buena"));
    QTRY_COMPARE(mensajero_.textos.size(), 1);
    // One message names both unreadable copies.
    QVERIFY2(mensajero_.textos.constFirst().contains(u"2 copias"), qPrintable(mensajero_.textos.constFirst()));
    // Each unreadable copy gets .dañada added and is named with native separators.
    QStringList esperadas {QDir::toNativeSeparators(carpeta.filePath(QStringLiteral("arreglo.json.dañada"))),
                           QDir::toNativeSeparators(carpeta.filePath(QStringLiteral("tubo.json.dañada")))};
    QStringList nombradas = mensajero_.listas.value(0);
    nombradas.sort();
    QCOMPARE(nombradas, esperadas);
    // Only the good copy stays under .json while its editor is open.
    QCOMPARE(copiasDeRecuperacion(), QStringList {"buena.json"});
}

// A folder the copies cannot go to is said once, with its reason, not skipped in silence.
void TstEditor::carpetaDeCopiasImposibleSeDiceUnaVez()
{
    const QString carpeta = Editores::carpetaDeRecuperacion();
    QVERIFY(QDir().mkpath(QFileInfo(carpeta).absolutePath()));
    // A file stands where the recovery folder should be.
    QVERIFY(escribir(carpeta, "no es una carpeta"));
    VentanaEditor *v = editorEscrito(QStringLiteral("Sin copia"), {"a=1", "b=2"});
    v->escribirCopia();
    QVERIFY(v->modelo().setData(v->modelo().index(0, 1), QStringLiteral("uno")));
    v->escribirCopia();
    // Two failed copies, one message.
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos.constFirst().contains(u"Sin copia")
                     && mensajero_.textos.constFirst().contains(u"es un archivo"),
             qPrintable(mensajero_.textos.constFirst()));
}

// Every board of a try opens, the first in front as the active quiz, and "Abiertos"
// lists them to come back to.
void TstEditor::probarAbreCadaTablero()
{
    // 25 rows give three boards.
    VentanaEditor *v = editorEscrito(QStringLiteral("Larga"), numeradas(25));
    v->probar();
    const QList<int> ks = v->tablerosDePrueba();
    QCOMPARE(ks.size(), 3);
    for (int k : ks) {
        VentanaCuestionario *w = esc().ventanaCuestionario(k);
        QVERIFY2(w && w->isVisible(), qPrintable(juego().datos(k).titulo));
    }
    QCOMPARE(juego().activo(), ks.constFirst());
    QCOMPARE(marco_->area()->activeSubWindow(), esc().ventanaCuestionario(ks.constFirst()));
    auto *abiertos = marco_->findChild<QMenu *>(QStringLiteral("mnuCuestionariosAbiertos"));
    QVERIFY(abiertos);
    // The menu fills its items when it is about to show, so the signal is emitted by hand.
    Q_EMIT abiertos->aboutToShow();
    QMenu *sub = nullptr;
    // The try's boards sit in a submenu titled with the list's name.
    for (QAction *a : abiertos->actions())
        if (a->menu() && a->text() == u"Larga")
            sub = a->menu();
    QVERIFY(sub);
    QStringList items;
    for (QAction *a : sub->actions())
        items << a->text();
    QCOMPARE(items, (QStringList {"Larga (1 de 3)", "Larga (2 de 3)", "Larga (3 de 3)"}));
}

// A list whose board was played and closed is edited all the same: with no quiz in
// front, "Editar cuestionario..." asks for a file and opens it without playing it; the
// editor's «Abrir...» does the same; a file already in an editor comes to the front.
void TstEditor::editarUnArchivoSinJugarlo()
{
    const QString ruta = tmp_->filePath(QStringLiteral("capitales.csv"));
    QVERIFY(escribir(ruta, "Roma;Italia\nLima;Perú\n"));
    // Opened and played, so it becomes the active quiz.
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    const int k = juego().activo();
    QVERIFY(k);
    esc().ventanaCuestionario(k)->close();
    // Another quiz played since and closed: the list's board can no longer be opened.
    abrir(1)->close();
    QCoreApplication::processEvents();
    // Loading k again fails with the message below, so the quiz cannot be reached by playing it.
    juego().cargarCuestionario(k);
    QVERIFY(!esc().ventanaCuestionario(k));
    QCOMPARE(mensajero_.textos, QStringList {QStringLiteral("Este cuestionario no se puede volver a cargar")});
    mensajero_.textos.clear();
    QAction *editar = accion("mnuCuestionariosEditar_cuestionario");
    QVERIFY(editar->isEnabled());
    // Board count before editing, so playing would show.
    const int tableros = juego().cuestionarios();
    dialogos_.archivos.push_back(ruta);
    editar->trigger();
    QCOMPARE(dialogos_.pedidosArchivo.size(), 1);
    // The chooser carries the editor's title.
    QCOMPARE(dialogos_.pedidosArchivo.constFirst().titulo, Editores::kTituloEditar);
    QCOMPARE(editores().abiertos().size(), 1);
    VentanaEditor *v = editores().abiertos().constFirst();
    QCOMPARE(v->ruta(), ruta);
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"Roma=Italia", "Lima=Perú"}));
    QCOMPARE(juego().cuestionarios(), tableros); // nothing played
    QVERIFY(mensajero_.textos.isEmpty());

    const QString otra = tmp_->filePath(QStringLiteral("rios.csv"));
    QVERIFY(escribir(otra, "Paraná;Argentina\nAmazonas;Brasil\n"));
    dialogos_.archivos.push_back(otra);
    QTest::mouseClick(boton(v, "cmdAbrir"), Qt::LeftButton);
    QCOMPARE(editores().abiertos().size(), 2);
    QCOMPARE(editores().abiertos().constLast()->ruta(), otra);
    // The chooser starts in the folder of the current editor's file.
    QCOMPARE(dialogos_.pedidosArchivo.constLast().rutaInicial, tmp_->path());
    dialogos_.archivos.push_back(ruta);
    // Opening ruta again, already in the first editor, brings that editor to the front instead of
    // opening a third.
    QTest::mouseClick(boton(editores().abiertos().constLast(), "cmdAbrir"), Qt::LeftButton);
    QCOMPARE(editores().abiertos().size(), 2);
    QCOMPARE(marco_->area()->activeSubWindow(), v);
}

void TstEditor::filasConProblemaLegibles_data()
{
    QTest::addColumn<QColor>("fondo");
    QTest::addColumn<QColor>("texto");
    QTest::addRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::addRow("dark") << QColor(0x23, 0x26, 0x29) << QColor(0xEE, 0xEE, 0xEE);
}

// A problem row stands out from the others and reads as well, in a light palette and in
// a dark one.
void TstEditor::filasConProblemaLegibles()
{
    QFETCH(QColor, fondo);
    QFETCH(QColor, texto);
    // The application's palette takes the row's colors and is restored before any check can fail.
    const QPalette antes = QGuiApplication::palette();
    QPalette paleta = antes;
    paleta.setColor(QPalette::Base, fondo);
    paleta.setColor(QPalette::Text, texto);
    QApplication::setPalette(paleta);
    // a= lacks its definition, so row 0 is a problem row.
    VentanaEditor *v = editorCon(QStringLiteral("T"), {"a=", "b=2"});
    const QModelIndex mal = v->modelo().index(0, 1);
    const QColor fondoMal = colorDe(mal.data(Qt::BackgroundRole));
    const QVariant letra = mal.data(Qt::ForegroundRole);
    // With no foreground role, the palette's text color is what shows.
    const QColor textoMal = letra.isValid() ? colorDe(letra) : texto;
    QApplication::setPalette(antes);
    QVERIFY(fondoMal.isValid());
    QVERIFY2(fondoMal != fondo, qPrintable(fondoMal.name()));
    // 7:1 is WCAG's AAA level for normal text.
    QVERIFY2(contraste(fondoMal, textoMal) >= 7.0,
             qPrintable(QStringLiteral("%1 on %2: %3").arg(textoMal.name(), fondoMal.name()).arg(contraste(fondoMal, textoMal))));
}

// On a 1024×600 screen the editor opens with every command in sight.
void TstEditor::cabeEnUnaPantallaChica()
{
    marco_->showNormal();
    // 570 high, 30 less than the screen.
    marco_->setGeometry(0, 0, 1024, 600 - 30);
    // Polled, since the geometry may be applied later.
    QTRY_COMPARE(marco_->size(), QSize(1024, 570));
    VentanaEditor *v = editores().nuevo();
    QWidget *area = marco_->area()->viewport();
    const QRect visible = area->rect();
    for (QPushButton *b : v->findChildren<QPushButton *>()) {
        // Each button's rectangle, mapped into the MDI viewport, must lie wholly inside it.
        const QRect r(b->mapTo(area, QPoint(0, 0)), b->size());
        QVERIFY2(visible.contains(r), qPrintable(b->objectName()));
    }
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TstEditor)
#include "tst_editor.moc"
