// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list editor through the frame: its model under Qt's model tester, pasting, every
// command undone and redone, the live checks, the keyboard, trying a list as boards,
// saving (into the teacher's folder, CSV kept CSV, never over another program's file, a
// name that is taken), closing with changes, and the copy that survives a crash.

#include "core/files/Deteccion.h"
#include "core/files/Lectura.h"
#include "core/files/ParesDeTablero.h"
#include "core/files/Recuperacion.h"
#include "core/files/Texto.h"
#include "core/game/Juego.h"
#include "support/MarcoDePrueba.h"
#include "support/PreguntasGrabadora.h"
#include "ui/base/Plataforma.h"
#include "ui/editor/Editores.h"
#include "ui/editor/ModeloDePares.h"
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
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

using namespace tavirindo;
using namespace tavirindo::prueba;
using prueba::filas;
using prueba::textos;

namespace {

QStringList numeradas(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("término %1=definición %1").arg(i);
    return r;
}

QStringList copiasDeRecuperacion()
{
    return QDir(Editores::carpetaDeRecuperacion()).entryList({QStringLiteral("*.json")}, QDir::Files);
}

} // namespace

class TstEditor : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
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

private:
    Juego &juego() { return marco_->escritorio().juego(); }
    Editores &editores() { return marco_->editores(); }
    // A new editor holding rows (not a change: nothing to undo, nothing to save).
    VentanaEditor *editorCon(const QString &titulo, const QStringList &filas)
    {
        VentanaEditor *v = editores().nuevo();
        v->modelo().cargar(ListaEditable(titulo, ::filas(filas)));
        return v;
    }
    // The same rows typed: a change to save.
    VentanaEditor *editorEscrito(const QString &titulo, const QStringList &filas)
    {
        VentanaEditor *v = editores().nuevo();
        v->modelo().cambiarTitulo(titulo);
        v->modelo().reemplazarFilas(QStringLiteral("Pegar"), 0, 1, ::filas(filas));
        return v;
    }
    static QPushButton *boton(VentanaEditor *v, const char *nombre)
    {
        return v->findChild<QPushButton *>(QString::fromLatin1(nombre));
    }
    void elegir(VentanaEditor *v, const QList<int> &filas, int columna = 0)
    {
        QTableView *t = v->tabla();
        t->clearSelection();
        if (!filas.isEmpty())
            t->setCurrentIndex(v->modelo().index(filas.constFirst(), columna));
        for (int f : filas)
            t->selectionModel()->select(v->modelo().index(f, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QAction *accion(const char *nombre) { return marco_->findChild<QAction *>(QString::fromLatin1(nombre)); }

    std::unique_ptr<QTemporaryDir> tmp_;
    prueba::PreguntasGrabadora preguntas_;
};

void TstEditor::initTestCase() { instalarSustitutosDeFuentes(); }

void TstEditor::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    qputenv("XDG_DATA_HOME", tmp_->filePath(QStringLiteral("datos")).toUtf8());
    qputenv("XDG_DATA_DIRS", tmp_->filePath(QStringLiteral("compartidos")).toUtf8());
    preguntas_ = {};
    QVERIFY(abrirMarco());
    editores().ponerPreguntas(&preguntas_);
}

void TstEditor::cleanup() { marco_.reset(); }

// Every change the editor makes, done and undone, keeps the model's promises to its views.
void TstEditor::modeloSegunElProbador()
{
    VentanaEditor *v = editorCon(QStringLiteral("T"), {"a=1", "b=2", "c=3"});
    ModeloDePares &m = v->modelo();
    QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m.reemplazarFilas(QStringLiteral("más"), 1, 1, filas({"x=1", "y=2", "z=3"}));
    m.reemplazarFilas(QStringLiteral("menos"), 0, 3, filas({"w=0"}));
    m.reemplazarFilas(QStringLiteral("al final"), m.rowCount(), 0, filas({"", ""}));
    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("cero")));
    QCOMPARE(textos(m.lista().filas()), (QStringList {"w=cero", "z=3", "c=3", "", ""}));
    while (v->pila().canUndo())
        v->pila().undo();
    QCOMPARE(textos(m.lista().filas()), (QStringList {"a=1", "b=2", "c=3"}));
    while (v->pila().canRedo())
        v->pila().redo();
    QCOMPARE(textos(m.lista().filas()), (QStringList {"w=cero", "z=3", "c=3", "", ""}));
    m.cargar(ListaEditable(QStringLiteral("otra"), filas({"q=1"})));
    QCOMPARE(m.rowCount(), 1);
    QVERIFY(!m.index(0, 2).isValid());
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Término"));
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Definición"));
    QCOMPARE(m.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
}

void TstEditor::pegar_data()
{
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<int>("fila"); // -1: no current cell
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("despues");
    QTest::addRow("a spreadsheet's tabs into a new list")
            << QStringList {""} << 0 << 0 << "perro\tun animal\r\ngato\totro animal\r\n"
            << QStringList {"perro=un animal", "gato=otro animal"};
    QTest::addRow("semicolons under a header")
            << QStringList {""} << 0 << 0 << "Término;Definición\nRoma;Italia\nLima;Perú\n"
            << QStringList {"Roma=Italia", "Lima=Perú"};
    QTest::addRow("over existing rows, adding rows")
            << QStringList {"x=9", "y=8", "z=7"} << 1 << 0 << "a\t1\nb\t2\nc\t3\n"
            << QStringList {"x=9", "a=1", "b=2", "c=3"};
    QTest::addRow("one column into the definitions") << QStringList {"a=", "b=", "c="} << 0 << 1 << "uno\ndos\n"
                                                     << QStringList {"a=uno", "b=dos", "c="};
    QTest::addRow("two columns from the definition: the second is left out")
            << QStringList {"a=", "b="} << 0 << 1 << "uno\tx\ndos\ty\n"
            << QStringList {"a=uno", "b=dos"};
    QTest::addRow("no current cell: at the end") << QStringList {"x=9"} << -1 << 0 << "a;1\nb;2\n"
                                                 << QStringList {"x=9", "a=1", "b=2"};
}

void TstEditor::pegar()
{
    QFETCH(QStringList, antes);
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(QString, texto);
    QFETCH(QStringList, despues);
    VentanaEditor *v = editorCon(QStringLiteral("T"), antes);
    v->tabla()->setCurrentIndex(fila < 0 ? QModelIndex() : v->modelo().index(fila, columna));
    QGuiApplication::clipboard()->setText(texto);
    v->tabla()->setFocus();
    QTest::keyClick(v->tabla(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textos(v->modelo().lista().filas()), despues);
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
    QTest::addRow("remove a row") << "cmdQuitar_fila" << QList<int> {1} << QStringList {"a=1", "c=3", "d=4"}
                                  << QList<int> {1};
    QTest::addRow("remove rows apart, one step")
            << "cmdQuitar_fila" << QList<int> {0, 2} << QStringList {"b=2", "d=4"} << QList<int> {0};
    QTest::addRow("move up") << "cmdSubir" << QList<int> {2} << QStringList {"a=1", "c=3", "b=2", "d=4"}
                             << QList<int> {1};
    QTest::addRow("move two down") << "cmdBajar" << QList<int> {0, 1} << QStringList {"c=3", "a=1", "b=2", "d=4"}
                                   << QList<int> {1, 2};
    QTest::addRow("the first row does not go up")
            << "cmdSubir" << QList<int> {0} << QStringList {"a=1", "b=2", "c=3", "d=4"} << QList<int> {0};
    QTest::addRow("paste") << "pegar" << QList<int> {3} << QStringList {"a=1", "b=2", "c=3", "x=0", "y=0"}
                           << QList<int> {3, 4};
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
    if (orden == u"pegar") {
        QGuiApplication::clipboard()->setText(QStringLiteral("x\t0\ny\t0\n"));
        v->pegar();
    } else if (orden == u"celda") {
        QVERIFY(v->modelo().setData(v->modelo().index(1, 0), QStringLiteral("nuevo")));
    } else {
        QTest::mouseClick(boton(v, orden.toLatin1().constData()), Qt::LeftButton);
    }
    QCOMPARE(textos(v->modelo().lista().filas()), despues);
    auto filasElegidas = [v] {
        std::set<int> r;
        for (const QModelIndex &i : v->tabla()->selectionModel()->selectedIndexes())
            r.insert(i.row());
        return QList<int>(r.begin(), r.end());
    };
    if (despues != antes) {
        QCOMPARE(filasElegidas(), elegidasDespues);
        QCOMPARE(v->pila().count(), 1);
        QVERIFY(v->tieneCambios());
        QVERIFY(v->windowTitle().endsWith(u'*'));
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
    QCOMPARE(v->windowTitle(), QStringLiteral("Nuevo cuestionario"));
    auto *campo = v->findChild<QLineEdit *>(QStringLiteral("txtTitulo"));
    QVERIFY(campo);
    campo->setFocus();
    QVERIFY(QTest::qWaitFor([campo] { return campo->hasFocus(); }));
    QTest::keyClicks(campo, QStringLiteral("Rios"));
    QCOMPARE(v->windowTitle(), QStringLiteral("Rios*"));
    QCOMPARE(v->pila().count(), 1);
    QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(campo->text(), QString());
    QCOMPARE(v->windowTitle(), QStringLiteral("Nuevo cuestionario"));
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
    QCOMPARE(lineas(), QStringList {QStringLiteral("Todavía no hay ningún par: hacen falta al menos dos.")});
    QVERIFY(m.setData(m.index(0, 0), QStringLiteral("perro")));
    QCOMPARE(lineas(),
             (QStringList {QStringLiteral("Fila 1: falta la definición."),
                           QStringLiteral("Todavía no hay ningún par: hacen falta al menos dos.")}));
    // The row is marked: a tint, a warning in its number, the problem for a screen reader.
    QVERIFY(m.index(0, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(m.index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Fila 1: falta la definición."));
    QVERIFY(!m.headerData(0, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(m.setData(m.index(0, 1), QStringLiteral("un animal")));
    QVERIFY(!m.index(0, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(m.headerData(0, Qt::Vertical, Qt::DecorationRole).isNull());
    QCOMPARE(lineas(), QStringList {QStringLiteral("Hay un solo par, y hacen falta al menos dos para jugar.")});
    QCOMPARE(estado->text(), QStringLiteral("1 par"));
    m.reemplazarFilas(QStringLiteral("Pegar"), 1, 0, filas(numeradas(22)));
    QCOMPARE(lineas(), QStringList {QStringLiteral("Todo en orden: la lista se puede probar y guardar.")});
    QCOMPARE(estado->text(), QStringLiteral("23 pares: 3 tableros de 8, 8 y 7"));
    // A repeated term plays: no check against it.
    QVERIFY(m.setData(m.index(2, 0), QStringLiteral("perro")));
    QCOMPARE(lineas(), QStringList {QStringLiteral("Todo en orden: la lista se puede probar y guardar.")});
    // A check leads to its row.
    QVERIFY(m.setData(m.index(5, 1), QString()));
    QCOMPARE(lista->item(0)->text(), QStringLiteral("Fila 6: falta la definición."));
    Q_EMIT lista->itemActivated(lista->item(0));
    QCOMPARE(v->tabla()->currentIndex().row(), 5);
}

// A list written by keyboard alone, in the order a teacher types it.
void TstEditor::escribirConElTecladoSolo()
{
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
    QCOMPARE(QApplication::focusWidget(), t);
    // Each key to whatever has the keyboard: the first one opens the cell's editor. The
    // view takes the text of a cell ended by Intro at its next turn.
    auto escribir = [](const QString &texto, Qt::Key fin) {
        for (const QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), fin);
        QCoreApplication::processEvents();
    };
    t->setCurrentIndex(v->modelo().index(0, 0));
    escribir(QStringLiteral("perro"), Qt::Key_Tab); // Tab in a cell goes on to the next cell
    escribir(QStringLiteral("un animal"), Qt::Key_Return);
    QTest::keyClick(t, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(t->currentIndex(), v->modelo().index(1, 0));
    escribir(QStringLiteral("gato"), Qt::Key_Tab);
    escribir(QStringLiteral("otro animal"), Qt::Key_Return);
    QTest::keyClick(t, Qt::Key_Return, Qt::ControlModifier);
    escribir(QStringLiteral("sobra"), Qt::Key_Return);
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"perro=un animal", "gato=otro animal", "sobra="}));
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"perro=un animal", "gato=otro animal"}));
    QCOMPARE(v->windowTitle(), QStringLiteral("Animales*"));
    // Tab order: the table, then the commands.
    QTest::keyClick(t, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), boton(v, "cmdAgregar_fila"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(QDir(Editores::carpetaPropia()).filePath(QStringLiteral("Animales.kvtml"))));
    QCOMPARE(v->windowTitle(), QStringLiteral("Animales"));
}

void TstEditor::nombresAccesibles()
{
    VentanaEditor *v = editores().nuevo();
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
    QTest::mouseClick(boton(v, "cmdProbar"), Qt::LeftButton);
    QCOMPARE(v->tablerosDePrueba().size(), 2);
    const int k1 = v->tablerosDePrueba().at(0);
    const int k2 = v->tablerosDePrueba().at(1);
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

    v->modelo().reemplazarFilas(QStringLiteral("Quitar"), 5, 7, {});
    QVERIFY(v->modelo().setData(v->modelo().index(0, 0), QStringLiteral("cambiado")));
    v->probar();
    QCOMPARE(v->tablerosDePrueba(), (QList<int> {k1, k2}));
    QCOMPARE(juego().activo(), k1);
    QCOMPARE(juego().datos(k1).titulo, QStringLiteral("Prueba"));
    QCOMPARE(juego().datos(k1).terminos.constFirst(), QStringLiteral("cambiado"));
    VentanaCuestionario *nueva = esc().ventanaCuestionario(k1);
    QVERIFY(nueva && nueva->isVisible());
    QCOMPARE(nueva->terminos().size(), size_t(5));
    QVERIFY(!juego().tablero(k2));
    QVERIFY(juego().item(k2).habilitado);
    QVERIFY(mensajero_.textos.isEmpty());
    QCOMPARE(juego().cuestionarios(), k2); // no board more than the first try made
}

void TstEditor::probarUnaListaConProblemas()
{
    VentanaEditor *v = editorEscrito(QStringLiteral("Mal"), {"a=1", "b="});
    const int antes = juego().cuestionarios();
    v->probar();
    QCOMPARE(mensajero_.textos,
             QStringList {
                     QStringLiteral("Antes de probar la lista hay que corregir esto: Fila 2: falta la definición.")});
    QCOMPARE(juego().cuestionarios(), antes);
    QVERIFY(!juego().activo());
}

// A built-in quiz opens as a copy: one row for each term a definition accepts, decoys left
// out, titled after the quiz, to be saved as a new list.
void TstEditor::editarUnoDelPrograma()
{
    // A quiz with a decoy definition and one that accepts several terms.
    int k = 0;
    for (int i = 1; i <= catalogo::total && !k; ++i) {
        const DatosDeTablero d = juego().datos(i);
        bool senuelo = false;
        bool varios = false;
        for (const Clave &c : d.claves) {
            senuelo = senuelo || c.filas == 0;
            varios = varios || c.filasAceptadas(int(d.terminos.size())).size() > 1;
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
    QVERIFY(v->ruta().isEmpty());
    QVERIFY(!v->tieneCambios());
    int filasEsperadas = 0;
    for (const Clave &c : d.claves)
        filasEsperadas += int(c.filasAceptadas(int(d.terminos.size())).size());
    const QList<Par> &filas = v->modelo().lista().filas();
    QCOMPARE(filas.size(), filasEsperadas);
    for (const Par &p : filas) {
        const int t = int(d.terminos.indexOf(p.termino));
        const int j = int(d.definiciones.indexOf(p.definicion));
        QVERIFY2(t >= 0 && j >= 0 && d.claves[size_t(j)].acepta(t + 1), qPrintable(p.termino + u" = " + p.definicion));
    }
}

// Saved into the teacher's folder under its title, it reads back as the same pairs and
// shows in "Mis cuestionarios" at once.
void TstEditor::guardarYVolverAAbrir()
{
    const QStringList pares {"Paraná=Río de la Plata", "Amazonas=Océano \"Atlántico\"", "Ñandú=Ave & corredora",
                             "Línea=dos\nrenglones"};
    VentanaEditor *v = editorEscrito(QStringLiteral("Ríos: América/Sur"), pares);
    QVERIFY(v->guardar());
    const QString ruta = QDir(Editores::carpetaPropia()).filePath(QStringLiteral("Ríos América Sur.kvtml"));
    QCOMPARE(v->ruta(), ruta);
    QVERIFY(!v->tieneCambios());
    QVERIFY(mensajero_.textos.isEmpty());
    const ResultadoDeLectura leido = leerArchivo(ruta);
    if (const auto *error = std::get_if<ErrorDeLectura>(&leido))
        QFAIL(qPrintable(error->mensaje));
    QCOMPARE(std::get<ListaDePares>(leido).titulo, QStringLiteral("Ríos: América/Sur"));
    QCOMPARE(textos(std::get<ListaDePares>(leido).pares), pares);
    QVERIFY(copiasDeRecuperacion().isEmpty());

    // The menu as it is once the scan its opening asks for has ended.
    QMenu menu;
    marco_->archivos().llenarMisCuestionarios(&menu);
    QVERIFY(QTest::qWaitFor([this] { return !marco_->archivos().carpetasDelDocente().escaneando(); }));
    marco_->archivos().llenarMisCuestionarios(&menu);
    QStringList items;
    for (QAction *a : menu.actions())
        items << a->text();
    QVERIFY2(items.contains(QStringLiteral("Ríos: América/Sur")), qPrintable(items.join(u'|')));
}

void TstEditor::csvSigueSiendoCsv()
{
    const QString ruta = tmp_->filePath(QStringLiteral("vocabulario.csv"));
    QVERIFY(escribir(ruta, "Término;Definición\nperro;dog\ngato;cat\n"));
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    accion("mnuCuestionariosEditar_cuestionario")->trigger();
    QCOMPARE(editores().abiertos().size(), 1);
    VentanaEditor *v = editores().abiertos().constFirst();
    QCOMPARE(v->ruta(), ruta);
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"perro=dog", "gato=cat"}));
    QVERIFY(v->modelo().setData(v->modelo().index(1, 1), QStringLiteral("kitten")));
    QVERIFY(v->guardar());
    QCOMPARE(detectarContenido(decodificarTexto(leer(ruta))), Contenido::Texto);
    const ResultadoDeLectura leido = leerArchivo(ruta);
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
    dialogos_.destinos.push_back(std::nullopt);
    QVERIFY(!v->guardar());
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos.constFirst().contains(u"lecciones")
                     && mensajero_.textos.constFirst().contains(u"no lo reemplaza"),
             qPrintable(mensajero_.textos.constFirst()));
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(leer(ruta), antes);
    QVERIFY(v->tieneCambios());

    // Another name: saved there; the foreign file is still untouched.
    const QString otra = tmp_->filePath(QStringLiteral("rios-propio"));
    dialogos_.destinos.push_back(Dialogos::Destino {otra, VentanaEditor::kFiltros.at(0)});
    QVERIFY(v->guardar());
    QCOMPARE(v->ruta(), otra + QStringLiteral(".kvtml"));
    QVERIFY(std::holds_alternative<ListaDePares>(leerArchivo(v->ruta())));
    QCOMPARE(leer(ruta), antes);
}

// "Guardar como": an extension the teacher typed decides the file's type, whatever type
// the chooser was left on; a name without one gets the chosen type's.
void TstEditor::guardarComoElNombreEscritoDecide_data()
{
    QTest::addColumn<QString>("escrito");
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
    dialogos_.destinos.push_back(Dialogos::Destino {tmp_->filePath(escrito), VentanaEditor::kFiltros.at(tipo)});
    QVERIFY(v->guardarComo());
    QCOMPARE(v->ruta(), tmp_->filePath(archivo));
    QCOMPARE(leer(v->ruta()).contains("<kvtml"), kvtml);
    const ResultadoDeLectura leido = leerArchivo(v->ruta());
    QVERIFY(std::holds_alternative<ListaDePares>(leido));
    QCOMPARE(textos(std::get<ListaDePares>(leido).pares), (QStringList {"Roma=Italia", "Lima=Perú"}));
    QVERIFY(mensajero_.textos.isEmpty());
}

void TstEditor::nombreOcupado_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("reemplazado");
    QTest::addColumn<int>("destinosPedidos");
    QTest::addRow("replace") << int(Preguntas::NombreOcupado::Reemplazar) << true << 0;
    QTest::addRow("another name") << int(Preguntas::NombreOcupado::OtroNombre) << false << 1;
    QTest::addRow("cancel") << int(Preguntas::NombreOcupado::Cancelar) << false << 0;
}

void TstEditor::nombreOcupado()
{
    QFETCH(int, respuesta);
    QFETCH(bool, reemplazado);
    QFETCH(int, destinosPedidos);
    const QString ruta = QDir(Editores::carpetaPropia()).filePath(QStringLiteral("Capitales.kvtml"));
    const QByteArray viejo = "x;1\ny;2\n";
    QVERIFY(escribir(ruta, viejo));
    VentanaEditor *v = editorEscrito(QStringLiteral("Capitales"), {"Roma=Italia", "Lima=Perú"});
    preguntas_.respuestasNombreOcupado.push_back(Preguntas::NombreOcupado(respuesta));
    QCOMPARE(v->guardar(), reemplazado);
    QCOMPARE(preguntas_.preguntas, QStringList {QStringLiteral("nombreOcupado: Capitales.kvtml")});
    QCOMPARE(leer(ruta) != viejo, reemplazado);
    QCOMPARE(dialogos_.pedidosDestino.size(), destinosPedidos);
    QCOMPARE(v->tieneCambios(), !reemplazado);
}

void TstEditor::cerrarConCambios_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("cerrado");
    QTest::addColumn<bool>("guardado");
    QTest::addRow("save") << int(Preguntas::AlCerrar::Guardar) << true << true;
    QTest::addRow("discard") << int(Preguntas::AlCerrar::Descartar) << true << false;
    QTest::addRow("cancel") << int(Preguntas::AlCerrar::Cancelar) << false << false;
}

void TstEditor::cerrarConCambios()
{
    QFETCH(int, respuesta);
    QFETCH(bool, cerrado);
    QFETCH(bool, guardado);
    VentanaEditor *v = editorEscrito(QStringLiteral("Cerrar"), {"a=1", "b=2"});
    v->escribirCopia();
    QCOMPARE(copiasDeRecuperacion().size(), 1);
    preguntas_.respuestasAlCerrar.push_back(Preguntas::AlCerrar(respuesta));
    QCOMPARE(v->close(), cerrado);
    QCOMPARE(preguntas_.preguntas, QStringList {QStringLiteral("alCerrar: Cerrar")});
    QCOMPARE(QFile::exists(QDir(Editores::carpetaPropia()).filePath(QStringLiteral("Cerrar.kvtml"))), guardado);
    // The copy goes with the list, saved or discarded; kept while the list stays open.
    QCOMPARE(copiasDeRecuperacion().size(), cerrado ? 0 : 1);

    // A list without changes closes without a question.
    preguntas_.preguntas.clear();
    VentanaEditor *limpio = editorCon(QStringLiteral("Limpio"), {"a=1"});
    QVERIFY(limpio->close());
    QVERIFY(preguntas_.preguntas.isEmpty());
}

// Closing the program asks for each list with changes; cancelled, nothing closes.
void TstEditor::salirConCambiosPregunta()
{
    VentanaEditor *v = editorEscrito(QStringLiteral("Abierta"), {"a=1", "b=2"});
    editorCon(QStringLiteral("Sin cambios"), {"a=1"});
    preguntas_.respuestasAlCerrar.push_back(Preguntas::AlCerrar::Cancelar);
    QVERIFY(!marco_->close());
    QCOMPARE(preguntas_.preguntas, QStringList {QStringLiteral("alCerrar: Abierta")});
    QVERIFY(marco_->isVisible());
    QCOMPARE(editores().abiertos().size(), 2);
    QVERIFY(v->isVisible());

    preguntas_.respuestasAlCerrar.push_back(Preguntas::AlCerrar::Descartar);
    accion("mnuCuestionariosSalir")->trigger();
    QCOMPARE(preguntas_.preguntas.size(), 2);
    QVERIFY(editores().abiertos().isEmpty() || !editores().abiertos().constFirst()->isVisible());
}

// A program that stops dead leaves its copy; the next start opens it in an editor, marked
// as changed and said to be recovered.
void TstEditor::copiaOfrecidaTrasUnaCaida()
{
    marco_.reset();
    QProcess caida;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    caida.setProcessEnvironment(entorno);
    caida.start(QStringLiteral(TAVIRINDO_CAIDA), QStringList {});
    QVERIFY(caida.waitForFinished(60000));
    QCOMPARE(caida.readAllStandardOutput(), QByteArray("copia escrita\n"));
    QCOMPARE(caida.exitStatus(), QProcess::CrashExit);
    QCOMPARE(copiasDeRecuperacion().size(), 1);

    QVERIFY(abrirMarco());
    editores().ponerPreguntas(&preguntas_);
    QTRY_COMPARE(editores().abiertos().size(), 1);
    VentanaEditor *v = editores().abiertos().constFirst();
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"uno=1", "dos="}));
    QCOMPARE(v->windowTitle(), QStringLiteral("Sin guardar*"));
    QVERIFY(v->tieneCambios());
    QVERIFY(v->findChild<QLabel *>(QStringLiteral("lblRecuperada"))->isVisible());

    // Held by this program now: another start would not open it again.
    QVERIFY(Recuperacion::huerfanas(Editores::carpetaDeRecuperacion()).empty());
    preguntas_.respuestasAlCerrar.push_back(Preguntas::AlCerrar::Descartar);
    QVERIFY(v->close());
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
    const QByteArray cabeza = "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers><identifier id=\"0\">"
                              "<name>Español</name><locale>es</locale></identifier><identifier id=\"1\">"
                              "<name>Inglés</name><locale>en</locale></identifier></identifiers><entries>";
    const QByteArray dos = "<entry id=\"0\"><translation id=\"0\"><text>perro</text></translation>"
                           "<translation id=\"1\"><text>dog</text></translation></entry>"
                           "<entry id=\"1\"><translation id=\"0\"><text>gato</text></translation>"
                           "<translation id=\"1\"><text>cat</text></translation></entry>";
    QTest::newRow("CSV, half-written row") << "l.csv" << QByteArray("perro;dog\nParís;\ngato;cat\n") << "fila"
                                           << "Fila 2: falta la definición.";
    QTest::newRow("CSV, a lone half-written row") << "l.csv" << QByteArray("perro;dog\n;Roma\n") << "fila"
                                                  << "Fila 2: falta el término.";
    QTest::newRow("CSV, note line") << "l.csv" << QByteArray("Unidad 3\nperro;dog\ngato;cat\n") << "preguntado"
                                    << "1 línea con un solo dato";
    QTest::newRow("CSV, third column") << "l.csv" << QByteArray("perro;dog;sustantivo\ngato;cat\n") << "preguntado"
                                       << "una tercera columna";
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
    QTest::newRow("KWordQuiz's one lesson") << "l.kvtml"
                                            << cabeza + dos
                    + "</entries><lessons><container><name>Default Lesson</name><entry id=\"0\"/><entry id=\"1\"/>"
                      "</container></lessons></kvtml>"
                                            << "conservado"
                                            << "<name>Default Lesson</name>";
    QTest::newRow("two languages") << "l.kvtml" << cabeza + dos + "</entries></kvtml>"
                                   << "conservado"
                                   << "<name>Inglés</name>";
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
    QVERIFY(v->modelo().setData(v->modelo().index(0, 1), QStringLiteral("hound")));
    dialogos_.destinos.push_back(std::nullopt);
    const bool guardado = v->guardar();
    if (resultado == u"fila") {
        // Shown as a row with what it lacks; the save waits until it is finished.
        QVERIFY(!guardado);
        QVERIFY2(v->modelo().comprobacion().problemaDeFila.contains(palabras),
                 qPrintable(v->modelo().comprobacion().problemas.join(u'|')));
        QCOMPARE(leer(ruta), datos);
        const int fila = int(v->modelo().comprobacion().problemaDeFila.indexOf(palabras));
        const int columna = palabras.contains(u"término") ? 0 : 1;
        QVERIFY(v->modelo().setData(v->modelo().index(fila, columna), QStringLiteral("acabado")));
        QVERIFY(v->guardar());
        const ResultadoDeLectura leido = leerArchivo(ruta);
        QVERIFY(std::holds_alternative<ListaDePares>(leido));
        QCOMPARE(std::get<ListaDePares>(leido).pares.size(), v->modelo().lista().filas().size());
    } else if (resultado == u"preguntado") {
        QVERIFY(!guardado);
        QCOMPARE(mensajero_.textos.size(), 1);
        QVERIFY2(mensajero_.textos.constFirst().contains(palabras), qPrintable(mensajero_.textos.constFirst()));
        QCOMPARE(leer(ruta), datos);
        // Another name, in the teacher's own folder.
        QCOMPARE(dialogos_.pedidosDestino.size(), 1);
        const QFileInfo inicial(dialogos_.pedidosDestino.constFirst().rutaInicial);
        QCOMPARE(inicial.absolutePath(), QFileInfo(Editores::carpetaPropia()).absoluteFilePath());
        QVERIFY(!inicial.exists());
        QVERIFY(v->tieneCambios());
    } else {
        QVERIFY2(guardado, qPrintable(mensajero_.textos.join(u'|')));
        QVERIFY(mensajero_.textos.isEmpty());
        QVERIFY(dialogos_.pedidosDestino.isEmpty());
        QVERIFY2(QString::fromUtf8(leer(ruta)).contains(palabras), leer(ruta).constData());
        const ResultadoDeLectura leido = leerArchivo(ruta);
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
    QTest::newRow("cancel") << int(Preguntas::CambiadoEnDisco::Cancelar) << QByteArray("perro;dog\ngato;gatito\n");
    QTest::newRow("other name") << int(Preguntas::CambiadoEnDisco::OtroNombre)
                                << QByteArray("perro;dog\ngato;gatito\n");
    QTest::newRow("replace") << int(Preguntas::CambiadoEnDisco::Reemplazar) << QByteArray();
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
    QVERIFY(preguntas_.preguntas.isEmpty());
    QVERIFY(escribir(ruta, "perro;dog\ngato;gatito\n"));
    QVERIFY(v->modelo().setData(v->modelo().index(1, 0), QStringLiteral("gata")));
    preguntas_.respuestasCambiadoEnDisco.push_back(Preguntas::CambiadoEnDisco(respuesta));
    dialogos_.destinos.push_back(std::nullopt);
    const bool guardado = v->guardar();
    QCOMPARE(preguntas_.preguntas, QStringList {QStringLiteral("cambiadoEnDisco: compartida.csv")});
    QCOMPARE(guardado, queda.isEmpty());
    QCOMPARE(dialogos_.pedidosDestino.size(), respuesta == int(Preguntas::CambiadoEnDisco::OtroNombre) ? 1 : 0);
    if (!queda.isEmpty()) {
        QCOMPARE(leer(ruta), queda);
        QVERIFY(v->tieneCambios());
    } else {
        QVERIFY(QString::fromUtf8(leer(ruta)).contains(u"gata"));
        // Saved: the next save has nothing new on disk to ask about.
        QVERIFY(v->modelo().setData(v->modelo().index(1, 1), QStringLiteral("kitty")));
        QVERIFY(v->guardar());
        QCOMPARE(preguntas_.preguntas.size(), 1);
    }
}

// A CSV keeps no title: a title changed in the editor asks whether the file takes its
// name or the list becomes KVTML, which keeps it.
void TstEditor::tituloDeUnaPlanilla_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QStringList>("archivos");
    QTest::addColumn<QString>("ruta");
    QTest::newRow("rename the file") << int(Preguntas::TituloSinLugar::RenombrarArchivo)
                                     << QStringList {"Animales de la granja.csv"} << "Animales de la granja.csv";
    QTest::newRow("save as KVTML") << int(Preguntas::TituloSinLugar::GuardarKvtml)
                                   << QStringList {"animales.csv", "animales.kvtml"} << "animales.kvtml";
    QTest::newRow("cancel") << int(Preguntas::TituloSinLugar::Cancelar) << QStringList {"animales.csv"}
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
    QCOMPARE(v->modelo().lista().titulo(), QStringLiteral("animales"));
    v->modelo().cambiarTitulo(QStringLiteral("Animales de la granja"));
    preguntas_.respuestasTituloSinLugar.push_back(Preguntas::TituloSinLugar(respuesta));
    QCOMPARE(v->guardar(), respuesta != int(Preguntas::TituloSinLugar::Cancelar));
    QCOMPARE(preguntas_.preguntas, QStringList {QStringLiteral("tituloSinLugar: animales.csv, Animales de la granja")});
    QCOMPARE(carpeta.entryList(QDir::Files), archivos);
    QCOMPARE(v->ruta(), carpeta.filePath(ruta));
    if (respuesta == int(Preguntas::TituloSinLugar::Cancelar))
        return;
    const ResultadoDeLectura leido = leerArchivo(v->ruta());
    QVERIFY(std::holds_alternative<ListaDePares>(leido));
    QCOMPARE(std::get<ListaDePares>(leido).titulo, QStringLiteral("Animales de la granja"));
    // Asked once: the title now has its place.
    QVERIFY(v->modelo().setData(v->modelo().index(0, 1), QStringLiteral("hound")));
    QVERIFY(v->guardar());
    QCOMPARE(preguntas_.preguntas.size(), 1);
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
    QVERIFY(v->guardar());
    preguntas_.respuestasCambiarTitulo.push_back(cambiar);
    dialogos_.destinos.push_back(
            Dialogos::Destino {tmp_->filePath(QStringLiteral("Ríos de Europa.kvtml")), VentanaEditor::kFiltros.at(0)});
    QVERIFY(v->guardarComo());
    QCOMPARE(preguntas_.preguntas, QStringList {QStringLiteral("cambiarTitulo: Ríos -> Ríos de Europa")});
    QCOMPARE(v->modelo().lista().titulo(), titulo);
    QCOMPARE(v->findChild<QLineEdit *>(QStringLiteral("txtTitulo"))->text(), titulo);
    QVERIFY(!v->tieneCambios());
    const ResultadoDeLectura leido = leerArchivo(v->ruta());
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
    QTest::newRow("a name too long") << QString(300, u'x') + QStringLiteral(".kvtml") << "demasiado largo";
}

void TstEditor::noSePudoGuardarDicePorQue()
{
    QFETCH(QString, escrito);
    QFETCH(QString, motivo);
    QVERIFY(QDir(tmp_->path()).mkdir(QStringLiteral("carpeta.kvtml")));
    VentanaEditor *v = editorEscrito(QStringLiteral("Ríos"), {"Rin=Alemania", "Danubio=Mar Negro"});
    dialogos_.destinos.push_back(Dialogos::Destino {tmp_->filePath(escrito), VentanaEditor::kFiltros.at(0)});
    QVERIFY(!v->guardarComo());
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos.constFirst().contains(motivo), qPrintable(mensajero_.textos.constFirst()));
    QVERIFY(v->tieneCambios());
}

// A paste larger than a list could hold is refused at once, by its size.
void TstEditor::pegadoEnormeSeRechaza()
{
    VentanaEditor *v = editorCon(QStringLiteral("T"), {"a=1", "b=2"});
    elegir(v, {1});
    QGuiApplication::clipboard()->setText(QString(8 * 1024 * 1024, u'x'));
    v->pegar();
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos.constFirst().contains(u"demasiado grande"), qPrintable(mensajero_.textos.constFirst()));
    QCOMPARE(textos(v->modelo().lista().filas()), (QStringList {"a=1", "b=2"}));
    QVERIFY(!v->tieneCambios());
    QGuiApplication::clipboard()->clear();
}

QTEST_MAIN(TstEditor)
#include "tst_editor.moc"
