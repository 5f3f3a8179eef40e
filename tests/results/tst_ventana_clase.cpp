// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's results in the windows: the teacher's view of a hand-made folder (table,
// most-missed pairs, chart, export, PDF), the pupil's name and the settings dialog, and
// the frame's recording switched on, used and switched off.

#include "Sesiones.h"
#include "ShareAtascable.h"
#include "support/Cuestionarios.h"
#include "support/DialogosGrabador.h"
#include "support/MensajeroGrabador.h"
#include "support/Mnemonicos.h"
#include "support/PantallaGrabadora.h"

#include "core/results/Grabadora.h"
#include "core/results/Lector.h"
#include "support/Archivos.h"
#include "ui/results/DialogoJugador.h"
#include "ui/results/DialogoRegistro.h"
#include "ui/results/Registro.h"
#include "ui/results/VentanaClase.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QValueAxis>
#include <QSortFilterProxyModel>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;
using tavirindo::prueba::respuesta;

namespace {

// Turns this file's UTF-8 literals into QString, so accented expectations compare equal to the
// window's text.
QString s(const char *t) { return QString::fromUtf8(t); }

// The table as shown, sorted as the teacher chose.
QStringList filasDe(const QAbstractItemModel *m)
{
    // Reads the model it is given, row by row through that model's own index(), so a sort proxy
    // yields the rows in the order the teacher sees.
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celdas;
        for (int c = 0; c < m->columnCount(); ++c)
            celdas << m->index(r, c).data().toString();
        // Joining the cells with " | " gives one comparable line per row.
        l << celdas.join(u" | ");
    }
    return l;
}

// Reads a folder and waits for the window's leida signal. The spy is made before leer so that a
// signal sent at once is not missed.
bool leida(VentanaClase &v, const QString &carpeta)
{
    QSignalSpy listo(&v, &VentanaClase::leida);
    v.leer(carpeta);
    // wait() runs the event loop for up to 10 s and returns false if leida never came, so a hang
    // fails the test instead of stalling it.
    return listo.wait(10000);
}

// Read, then every day shown: the window opens on today's answers.
bool leidaEntera(VentanaClase &v, const QString &carpeta)
{
    if (!leida(v, carpeta))
        return false;
    // kTodo widens the days to cover every answer's day, as the dias test checks.
    v.elegirDias(VentanaClase::kTodo);
    return true;
}

// The hand-made folder that tst_resumen also reads.
const QString kFixture = QStringLiteral(TAVIRINDO_FIXTURES "/clase");

// A game recorded as the frame records it, with its settings and kept answers in dir.
struct Grabacion
{
    // registro is declared last, so it is built after the juego, mensajero and marco it is given,
    // and destroyed before them.
    Grabacion(Dialogos &dialogos, const QTemporaryDir &dir) : registro(juego, mensajero, dialogos, &marco)
    {
        // Settings go to a file in the test's folder. The empty list gives no school files, so
        // nothing comes from outside.
        registro.setArchivosDeAjustes(dir.filePath(QStringLiteral("tavirindo.conf")), {});
        // Answers that cannot be written are kept under pendientes in the temporary folder, not in
        // the user's own.
        registro.setCarpetaDePendientes(dir.filePath(QStringLiteral("pendientes")));
    }
    PantallaGrabadora pantalla;
    // juego takes pantalla, which is declared just above and so is built first.
    Juego juego {pantalla};
    MensajeroGrabador mensajero;
    QWidget marco;
    Registro registro;
};

} // namespace

// QtTest runs the private slots in order; init runs before each one and resets the two recorders.
class TstVentanaClase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tablaYFiltro();
    void ordenarPorPorcentaje();
    void masFalladasYGrafico();
    void respuestasDeUnAlumno();
    void exportarCsv();
    void exportarPdf();
    void exportarConElSelector();
    void segundaVezDesdeLaCache();
    void actualizarSinCambiosDejaLaVista();
    void listaDeAlumnos_data();
    void listaDeAlumnos();
    void dialogoDelJugador();
    void ajustesDeLaEscuela();
    void registroEncendidoYApagado();
    void carpetaInaccesibleSeDiceUnaVez();
    void carpetaElegidaSeCrea_data();
    void carpetaElegidaSeCrea();
    void carpetaElegidaEnUnShareQueNoResponde_data();
    void carpetaElegidaEnUnShareQueNoResponde();
    void textosDeLaCarpetaEnTextoLlano();
    void terminosRepetidosEnElGrafico();
    void ordenColado_data();
    void ordenColado();
    void dias_data();
    void dias();
    void fechaEscrita();
    void filtroCambiadoMientrasSeLee();
    void listaDeClaseEnGris();
    void cabeEnPantallaPequena();
    void cadaLetraUnaVez();
    void init();

private:
    // Records the messages the windows would show. It is cleared in init, so one test's messages
    // do not count in the next.
    MensajeroGrabador mensajero_;
    // Fake file dialogs: tests push the answer a dialog should give into destinos, and the
    // requests made land in pedidosDestino.
    DialogosGrabador dialogos_;
};

void TstVentanaClase::init()
{
    // Assigning default-built objects drops everything the previous test recorded or queued.
    mensajero_ = {};
    dialogos_ = {};
}

void TstVentanaClase::tablaYFiltro()
{
    // Each window gets its own LecturaDeClase here, so nothing is kept from another test.
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, kFixture));
    QCOMPARE(filasDe(v.orden()),
             (QStringList {s("Beto | Personajes de la historia I | 2/10 | 20,0 % | No | 1/3 | 33,3 %"),
                           s("Ana | Capitales de los países del mundo II | 1/10 | 10,0 % | No | 1/1 | 100,0 %"),
                           s("Ana | Personajes de la historia I | 2/10 | 20,0 % | No | 1/3 | 33,3 %")}));
    // Singular wording for a single unreadable file.
    QCOMPARE(v.omitidos()->text(), s("1 archivo de la carpeta no se pudo leer y no se cuenta."));
    QCOMPARE(v.cuestionario()->count(), 3); // "Todos" and the two quizzes

    // Choosing a quiz in the box refilters at once, with no new read of the folder.
    v.cuestionario()->setCurrentIndex(v.cuestionario()->findText(s("Capitales de los países del mundo II")));
    QCOMPARE(filasDe(v.orden()),
             QStringList {s("Ana | Capitales de los países del mundo II | 1/10 | 10,0 % | No | 1/1 | 100,0 %")});
    v.cuestionario()->setCurrentIndex(0);
    v.desde()->setDate(QDate(2026, 3, 10));
    QCOMPARE(v.modelo()->rowCount(), 2);
    // hasta still shows today, set there by kTodo, so the filter text ends with today's date.
    QCOMPARE(v.textoDelFiltro(), s("Del 10/03/2026 al %1 · Todos los cuestionarios")
                                         .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
}

void TstVentanaClase::ordenarPorPorcentaje()
{
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, kFixture));
    // Column 6 is the percentage.
    v.tabla()->sortByColumn(6, Qt::AscendingOrder);
    // By the number, not by the text ("100,0 %" sorts before "33,3 %" as text).
    QCOMPARE(v.orden()->index(2, 6).data().toString(), s("100,0 %"));
    v.tabla()->sortByColumn(0, Qt::DescendingOrder);
    // Descending by name puts Beto above Ana.
    QCOMPARE(v.orden()->index(0, 0).data().toString(), s("Beto"));
}

void TstVentanaClase::masFalladasYGrafico()
{
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, kFixture));
    // One group: only the history quiz has misses.
    QCOMPARE(v.fallos()->topLevelItemCount(), 1);
    // The top level is the quiz; its children are the missed terms with expected definition and
    // count, and their children are the definitions chosen instead.
    const QTreeWidgetItem *h = v.fallos()->topLevelItem(0);
    QCOMPARE(h->text(0), s("Personajes de la historia I"));
    QCOMPARE(h->child(0)->text(0), s("Atila"));
    QCOMPARE(h->child(0)->text(1), s("Rey de los hunos"));
    QCOMPARE(h->child(0)->text(2), s("4"));
    // A chosen definition carries an arrow, with its count in column 2.
    QCOMPARE(h->child(0)->child(0)->text(0), s("→ Último inca"));
    QCOMPARE(h->child(0)->child(0)->text(2), s("2"));

    // Pupils top to bottom as in the table: a horizontal chart lists them from the bottom.
    const auto *alumnos = qobject_cast<QHorizontalBarSeries *>(v.graficoAlumnos()->chart()->series().value(0));
    QVERIFY(alumnos);
    // Both how much was done and how well, for each pupil.
    QCOMPARE(alumnos->barSets().size(), 2);
    QCOMPARE(alumnos->barSets()[0]->label(), s("Completado"));
    // Index 0 is the bottom bar, Ana, though she is second in the table.
    QCOMPARE(alumnos->barSets()[0]->at(0), 15.0); // Ana: 3 pairs of 20
    QCOMPARE(alumnos->barSets()[0]->at(1), 20.0); // Beto: 2 of 10
    QCOMPARE(alumnos->barSets()[1]->at(0), 50.0); // Ana
    QCOMPARE(alumnos->barSets()[1]->at(1), 33.3); // Beto, to a tenth as in the table
    for (const QChartView *g : {v.graficoAlumnos(), v.graficoTerminos()}) {
        // Both charts print numbers with the table's decimal comma.
        QVERIFY(g->chart()->localizeNumbers());
        QCOMPARE(g->chart()->locale().decimalPoint(), s(","));
    }
    auto *eje = qobject_cast<QBarCategoryAxis *>(v.graficoAlumnos()->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(eje);
    // The reverse of the table's order, Beto then Ana.
    QCOMPARE(eje->categories(), (QStringList {s("Ana"), s("Beto")}));
    auto *terminos = qobject_cast<QBarCategoryAxis *>(v.graficoTerminos()->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(terminos);
    // Reversed likewise, so Atila, the most missed, ends at the top.
    QCOMPARE(terminos->categories(), (QStringList {s("Aníbal"), s("Atila")}));
}

void TstVentanaClase::respuestasDeUnAlumno()
{
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, kFixture));
    // mostrarRespuestas returns the dialog; the table inside is found by its object name.
    QDialog *d = v.mostrarRespuestas(s("Ana"));
    auto *t = d->findChild<QTableWidget *>(QStringLiteral("tblRespuestas"));
    QVERIFY(t);
    // Her five answers in time order, the first on the 9th.
    QCOMPARE(t->rowCount(), 5);
    QCOMPARE(t->item(0, 0)->text(), s("09/03/2026 10:16:00"));
    QCOMPARE(t->item(4, 0)->text(), s("11/03/2026 23:30:00")); // her own clock
    // Two terms ticked in one answer are joined with " + ".
    QCOMPARE(t->item(4, 2)->text(), s("Aníbal + Atila"));
    // Row 2 is her answer with no term.
    QCOMPARE(t->item(2, 4)->text(), s("sin término"));
    QCOMPARE(d->windowTitle(), s("Respuestas de Ana"));
}

void TstVentanaClase::exportarCsv()
{
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, kFixture));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("tabla.csv"));
    // exportarA returns no value on success and a message on failure, hence the negation.
    QVERIFY(!v.exportarA(ruta));
    const QByteArray datos = leer(ruta);
    // A UTF-8 byte order mark comes before the header, as in tst_resumen's tablaExportada.
    QVERIFY(datos.startsWith("\xEF\xBB\xBF\"Alumno\";"));
    QVERIFY(datos.contains("\"Beto\";\"Personajes de la historia I\";2;10;20,0;1;3;33,3\r\n"));
    // The header plus three rows, each ended by CRLF.
    QCOMPARE(datos.count('\n'), 4);

    // A failed export names the reason and leaves the old file as it was.
    const std::optional<QString> fallo = v.exportarA(dir.path());
    QVERIFY(fallo);
    QVERIFY2(fallo->contains(s("carpeta")), qPrintable(*fallo));
    // A missing parent folder fails too, and the file written first must stay byte for byte as it
    // was.
    QVERIFY(v.exportarA(dir.filePath(QStringLiteral("no-existe/tabla.csv"))));
    QCOMPARE(leer(ruta), datos);
}

void TstVentanaClase::exportarPdf()
{
    // pdftotext is an outside program; the test is skipped where it is not installed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing: scripts/install-deps");
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, kFixture));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("tabla.pdf"));
    // Same convention as exportarA: no value means the file was written.
    QVERIFY(!v.exportarPdfA(ruta));
    QProcess p;
    // The "-" argument makes pdftotext print the text to standard output.
    p.start(pdftotext, {ruta, QStringLiteral("-")});
    QVERIFY(p.waitForFinished());
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(texto.contains(s("Resultados de la clase")), qPrintable(texto));
    // The filter line: kTodo starts at the first answer's day, the 9th, and ends today.
    QVERIFY(texto.contains(s("Del 09/03/2026 al %1 · Todos los cuestionarios")
                                   .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))));
    QVERIFY(texto.contains(s("Beto")));
    QVERIFY(texto.contains(s("Capitales de los países del mundo II")));
    QVERIFY(texto.contains(s("33,3")));
}

// «Exportar...» and «PDF...» ask the program's chooser: a name typed without its
// extension gets it; a failure is told in a plain message that names the file as written.
void TstVentanaClase::exportarConElSelector()
{
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, kFixture));
    QTemporaryDir dir;
    // Found by object name and clicked, as the teacher would.
    auto *exportar = v.findChild<QPushButton *>(QStringLiteral("cmdExportar"));
    QVERIFY(exportar);
    // The next file dialog answers with "clase 3", typed without an extension.
    dialogos_.destinos.push_back(Dialogos::Destino {dir.filePath(QStringLiteral("clase 3")), {}});
    exportar->click();
    // The extension was added: the export landed in "clase 3.csv".
    QVERIFY(leer(dir.filePath(QStringLiteral("clase 3.csv"))).contains("\"Beto\";"));
    // The dialog was asked for CSV files only.
    QCOMPARE(dialogos_.pedidosDestino.value(0).filtro, s("Planilla CSV (*.csv)"));
    QVERIFY(mensajero_.textos.isEmpty());

    // A name holding markup and an entity, to check that it is shown as written.
    const QString marcado = s("<b>tabla &amp; notas.csv");
    // Because a folder sits at exactly that path, the write fails.
    QVERIFY(QDir(dir.path()).mkdir(marcado)); // a folder stands where the file would go
    dialogos_.destinos.push_back(Dialogos::Destino {dir.filePath(marcado), {}});
    exportar->click();
    QCOMPARE(mensajero_.textos.size(), 1);
    // The name appears literally in the message, so the message is not read as markup.
    QVERIFY2(mensajero_.textos[0].contains(marcado), qPrintable(mensajero_.textos[0]));
    QVERIFY(mensajero_.noPlanos.isEmpty());
}

void TstVentanaClase::segundaVezDesdeLaCache()
{
    // One LecturaDeClase shared by two windows, one after the other.
    auto lector = std::make_shared<LecturaDeClase>();
    {
        // The inner scope destroys the first window before the second is built; the shared reader
        // must outlive it.
        VentanaClase v(lector, mensajero_, dialogos_);
        QVERIFY(leidaEntera(v, kFixture));
    }
    VentanaClase otra(lector, mensajero_, dialogos_);
    QVERIFY(leidaEntera(otra, kFixture));
    // The second window's read parses no file, because the shared reader still holds the folder.
    QCOMPARE(lector->leidosUltimaVez(), 0);
    QCOMPARE(otra.modelo()->rowCount(), 3);
}

// "Actualizar" with nothing new keeps the teacher's order and chosen row; a finished
// answer in a file shows at once.
void TstVentanaClase::actualizarSinCambiosDejaLaVista()
{
    // A copy, since the test appends to Beto's file.
    QTemporaryDir dir;
    const QDir fuente(kFixture);
    for (const QString &n : fuente.entryList(QDir::Files))
        QVERIFY(QFile::copy(fuente.filePath(n), dir.filePath(n)));
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, dir.path()));
    v.tabla()->sortByColumn(0, Qt::DescendingOrder);
    // A sort and a selected row that the next read must keep.
    v.tabla()->selectRow(1);
    const QStringList ordenadas = filasDe(v.orden());
    QCOMPARE(ordenadas.first().left(4), s("Beto"));

    // A read with nothing changed on disk.
    QVERIFY(leida(v, dir.path()));
    QCOMPARE(filasDe(v.orden()), ordenadas);
    QCOMPARE(v.tabla()->horizontalHeader()->sortIndicatorSection(), 0);
    // The selection stays on row 1 of the sorted view.
    QCOMPARE(v.tabla()->selectionModel()->selectedRows().value(0).row(), 1);

    QFile beto(dir.filePath(QStringLiteral("2026-03-10_090000_pc2_beto_bbbb.csv")));
    QVERIFY(beto.open(QIODevice::Append));
    // Completing the cut line makes a ninth answer, a right one, so Beto's row goes from 1/3 to
    // 2/4.
    QVERIFY(beto.write("ecta\";2;4\r\n") > 0); // the cut last line finished
    beto.close();
    QVERIFY(leida(v, dir.path()));
    QVERIFY2(filasDe(v.orden()).contains(s("Beto | Personajes de la historia I | 2/10 | 20,0 % | No | 2/4 | 50,0 %")),
             qPrintable(filasDe(v.orden()).join(u'\n')));
}

void TstVentanaClase::listaDeAlumnos_data()
{
    // archivo is the raw content of alumnos.txt; nombres is the list expected from it.
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QStringList>("nombres");
    QTest::newRow("simple") << QByteArray("Ana\nBeto\n") << QStringList {s("Ana"), s("Beto")};
    // A byte order mark, CRLF, spaces around a name, a blank line and a repeated name: these are
    // trimmed, skipped and merged, and the first position is kept.
    QTest::newRow("BOM, CRLF, blancos, repetidos")
            << QByteArray("\xEF\xBB\xBF  Ana López \r\n\r\nBeto\r\nAna López\r\n")
            << QStringList {s("Ana López"), s("Beto")};
    // Bytes that are not valid UTF-8, expected to be read as Windows-1252. The literal is split
    // because the hex escape would otherwise take in the following "a", which is a hex digit.
    QTest::newRow("Windows-1252") << QByteArray("Mar\xED"
                                                "a\nJos\xE9\n")
                                  << QStringList {s("María"), s("José")};
    // No content gives no names.
    QTest::newRow("vacío") << QByteArray() << QStringList {};
}

void TstVentanaClase::listaDeAlumnos()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QStringList, nombres);
    QTemporaryDir dir;
    QVERIFY(escribir(dir.filePath(QStringLiteral("alumnos.txt")), archivo));
    // alumnos is static: it reads the folder without any dialog.
    QCOMPARE(DialogoJugador::alumnos(dir.path()), nombres);
}

void TstVentanaClase::dialogoDelJugador()
{
    QTemporaryDir dir;
    QVERIFY(escribir(dir.filePath(QStringLiteral("alumnos.txt")), "Ana Paz\nBeto Gil\n"));
    // An empty second argument: no name is offered in advance.
    DialogoJugador d(dir.path(), QString());
    QCOMPARE(d.windowTitle(), s("¿Quién juega?"));
    QVERIFY(!d.aceptar()->isEnabled()); // no name, no game
    const auto *lista = qobject_cast<QStringListModel *>(d.campo()->completer()->model());
    QVERIFY(lista);
    // QTRY_COMPARE retries while the list is read on another thread.
    QTRY_COMPARE(lista->stringList(), (QStringList {s("Ana Paz"), s("Beto Gil")})); // read off the thread
    // "gil" finds "Beto Gil": the completer matches inside the name and ignores case.
    d.campo()->completer()->setCompletionPrefix(QStringLiteral("gil"));
    QCOMPARE(d.campo()->completer()->currentCompletion(), s("Beto Gil"));
    // Spaces before, between and after the typed words.
    QTest::keyClicks(d.campo(), QStringLiteral("  Beto   Gil "));
    QVERIFY(d.aceptar()->isEnabled());
    // nombre trims the ends and collapses inner runs of spaces to one.
    QCOMPARE(d.nombre(), s("Beto Gil"));
}

void TstVentanaClase::ajustesDeLaEscuela()
{
    // Settings as the school sets them: a fixed folder and no name question.
    AjustesDeResultados a;
    a.carpeta = QStringLiteral("/srv/aula3");
    a.carpetaDeLaEscuela = true;
    a.preguntarNombre = false;
    DialogoRegistro escuela(a);
    QVERIFY(escuela.registrar()->isChecked());
    // A school folder turns recording on and locks both the switch and the folder field.
    QVERIFY(!escuela.registrar()->isEnabled());
    QVERIFY(!escuela.campoCarpeta()->isEnabled());
    QVERIFY(escuela.deLaCuenta()->isChecked());
    QVERIFY(escuela.deLaCuenta()->isEnabled()); // the school left the name to the user
    // The notice lists only what the school fixed: the folder.
    QCOMPARE(escuela.avisoDeLaEscuela()->text(), s("Establecido por la escuela: la carpeta."));
    QCOMPARE(escuela.carpeta(), QStringLiteral("/srv/aula3"));

    // Default settings, with nothing from the school.
    DialogoRegistro propio {AjustesDeResultados {}};
    QVERIFY(!propio.registrar()->isChecked()); // off by default
    QVERIFY(propio.registrar()->isEnabled());
    // The folder field stays disabled until the switch is on.
    QVERIFY(!propio.campoCarpeta()->isEnabled());
    QVERIFY(propio.carpeta().isEmpty());
    QVERIFY(propio.avisoDeLaEscuela()->isHidden());
    propio.registrar()->setChecked(true);
    QVERIFY(propio.campoCarpeta()->isEnabled());
    // Switching on fills the field with the default folder.
    QCOMPARE(propio.carpeta(), ajustes::carpetaPorOmision()); // the default, shown in the box
}

void TstVentanaClase::registroEncendidoYApagado()
{
    QTemporaryDir dir;
    // The settings file sits in folders that do not exist yet; aplicar creates them later.
    const QString conf = dir.filePath(QStringLiteral("config/tavirindo/tavirindo.conf"));
    const QString carpeta = dir.filePath(QStringLiteral("resultados"));
    // The results folder exists beforehand.
    QVERIFY(QDir().mkpath(carpeta));
    PantallaGrabadora pantalla;
    Juego juego(pantalla);
    MensajeroGrabador mensajero;
    QWidget marco;
    QLabel resultado;
    Registro r(juego, mensajero, dialogos_, &marco);
    r.setArchivosDeAjustes(conf, {});
    r.setCarpetaDePendientes(dir.filePath(QStringLiteral("pendientes")));

    // Off: nothing written, anywhere.
    r.empezar();
    // With recording off, empezar neither records nor creates the settings file.
    QVERIFY(!r.grabando());
    QVERIFY(!QFileInfo::exists(conf));
    r.rotularResultado(&resultado);
    // Without a pupil, the label says only "Resultado".
    QCOMPARE(resultado.windowTitle(), s("Resultado"));

    // Turns recording on into carpeta and saves the settings.
    r.aplicar(carpeta, false); // the account's name: no question
    QVERIFY(r.grabando());
    QVERIFY(QFileInfo::exists(conf));
    // With no question asked, a name is taken anyway.
    QVERIFY(!r.jugador().isEmpty());
    // Starts a session for Ana, and the label then names her.
    r.empezarCon(s("Ana"));
    r.rotularResultado(&resultado);
    QCOMPARE(resultado.windowTitle(), s("Resultado: Ana"));

    juego.cargarCuestionario(kHistoria1);
    // One term clicked, then one definition, then the next question. The answer line lands in
    // Ana's file as right, 1 of 1.
    juego.tablero(kHistoria1)->terminos()[5].clic();
    juego.tablero(kHistoria1)->definiciones()[0].clic();
    juego.siguiente();
    // Written by the session's own thread, soon after.
    const auto csv = [&] { return QDir(carpeta).entryList({QStringLiteral("*.csv")}, QDir::Files); };
    // Both lambdas list the folder again on each call, because QTRY_* calls them repeatedly.
    const auto deAna = [&] { return QDir(carpeta).entryList({QStringLiteral("*_ana_*.csv")}, QDir::Files); };
    // Ana's file: "ana" appears between underscores in its name.
    QTRY_COMPARE(deAna().size(), 1);
    const QString archivoDeAna = QDir(carpeta).filePath(deAna().constFirst());
    QTRY_VERIFY(leer(archivoDeAna).contains(";\"correcta\";1;1\r\n"));
    // The number of files before the change of pupil.
    const qsizetype antes = csv().size();

    // Another pupil: the counters start anew, in a file of their own.
    r.cambiarJugador();
    // The score restarts at 0 for the new pupil.
    QCOMPARE(juego.puntaje().respondidas, 0);
    // One new file for the new pupil, while Ana's file gets a reinicio line and then fin.
    QTRY_COMPARE(csv().size(), antes + 1);
    QTRY_VERIFY(leer(archivoDeAna).contains(";\"reinicio\";"));
    QTRY_VERIFY(leer(archivoDeAna).contains(";\"fin\";"));

    // Recording off again.
    r.aplicar(QString(), true); // off again
    QVERIFY(!r.grabando());
    const qsizetype archivos = QDir(carpeta).entryList(QDir::Files).size();
    juego.cargarCuestionario(kHistoria2);
    juego.tablero(kHistoria2)->terminos()[0].clic();
    juego.tablero(kHistoria2)->definiciones()[0].clic();
    // Answers given while recording is off add no file to the folder.
    QCOMPARE(QDir(carpeta).entryList(QDir::Files).size(), archivos);
    // None of this sent the user a message.
    QVERIFY(mensajero.textos.isEmpty());
}

void TstVentanaClase::carpetaInaccesibleSeDiceUnaVez()
{
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("tavirindo.conf"));
    // A school settings file in INI form, naming a folder that is never created and turning the
    // name question off.
    QVERIFY(escribir(conf,
                     "[resultados]\ncarpeta=" + dir.filePath(QStringLiteral("recurso-sin-montar")).toUtf8()
                             + "\npreguntarNombre=false\n"));
    PantallaGrabadora pantalla;
    Juego juego(pantalla);
    MensajeroGrabador mensajero;
    QWidget marco;
    {
        // The school's file names a share that is not mounted.
        Registro r(juego, mensajero, dialogos_, &marco);
        // propio.conf is the pupil's own settings file. conf goes in the list of school files,
        // which makes its folder the school's.
        r.setArchivosDeAjustes(dir.filePath(QStringLiteral("propio.conf")), {conf});
        r.setCarpetaDePendientes(dir.filePath(QStringLiteral("pendientes")));
        QVERIFY(r.ajustes().carpetaDeLaEscuela);
        r.empezarCon(s("Ana"));
        juego.cargarCuestionario(kHistoria1);
        // Three answers, to the first three terms.
        for (int i = 0; i < 3; ++i) {
            juego.tablero(kHistoria1)->terminos()[i].clic();
            juego.tablero(kHistoria1)->definiciones()[0].clic();
            juego.siguiente();
        }
        // One message for the three failed writes, not one per answer.
        QTRY_COMPARE(mensajero.textos.size(), 1);
        // The message says the game goes on.
        QVERIFY(mensajero.textos[0].contains(s("El juego sigue")));
        QCOMPARE(juego.puntaje().respondidas, 3); // the game went on
        // terminar is called inside the scope, before Registro is destroyed.
        r.terminar();
    }
    // Not lost: kept on this machine, to be sent when the share is there.
    QCOMPARE(mensajero.textos.size(), 1);
    // The session was kept locally as one JSON file.
    const QStringList guardadas
            = QDir(dir.filePath(QStringLiteral("pendientes"))).entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(guardadas.size(), 1);
    // Three answer lines inside it; their quotes are escaped because each line sits inside a JSON
    // string.
    QCOMPARE(leer(QDir(dir.filePath(QStringLiteral("pendientes"))).filePath(guardadas[0])).count(R"(\"respuesta\")"), 3);
    // The unmounted share's folder was never made.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("recurso-sin-montar"))));
}

// Names a pupil typed, drawn: the table, the charts (whose labels are rich text), the
// pupil's answers. A name that is markup loading /dev/zero must not be loaded.
void TstVentanaClase::carpetaElegidaSeCrea_data()
{
    QTest::addColumn<bool>("posible"); // or under a regular file, where no folder can be made
    QTest::addColumn<bool>("enCurso"); // a session already writes into it: none starts anew
    // Every combination of a folder that can or cannot be made and a session that is or is not
    // running.
    QTest::newRow("sesión nueva") << true << false;
    QTest::newRow("sesión nueva, imposible") << false << false;
    QTest::newRow("sesión en curso") << true << true;
    QTest::newRow("sesión en curso, imposible") << false << true;
}

// The folder chosen in the settings is made off the window's thread, and one that cannot
// be made is told, once, as before.
void TstVentanaClase::carpetaElegidaSeCrea()
{
    QFETCH(bool, posible);
    QFETCH(bool, enCurso);
    QTemporaryDir dir;
    // A plain file named archivo, so archivo/resultados can never become a folder.
    QVERIFY(escribir(dir.filePath(QStringLiteral("archivo")), "no es una carpeta"));
    const QString carpeta = dir.filePath(posible ? QStringLiteral("nueva/resultados")
                                                 : QStringLiteral("archivo/resultados"));
    // The notice shows the path with the platform's separators.
    const QString aviso = s("No se pudo crear la carpeta «%1».").arg(QDir::toNativeSeparators(carpeta));
    // Grabacion wires a Registro to a temporary settings file and a pendientes folder.
    Grabacion g(dialogos_, dir);
    Registro &r = g.registro;
    MensajeroGrabador &mensajero = g.mensajero;
    if (enCurso) {
        // A first aplicar starts a session there.
        r.aplicar(carpeta, false);
        QVERIFY(r.grabando());
        if (posible) {
            // The session's file shows the folder was made. Removing the folder makes the second
            // aplicar create it again.
            QTRY_VERIFY(!QDir(carpeta).isEmpty()); // the session's file
            QVERIFY(QDir(carpeta).removeRecursively()); // and then the folder is gone
        } else {
            QTRY_COMPARE(mensajero.textos.count(aviso), 1);
            // Two messages: this notice, and one from the session writer.
            QTRY_COMPARE(mensajero.textos.size(), 2); // and the writer's own, once
        }
        // Cleared, so only what the second aplicar reports is counted.
        mensajero.textos.clear();
    }
    r.aplicar(carpeta, false);
    // aplicar returns with recording on whether or not the folder can be made.
    QVERIFY(r.grabando());
    if (posible) {
        QTRY_VERIFY(QFileInfo(carpeta).isDir());
    } else {
        QTRY_COMPARE(mensajero.textos.count(aviso), 1);
        QVERIFY(!QFileInfo(carpeta).exists());
    }
    // 200 ms more to catch any late duplicate.
    QTest::qWait(200); // nothing more is told
    // Reported exactly once when the folder is impossible, and never when it is possible.
    QCOMPARE(mensajero.textos.count(aviso), posible ? 0 : 1);
    QCOMPARE(mensajero.noPlanos, QStringList());
    r.terminar();
}

void TstVentanaClase::carpetaElegidaEnUnShareQueNoResponde_data()
{
    QTest::addColumn<bool>("enCurso");
    QTest::newRow("sesión nueva") << false;
    QTest::newRow("sesión en curso") << true;
}

// A share that stops answering as the teacher chooses it: the settings close at once. If
// the folder were made on the window's thread, aplicar would never return, since the
// share answers only once the test goes on.
void TstVentanaClase::carpetaElegidaEnUnShareQueNoResponde()
{
    QFETCH(bool, enCurso);
    // ShareAtascable sets up a share that can be made to stop answering; motivo says why it could
    // not be set up.
    ShareAtascable share;
    if (!share.motivo().isEmpty())
        QSKIP(qPrintable(share.motivo()));
    QTemporaryDir dir;
    Grabacion g(dialogos_, dir);
    Registro &r = g.registro;
    MensajeroGrabador &mensajero = g.mensajero;
    // carpeta is the path through the share; real is the same folder seen directly, so checks do
    // not go through the stalled share.
    const QString carpeta = share.montaje() + u"/aula/resultados";
    const QString real = share.real() + u"/aula/resultados";
    if (enCurso) {
        r.aplicar(carpeta, false);
        // With a session running, its file appears first.
        QTRY_COMPARE(QDir(real).entryList(QDir::Files).size(), 1); // the session's file
    }
    // From here on the share stops answering, and aplicar must still return.
    QVERIFY(share.atascar(true));
    r.aplicar(carpeta, false);
    QVERIFY(r.grabando());
    // Released: the folder creation, still pending off the window's thread, can now go through.
    QVERIFY(share.atascar(false));
    QTRY_VERIFY(QFileInfo(real).isDir());
    // One file in both rows: a running session keeps its file instead of starting another.
    QTRY_COMPARE(QDir(real).entryList(QDir::Files).size(), 1);
    // No message, since the stall ended before anything failed.
    QCOMPARE(mensajero.textos, QStringList());
    r.terminar();
    // The session's file closed before the share goes away.
    const QString sesion = QDir(real).filePath(QDir(real).entryList(QDir::Files).constFirst());
    // fin is written: terminar closed the session's file.
    QTRY_VERIFY(leer(sesion).contains(";\"fin\";"));
}

void TstVentanaClase::textosDeLaCarpetaEnTextoLlano()
{
    QTemporaryDir dir;
    // One pupil name that is an HTML image tag, and one of 60000 characters.
    const QString marcado = s("<img src=/dev/zero>");
    const QString largo(60000, u'x');
    QVERIFY(guardar(dir.filePath(s("a.csv")),
                    sesion({respuesta(s("2026-12-12T10:00:00-03:00"), marcado, s("<i>Atila</i>"), false),
                            respuesta(s("2026-12-12T10:01:00-03:00"), largo, s("Nerón & Cía"), false)})));
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, dir.path()));
    QStringList nombres;
    for (int r = 0; r < v.orden()->rowCount(); ++r)
        nombres << v.orden()->index(r, 0).data().toString();
    // The table shows names as plain text, markup and all.
    QVERIFY2(nombres.contains(marcado), qPrintable(nombres.join(u'\n')));
    // The long name is shown cut to 80 characters.
    QVERIFY(nombres.contains(QString(80, u'x')));
    auto *alumnos = qobject_cast<QBarCategoryAxis *>(v.graficoAlumnos()->chart()->axes(Qt::Vertical).value(0));
    auto *terminos = qobject_cast<QBarCategoryAxis *>(v.graficoTerminos()->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(alumnos && terminos);
    // Chart labels are rich text, so the markup comes escaped.
    QVERIFY2(alumnos->categories().contains(s("&lt;img src=/dev/zero&gt;")), qPrintable(alumnos->categories().join(u'|')));
    QVERIFY(terminos->categories().contains(s("&lt;i&gt;Atila&lt;/i&gt;")));
    // & is escaped as &amp;.
    QVERIFY(terminos->categories().contains(s("Nerón &amp; Cía")));
    for (const QString &c : alumnos->categories())
        QVERIFY2(c.size() <= 41, qPrintable(c)); // 40 characters and an ellipsis
    // Drawn, both charts, at their size.
    v.pestanas()->setCurrentIndex(2);
    // The charts tab is shown at a real size, so both charts are actually drawn.
    v.resize(900, 600);
    // grab renders the view; a null pixmap would mean nothing was drawn.
    QVERIFY(!v.graficoAlumnos()->grab().isNull());
    QVERIFY(!v.graficoTerminos()->grab().isNull());
    QDialog *d = v.mostrarRespuestas(marcado);
    auto *t = d->findChild<QTableWidget *>(QStringLiteral("tblRespuestas"));
    QCOMPARE(t->rowCount(), 1);
    // The answers dialog also shows the term as plain text.
    QCOMPARE(t->item(0, 2)->text(), s("<i>Atila</i>"));
    // The title holds the name as written, too.
    QCOMPARE(d->windowTitle(), s("Respuestas de <img src=/dev/zero>"));
}

// The same term missed in two quizzes: a bar each, each named with its quiz.
void TstVentanaClase::terminosRepetidosEnElGrafico()
{
    QTemporaryDir dir;
    Linea a = respuesta(s("2026-12-12T10:00:00-03:00"), s("Ana"), s("Atila"), false);
    // The same term, in a quiz with another title and another fingerprint.
    Linea b = a;
    b.titulo = s("Reyes y guerreros");
    b.huella = s("00bb");
    Linea c = respuesta(s("2026-12-12T10:02:00-03:00"), s("Ana"), s("Nerón"), false);
    // Atila is missed twice in the first quiz and once in the second, and Nerón once.
    QVERIFY(guardar(dir.filePath(s("a.csv")), sesion({a, a, b, c})));
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, dir.path()));
    auto *eje = qobject_cast<QBarCategoryAxis *>(v.graficoTerminos()->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(eje);
    // Bottom to top: the least missed first.
    QCOMPARE(eje->categories(), (QStringList {s("Atila — Reyes y guerreros"), s("Nerón"), s("Atila — Célula y sus partes")}));
    // One bar per category.
    const auto *serie = qobject_cast<QHorizontalBarSeries *>(v.graficoTerminos()->chart()->series().value(0));
    QCOMPARE(serie->barSets()[0]->count(), eje->count());
    // The top bar is Atila in the first quiz, with 2 misses.
    QCOMPARE(serie->barSets()[0]->at(2), 2.0);
    // Whole numbers on the axis, evenly apart.
    auto *valores = qobject_cast<QValueAxis *>(v.graficoTerminos()->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(valores);
    QCOMPARE(valores->min(), 0.0);
    // The tick spacing must be a whole number; for instance, a maximum of 2 with 3 ticks gives (2
    // - 0) / 2 = 1.
    const double paso = (valores->max() - valores->min()) / (valores->tickCount() - 1);
    QCOMPARE(paso, std::round(paso));
}

void TstVentanaClase::ordenColado_data()
{
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<QStringList>("ordenados");
    // Accented capitals sort as their plain letters.
    QTest::newRow("acentos") << QStringList {s("Zoe"), s("Álvaro"), s("Beto"), s("Ébano")}
                             << QStringList {s("Álvaro"), s("Beto"), s("Ébano"), s("Zoe")};
    // Case is ignored.
    QTest::newRow("mayúsculas") << QStringList {s("beto"), s("Ana"), s("álvaro")}
                                << QStringList {s("álvaro"), s("Ana"), s("beto")};
    // Ñ sorts between N and O.
    QTest::newRow("eñe") << QStringList {s("Ñandú"), s("Oscar"), s("Nora")} << QStringList {s("Nora"), s("Ñandú"), s("Oscar")};
    // Digits are compared as numbers: 2 before 10.
    QTest::newRow("números") << QStringList {s("Alumno 10"), s("Alumno 2")} << QStringList {s("Alumno 2"), s("Alumno 10")};
}

// «Alumno» sorts as a Spanish reader does.
void TstVentanaClase::ordenColado()
{
    QFETCH(QStringList, nombres);
    QFETCH(QStringList, ordenados);
    QTemporaryDir dir;
    // One file per name; i % 2 alternates right and wrong answers.
    for (qsizetype i = 0; i < nombres.size(); ++i)
        QVERIFY(guardar(dir.filePath(QStringLiteral("%1.csv").arg(i)),
                        sesion({respuesta(s("2026-12-12T10:00:00-03:00"), nombres[i], s("t"), i % 2)})));
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, dir.path()));
    // Ascending on the pupil column.
    v.tabla()->sortByColumn(0, Qt::AscendingOrder);
    QStringList vistos;
    for (int r = 0; r < v.orden()->rowCount(); ++r)
        vistos << v.orden()->index(r, 0).data().toString();
    QCOMPARE(vistos, ordenados);
}

void TstVentanaClase::dias_data()
{
    const QDate hoy = QDate::currentDate();
    QTest::addColumn<int>("cual");
    QTest::addColumn<QDate>("desde");
    QTest::addColumn<QDate>("hasta");
    QTest::newRow("hoy") << int(VentanaClase::kHoy) << hoy << hoy;
    // dayOfWeek is 1 on Monday, so 1 - dayOfWeek steps back to Monday: a Wednesday, 3, goes back 2
    // days.
    QTest::newRow("esta semana") << int(VentanaClase::kEstaSemana) << hoy.addDays(1 - hoy.dayOfWeek()) << hoy;
    // The first day of the current month.
    QTest::newRow("este mes") << int(VentanaClase::kEsteMes) << QDate(hoy.year(), hoy.month(), 1) << hoy;
    // kTodo starts at the fixture's first answer day.
    QTest::newRow("todo") << int(VentanaClase::kTodo) << QDate(2026, 3, 9) << hoy; // the first answer's day
}

// The window opens on today; each button is one click.
void TstVentanaClase::dias()
{
    QFETCH(int, cual);
    QFETCH(QDate, desde);
    QFETCH(QDate, hasta);
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    // Before any read, both dates show today.
    QCOMPARE(v.desde()->date(), QDate::currentDate());
    QCOMPARE(v.hasta()->date(), QDate::currentDate());
    QVERIFY(leida(v, kFixture));
    QCOMPARE(v.modelo()->rowCount(), 0); // nothing today in the fixture
    // Indexed by the enum value, so this order must match kHoy, kEstaSemana, kEsteMes, kTodo.
    const char *nombres[] = {"cmdHoy", "cmdEstaSemana", "cmdEsteMes", "cmdTodo"};
    auto *boton = v.findChild<QPushButton *>(QString::fromLatin1(nombres[cual]));
    QVERIFY(boton);
    boton->click();
    QCOMPARE(v.desde()->date(), desde);
    QCOMPARE(v.hasta()->date(), hasta);
    // The filter follows the date box.
    QCOMPARE(v.filtro().desde, desde);
    // Only kTodo is expected to show the fixture's three rows.
    QCOMPARE(v.modelo()->rowCount(), cual == VentanaClase::kTodo ? 3 : 0);
}

// A date typed as a Spanish reader writes it, digits only or with its slashes.
void TstVentanaClase::fechaEscrita()
{
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leida(v, kFixture));
    // Shown and exposed, so typed keys reach the focused date box.
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    for (const char *texto : {"10032026", "10/03/2026"}) {
        v.activateWindow();
        v.desde()->setFocus();
        QTRY_VERIFY(v.desde()->hasFocus());
        // Typing starts at the day section.
        v.desde()->setSelectedSection(QDateTimeEdit::DaySection);
        // Eight digits, or the same with slashes; both must give the 10th of March 2026.
        QTest::keyClicks(v.desde(), QString::fromLatin1(texto));
        QCOMPARE(v.desde()->date(), QDate(2026, 3, 10));
        QCOMPARE(v.desde()->text(), s("10/03/2026"));
        // Reset before the second form is tried.
        v.desde()->setDate(QDate::currentDate());
    }
    v.desde()->setDate(QDate(2026, 3, 10));
    // From the 10th on: two rows, as in tst_resumen.
    QCOMPARE(v.modelo()->rowCount(), 2);
}

// The teacher picks other days while the folder is being read: the table that comes out
// is of those days, not of the ones the reading started with.
void TstVentanaClase::filtroCambiadoMientrasSeLee()
{
    QTemporaryDir dir;
    const QDir fuente(kFixture);
    for (const QString &n : fuente.entryList(QDir::Files))
        QVERIFY(QFile::copy(fuente.filePath(n), dir.filePath(n)));
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, dir.path()));
    QCOMPARE(v.modelo()->rowCount(), 3);
    QFile beto(dir.filePath(QStringLiteral("2026-03-10_090000_pc2_beto_bbbb.csv")));
    QVERIFY(beto.open(QIODevice::Append));
    // A change on disk, so the next read has work to do.
    QVERIFY(beto.write("ecta\";2;4\r\n") > 0);
    beto.close();
    QSignalSpy listo(&v, &VentanaClase::leida);
    // leer returns before its result is applied.
    v.leer(dir.path()); // its result is taken only when the events are seen
    // The days change while the read is still pending.
    v.desde()->setDate(QDate(2026, 3, 11));
    v.hasta()->setDate(QDate(2026, 3, 11));
    QVERIFY(listo.wait(10000));
    // Only the 11th counts: Ana's one row at 0 of 1, and Beto's answers of the 10th are left out.
    QCOMPARE(filasDe(v.orden()),
             QStringList {s("Ana | Personajes de la historia I | 2/10 | 20,0 % | No | 0/1 | 0,0 %")});
}

// The pupils of alumnos.txt who have no answer are there, in grey, last.
void TstVentanaClase::listaDeClaseEnGris()
{
    QTemporaryDir dir;
    const QDir fuente(kFixture);
    for (const QString &n : fuente.entryList(QDir::Files))
        QVERIFY(QFile::copy(fuente.filePath(n), dir.filePath(n)));
    // Carla is on the list but has no answers.
    QVERIFY(escribir(dir.filePath(QStringLiteral("alumnos.txt")), "Ana\nBeto\nCarla\n"));
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, dir.path()));
    const int ultima = v.orden()->rowCount() - 1;
    // Three rows of pupils who played, plus Carla.
    QCOMPARE(ultima, 3);
    QCOMPARE(v.orden()->index(ultima, 0).data().toString(), s("Carla"));
    // Her quiz column says she has no answers.
    QCOMPARE(v.orden()->index(ultima, 1).data().toString(), s("(sin respuestas)"));
    QCOMPARE(v.orden()->index(ultima, 3).data().toString(), s("0,0 %"));
    // Grey foreground for her row only; row 0 has no foreground role set.
    QCOMPARE(v.orden()->index(ultima, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0x80, 0x80, 0x80));
    QVERIFY(!v.orden()->index(0, 0).data(Qt::ForegroundRole).isValid());
    auto *eje = qobject_cast<QBarCategoryAxis *>(v.graficoAlumnos()->chart()->axes(Qt::Vertical).value(0));
    // The first category is the bottom bar, since she comes last in the table.
    QCOMPARE(eje->categories().first(), s("Carla")); // at the bottom
}

// A netbook's screen: both windows fit with room for the frame.
void TstVentanaClase::cabeEnPantallaPequena()
{
    VentanaClase v(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    QVERIFY(leidaEntera(v, kFixture));
    // The smallest size the layout needs; 1000 × 540 leaves room on a small screen for the window
    // frame.
    const QSize minimo = v.minimumSizeHint();
    QVERIFY2(minimo.width() <= 1000 && minimo.height() <= 540,
             qPrintable(QStringLiteral("%1×%2").arg(minimo.width()).arg(minimo.height())));
    // The answers dialog, with the fixture read, must fit as well.
    QDialog *d = v.mostrarRespuestas(s("Ana"));
    const QSize otro = d->minimumSizeHint();
    QVERIFY2(otro.width() <= 1000 && otro.height() <= 540,
             qPrintable(QStringLiteral("%1×%2").arg(otro.width()).arg(otro.height())));
}

// Every Alt+letter of the teacher's windows reaches one control.
void TstVentanaClase::cadaLetraUnaVez()
{
    // Built without reading anything: the letters come from the controls alone.
    VentanaClase clase(std::make_shared<LecturaDeClase>(), mensajero_, dialogos_);
    DialogoRegistro registro {AjustesDeResultados {}};
    QTemporaryDir dir;
    DialogoJugador jugador(dir.path(), QString());
    for (QWidget *ventana : {static_cast<QWidget *>(&clase), static_cast<QWidget *>(&registro),
                             static_cast<QWidget *>(&jugador)}) {
        // letrasRepetidas returns the Alt letters used by more than one control; an empty list
        // means each letter leads to one control.
        const QStringList repetidas = prueba::letrasRepetidas(ventana);
        QVERIFY2(repetidas.isEmpty(), qPrintable(ventana->objectName() + u": " + repetidas.join(u"; ")));
    }
}

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TstVentanaClase)
#include "tst_ventana_clase.moc"

