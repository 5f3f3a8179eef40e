// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Teachers' word lists through the frame: opened by name and by the chooser, played
// whole through the windows, refused with a message that changes nothing, listed from
// the teacher's folders when the menu opens, exported and read back, shown as plain text.

#include "core/files/Lectura.h"
#include "core/game/Juego.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavirindo;

namespace {

const QString kFixtures = QStringLiteral(TAVIRINDO_FIXTURES);

bool escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

// n pairs "término i;definición i" under a header.
QByteArray lista(int n)
{
    QByteArray d = "Término;Definición\n";
    for (int i = 1; i <= n; ++i)
        d += "término " + QByteArray::number(i) + ";definición " + QByteArray::number(i) + '\n';
    return d;
}

QStringList titulos(QMenu *menu)
{
    QStringList t;
    for (QAction *a : menu->actions())
        t << a->text();
    return t;
}

} // namespace

class TstArchivos : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void unTableroJugadoEntero();
    void porElSelectorYPorNombre();
    void malosNoCambianNada_data();
    void malosNoCambianNada();
    void misCuestionariosAlAbrirElMenu();
    void exportarYVolverALeer_data();
    void exportarYVolverALeer();
    void textoPlano();
    void reseteoLiberaLosTableros();
    void filasLargasDentroDelMarco();
    void hojaAPdf_data();
    void hojaAPdf();

private:
    Juego &juego() { return marco_->escritorio().juego(); }
    QMenu *menu(const char *nombre) { return marco_->findChild<QMenu *>(QString::fromUtf8(nombre)); }
    QMenu *desplegar(QMenu *m)
    {
        Q_EMIT m->aboutToShow();
        return m;
    }

    std::unique_ptr<QTemporaryDir> tmp_;
};

void TstArchivos::initTestCase() { instalarSustitutosDeFuentes(); }

void TstArchivos::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    // The teacher's folders live here: nothing of the machine's own is listed.
    qputenv("XDG_DATA_HOME", tmp_->filePath(QStringLiteral("datos")).toUtf8());
    qputenv("XDG_DATA_DIRS", tmp_->filePath(QStringLiteral("compartidos")).toUtf8());
    QVERIFY(abrirMarco());
}

void TstArchivos::cleanup() { marco_.reset(); }

// 23 pairs: three boards (8, 8, 7); the first opens as the active quiz and is played
// whole with the mouse, the way the built-in ones are.
void TstArchivos::unTableroJugadoEntero()
{
    const QString ruta = tmp_->filePath(QStringLiteral("veintitres.csv"));
    QVERIFY(escribir(ruta, lista(23)));
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    QVERIFY(mensajero_.textos.isEmpty());
    const QList<int> ks = marco_->archivos().tablerosDelArchivo(ruta);
    QCOMPARE(ks, (QList<int> {95, 96, 97}));
    QCOMPARE(juego().activo(), 95);
    VentanaCuestionario *v = esc().ventanaCuestionario(95);
    QVERIFY(v && v->isVisible());
    QCOMPARE(v->windowTitle(), QStringLiteral("veintitres (1 de 3)"));
    QCOMPARE(v->terminos().size(), size_t(8));
    QCOMPARE(v->definiciones().size(), size_t(8));
    QCOMPARE(marco_->area()->activeSubWindow(), v);
    for (size_t t = 0; t < v->terminos().size(); ++t) {
        const QString termino = v->terminos()[t]->text();
        const QString buscada = QString(termino).replace(QStringLiteral("término"), QStringLiteral("definición"));
        CasillaVista *d = nullptr;
        for (CasillaVista *c : v->definiciones())
            if (c->text() == buscada)
                d = c;
        QVERIFY2(d, qPrintable(buscada));
        QTest::mouseClick(v->terminos()[t], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
        VentanaMarcador *p = esc().ventanaPuntaje();
        QVERIFY(p);
        QCOMPARE(p->etiquetaMensaje()->text(), QStringLiteral("¡Correcto!"));
        QTest::mouseClick(p->boton(), Qt::LeftButton);
        QTRY_VERIFY(!esc().ventanaPuntaje());
    }
    QCOMPARE(juego().puntaje().correctas, 8);
    QCOMPARE(juego().puntaje().respondidas, 8);
    // The same board again: the guard of any quiz.
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    QCOMPARE(mensajero_.textos, QStringList {QStringLiteral("Este cuestionario no se puede volver a cargar")});
}

void TstArchivos::porElSelectorYPorNombre()
{
    const QString ruta = kFixtures + u"/dos-idiomas.kvtml";
    dialogos_.archivos.push_back(ruta);
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosAbrir_archivo"))->trigger();
    QCOMPARE(dialogos_.pedidosArchivo.size(), 1);
    QCOMPARE(dialogos_.pedidosArchivo[0].titulo, QStringLiteral("Abrir cuestionario"));
    QCOMPARE(dialogos_.pedidosArchivo[0].filtro,
             QStringLiteral("Cuestionarios (*.kvtml *.csv *.tsv *.txt);;Todos los archivos (*)"));
    QCOMPARE(marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosAbrir_archivo"))->shortcut(),
             QKeySequence(QKeySequence::Open));
    QVERIFY(mensajero_.textos.isEmpty());
    QCOMPARE(juego().activo(), 95);
    const QStringList abiertos = titulos(desplegar(menu("mnuCuestionariosAbiertos")));
    QCOMPARE(abiertos.size(), 1);
    QCOMPARE(abiertos[0], juego().datos(95).titulo);
    // A cancelled chooser opens nothing.
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosAbrir_archivo"))->trigger();
    QCOMPARE(juego().cuestionarios(), 95);
}

// A file that cannot be played is explained, naming it, and changes nothing: no quiz,
// no menu entry, the counters as they were.
void TstArchivos::malosNoCambianNada_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::newRow("missing") << "no-existe.csv";
    QTest::newRow("empty") << "vacio.csv";
    QTest::newRow("a picture") << "imagen.png";
    QTest::newRow("XML not well formed") << "mal-formado.kvtml";
    QTest::newRow("one pair") << "un-par.csv";
    QTest::newRow("no pairs") << "sin-pares.csv";
    QTest::newRow("a repeated term") << "termino-repetido.csv";
}

void TstArchivos::malosNoCambianNada()
{
    QFETCH(QString, archivo);
    marco_->itemCuestionario(27)->trigger();
    QVERIFY(!marco_->archivos().abrirPorNombre(kFixtures + u'/' + archivo));
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos[0].contains(archivo), qPrintable(mensajero_.textos[0]));
    QCOMPARE(juego().cuestionarios(), 94);
    QCOMPARE(juego().activo(), 27);
    QCOMPARE(juego().puntaje().respondidas, 0);
    const QStringList abiertos = titulos(desplegar(menu("mnuCuestionariosAbiertos")));
    QCOMPARE(abiertos, QStringList {QStringLiteral("(ninguno)")});
}

// Read when the menu opens: a missing folder is no error, a new file shows at once, a
// file of several boards has its own sub-menu, one that cannot be read is still listed.
void TstArchivos::misCuestionariosAlAbrirElMenu()
{
    QMenu *mios = menu("mnuCuestionariosMis_cuestionarios");
    QVERIFY(mios);
    desplegar(mios);
    QCOMPARE(titulos(mios), QStringList {QStringLiteral("(ninguno)")});
    QVERIFY(!mios->actions()[0]->isEnabled());

    const QString carpeta = tmp_->filePath(QStringLiteral("datos/tavirindo/cuestionarios"));
    const QString compartida = tmp_->filePath(QStringLiteral("compartidos/tavirindo/cuestionarios"));
    QVERIFY(QDir().mkpath(carpeta) && QDir().mkpath(compartida));
    QVERIFY(escribir(carpeta + u"/planetas.csv", lista(4)));
    QVERIFY(escribir(compartida + u"/escuela.csv", lista(23)));
    QVERIFY(escribir(carpeta + u"/roto.kvtml", "<kvtml><e><o>a</o>"));
    desplegar(mios);
    QCOMPARE(titulos(mios),
             (QStringList {QStringLiteral("planetas"), QStringLiteral("roto.kvtml"), QStringLiteral("escuela")}));
    QMenu *escuela = mios->actions()[2]->menu();
    QVERIFY(escuela);
    QCOMPARE(titulos(escuela),
             (QStringList {QStringLiteral("escuela (1 de 3)"), QStringLiteral("escuela (2 de 3)"),
                           QStringLiteral("escuela (3 de 3)")}));
    escuela->actions()[1]->trigger();
    QCOMPARE(juego().activo(), 96);
    QCOMPARE(esc().ventanaCuestionario(96)->windowTitle(), QStringLiteral("escuela (2 de 3)"));
    // Read again: the open board's item is disabled like any active quiz's.
    desplegar(mios);
    QVERIFY(!mios->actions()[2]->menu()->actions()[1]->isEnabled());
    QVERIFY(mios->actions()[2]->menu()->actions()[0]->isEnabled());
    mios->actions()[1]->trigger();
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY(mensajero_.textos[0].contains(QStringLiteral("roto.kvtml")));
}

// Any quiz written out and read back gives its pairs; a decoy definition is left out
// and the confirmation says so.
void TstArchivos::exportarYVolverALeer_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("archivo");
    QTest::newRow("Historia 1, KVTML") << 27 << Archivos::kFiltrosExportar[0] << "historia.kvtml";
    QTest::newRow("Historia 1, CSV, extension added") << 27 << Archivos::kFiltrosExportar[1] << "historia";
    QTest::newRow("Matemática 1: one definition for eleven terms")
            << 41 << Archivos::kFiltrosExportar[1] << "matematica.csv";
}

void TstArchivos::exportarYVolverALeer()
{
    QFETCH(int, k);
    QFETCH(QString, tipo);
    QFETCH(QString, archivo);
    marco_->itemCuestionario(k)->trigger();
    const QString ruta = tmp_->filePath(archivo);
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, tipo});
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_cuestionario"))->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(dialogos_.pedidosDestino[0].titulo, QStringLiteral("Exportar cuestionario"));
    const QString escrito = QFileInfo(ruta).suffix().isEmpty() ? ruta + u".csv" : ruta;
    QVERIFY(QFile::exists(escrito));
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos[0].startsWith(QStringLiteral("Se exportaron ")), qPrintable(mensajero_.textos[0]));
    const ResultadoDeLectura leido = leerArchivo(escrito);
    if (const auto *error = std::get_if<ErrorDeLectura>(&leido))
        QFAIL(qPrintable(error->mensaje));
    const QList<Par> pares = std::get<ListaDePares>(leido).pares;
    const DatosDeTablero d = juego().datos(k);
    int esperados = 0;
    for (size_t def = 0; def < d.claves.size(); ++def)
        for (int t = 1; t <= int(d.terminos.size()); ++t)
            if (d.claves[def].acepta(t)) {
                ++esperados;
                QVERIFY(pares.contains(Par {d.terminos[t - 1], d.definiciones[int(def)]}));
            }
    QCOMPARE(pares.size(), esperados);
}

// A file's texts are plain text: markup shows as its characters, "&" as itself.
void TstArchivos::textoPlano()
{
    const QString ruta = tmp_->filePath(QStringLiteral("marcas.csv"));
    QVERIFY(escribir(ruta, "<b>Panamá</b>;Panamá & su canal\n<i>Cuba</i>;La Habana\nChile;Santiago\n"));
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    VentanaCuestionario *v = esc().ventanaCuestionario(95);
    QVERIFY(v);
    QCOMPARE(v->terminos()[0]->text(), QStringLiteral("<b>Panamá</b>"));
    QStringList definiciones;
    for (CasillaVista *c : v->definiciones())
        definiciones << c->text();
    QVERIFY(definiciones.contains(QStringLiteral("Panamá & su canal")));
    // Drawn as written: the box needs the width of the tags too.
    QCOMPARE(v->terminos()[0]->renglones().lineas.join(u' '), QStringLiteral("<b>Panamá</b>"));
    const QStringList abiertos = titulos(desplegar(menu("mnuCuestionariosAbiertos")));
    QCOMPARE(abiertos, QStringList {QStringLiteral("marcas")});
}

// The counter reset frees the file boards and closes their windows, as the built-in ones.
void TstArchivos::reseteoLiberaLosTableros()
{
    const QString ruta = tmp_->filePath(QStringLiteral("cuatro.csv"));
    QVERIFY(escribir(ruta, lista(4)));
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    QVERIFY(esc().ventanaCuestionario(95));
    QCOMPARE(juego().item(95).marca, Marca::Usado);
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosResetear_Contador"))->trigger();
    QTRY_VERIFY(!esc().ventanaCuestionario(95));
    QCOMPARE(juego().item(95).marca, Marca::Nuevo);
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    QVERIFY(esc().ventanaCuestionario(95));
    QCOMPARE(mensajero_.textos.constLast(), QStringLiteral("El contador se ha reniciado"));
}

// Ten rows of long texts need more than the frame's height: the window stays within the
// client area and its boxes scroll inside it, every text whole.
void TstArchivos::filasLargasDentroDelMarco()
{
    QByteArray d;
    for (int i = 1; i <= 10; ++i)
        d += "término " + QByteArray::number(i) + ";"
                + QByteArray("una definición larga que ocupa muchas líneas ").repeated(8) + QByteArray::number(i)
                + '\n';
    const QString ruta = tmp_->filePath(QStringLiteral("largas.csv"));
    QVERIFY(escribir(ruta, d));
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    VentanaCuestionario *v = esc().ventanaCuestionario(95);
    QVERIFY(v);
    QVERIFY(QTest::qWaitForWindowExposed(v));
    QVERIFY2(v->height() <= marco_->area()->viewport()->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(v->height()).arg(marco_->area()->viewport()->height())));
    auto *desplazable = qobject_cast<QScrollArea *>(v->widget());
    QVERIFY(desplazable);
    for (CasillaVista *c : v->definiciones()) {
        QVERIFY2(c->renglones().alto() <= c->rectTexto().height(), qPrintable(c->text()));
        QVERIFY(c->geometry().right() < desplazable->viewport()->width());
    }
    // The keyboard reaches the last box, and the box comes into view.
    CasillaVista *ultima = v->definiciones().back();
    ultima->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ultima, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ultima);
    QVERIFY(desplazable->verticalScrollBar()->value() > 0);
}

// "Exportar hoja a PDF..." writes the active quiz's worksheet, a file board's too; with
// no active quiz there is nothing to write, and the message says so.
void TstArchivos::hojaAPdf_data()
{
    QTest::addColumn<bool>("deArchivo");
    QTest::addColumn<QString>("texto"); // a text the sheet must carry
    QTest::newRow("Historia 1") << false << "Atahualpa";
    QTest::newRow("a file's board") << true << "término 3";
}

void TstArchivos::hojaAPdf()
{
    QFETCH(bool, deArchivo);
    QFETCH(QString, texto);
    QAction *exportar = marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_hoja_a_PDF"));
    QVERIFY(exportar);
    exportar->trigger();
    QCOMPARE(mensajero_.textos, QStringList {QStringLiteral("No hay un cuestionario activo para imprimir.")});
    QVERIFY(dialogos_.pedidosDestino.isEmpty());
    mensajero_.textos.clear();

    if (deArchivo) {
        const QString lista4 = tmp_->filePath(QStringLiteral("cuatro.csv"));
        QVERIFY(escribir(lista4, lista(4)));
        QVERIFY(marco_->archivos().abrirPorNombre(lista4));
    } else {
        marco_->itemCuestionario(27)->trigger();
    }
    const QString ruta = tmp_->filePath(QStringLiteral("hoja"));
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, QStringLiteral("Documento PDF (*.pdf)")});
    exportar->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(dialogos_.pedidosDestino[0].titulo, QStringLiteral("Exportar hoja a PDF"));
    QVERIFY(mensajero_.textos.isEmpty());
    QFile pdf(ruta + u".pdf");
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess texto2;
    texto2.start(QStringLiteral("pdftotext"), {ruta + u".pdf", QStringLiteral("-")});
    QVERIFY(texto2.waitForFinished());
    QVERIFY(QString::fromUtf8(texto2.readAllStandardOutput()).contains(texto));
}

QTEST_MAIN(TstArchivos)
#include "tst_archivos.moc"
