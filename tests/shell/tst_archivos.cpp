// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Teachers' word lists through the frame: opened by name and by the chooser, played
// whole through the windows, refused with a message that changes nothing, listed from
// the teacher's folders when the menu opens, exported and read back, shown as plain text.

#include "core/files/Lectura.h"
#include "core/game/Juego.h"
#include "support/Archivos.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Dialogos.h"
#include "ui/base/DondeGuardar.h"
#include "ui/base/Plataforma.h"
#include "ui/base/VentanaHija.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/CarpetasDelDocente.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/score/VentanaMarcador.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavirindo;
using namespace tavirindo::prueba;

// Qt's switch for Alt mnemonics, which each platform sets: the headless one leaves them off.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool b);

namespace {

const QString kFixtures = QStringLiteral(TAVIRINDO_FIXTURES);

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

// A new modification time, whatever the clock's resolution.
bool tocar(const QString &ruta, int segundos)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadWrite)
            && f.setFileTime(QFileInfo(ruta).lastModified().addSecs(segundos), QFileDevice::FileModificationTime);
}

// Every line under a menu, its sub-menus opened as the player opens them; *mayor: the
// most lines any one of them holds.
QStringList hojas(QMenu *menu, qsizetype *mayor)
{
    Q_EMIT menu->aboutToShow();
    *mayor = std::max(*mayor, menu->actions().size());
    QStringList r;
    for (QAction *a : menu->actions())
        r << (a->menu() ? hojas(a->menu(), mayor) : QStringList {a->text()});
    return r;
}

// What the title bars of a window are painted with.
class Rotulos : public QProxyStyle
{
public:
    mutable QStringList textos;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p,
                            const QWidget *w) const override
    {
        if (const auto *barra = qstyleoption_cast<const QStyleOptionTitleBar *>(opt); barra && cc == CC_TitleBar)
            textos << barra->text;
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }
};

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
    void misCuestionariosNuncaEspera();
    void noLegiblesSeExplican_data();
    void noLegiblesSeExplican();
    void muchasListas_data();
    void muchasListas();
    void cambiadoSeLeeOtraVez_data();
    void cambiadoSeLeeOtraVez();
    void variosMalosUnMensaje();
    void marcasEnMensajes_data();
    void marcasEnMensajes();
    void tituloComoSeEscribio();
    void ampersandEnUnaCasilla();
    void exportarYVolverALeer_data();
    void exportarYVolverALeer();
    void textoPlano();
    void reseteoLiberaLosTableros();
    void filasLargasDentroDelMarco();
    void hojaAPdf_data();
    void hojaAPdf();
    void comandosSoloConUnCuestionario();
    void actuanSobreLaVentanaAlFrente();
    void listaDeArchivoEntera();
    void elNombreEscritoDecide_data();
    void elNombreEscritoDecide();
    void preguntaAntesDeReemplazar_data();
    void preguntaAntesDeReemplazar();
    void enlaceNombraSuDestino_data();
    void enlaceNombraSuDestino();
    void selectorRealDeGuardado_data();
    void selectorRealDeGuardado();

private:
    Juego &juego() { return marco_->escritorio().juego(); }
    QMenu *menu(const char *nombre) { return marco_->findChild<QMenu *>(QString::fromUtf8(nombre)); }
    QMenu *desplegar(QMenu *m)
    {
        Q_EMIT m->aboutToShow();
        return m;
    }
    CarpetasDelDocente &carpetas() { return marco_->archivos().carpetasDelDocente(); }
    // "Mis cuestionarios" as it is once the scan its opening asks for has ended.
    [[nodiscard]] QMenu *mios()
    {
        QMenu *m = desplegar(menu("mnuCuestionariosMis_cuestionarios"));
        if (!QTest::qWaitFor([this] { return !carpetas().escaneando(); }))
            return nullptr;
        return desplegar(m);
    }
    QString carpeta() const { return tmp_->filePath(QStringLiteral("datos/tavirindo/cuestionarios")); }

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
    QTest::newRow("one column") << "una-columna.csv";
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

// Listed from the folders' last scan: a missing folder is no error, a new file shows at
// the next opening, a file of several boards has its own sub-menu, a subfolder too, and
// one that cannot be read is listed and explains itself when chosen.
void TstArchivos::misCuestionariosAlAbrirElMenu()
{
    QMenu *mios = this->mios();
    QVERIFY(mios);
    QCOMPARE(titulos(mios), QStringList {QStringLiteral("(ninguno)")});
    QVERIFY(!mios->actions()[0]->isEnabled());

    const QString compartida = tmp_->filePath(QStringLiteral("compartidos/tavirindo/cuestionarios"));
    QVERIFY(QDir().mkpath(carpeta() + u"/Geografía") && QDir().mkpath(compartida));
    QVERIFY(escribir(carpeta() + u"/planetas.csv", lista(4)));
    QVERIFY(escribir(carpeta() + u"/Geografía/ríos.csv", lista(3)));
    QVERIFY(escribir(compartida + u"/escuela.csv", lista(23)));
    QVERIFY(escribir(carpeta() + u"/roto.kvtml", "<kvtml><e><o>a</o>"));
    QVERIFY(this->mios() == mios);
    QCOMPARE(titulos(mios),
             (QStringList {QStringLiteral("Geografía"), QStringLiteral("planetas"), QStringLiteral("roto.kvtml"),
                           QStringLiteral("escuela")}));
    QCOMPARE(titulos(desplegar(mios->actions()[0]->menu())), QStringList {QStringLiteral("ríos")});
    QMenu *escuela = mios->actions()[3]->menu();
    QVERIFY(escuela);
    QCOMPARE(titulos(escuela),
             (QStringList {QStringLiteral("escuela (1 de 3)"), QStringLiteral("escuela (2 de 3)"),
                           QStringLiteral("escuela (3 de 3)")}));
    escuela->actions()[1]->trigger();
    QTRY_COMPARE(juego().activo(), 96);
    QCOMPARE(esc().ventanaCuestionario(96)->windowTitle(), QStringLiteral("escuela (2 de 3)"));
    // Open again: the open board's item is disabled like any active quiz's.
    desplegar(mios);
    QVERIFY(!mios->actions()[3]->menu()->actions()[1]->isEnabled());
    QVERIFY(mios->actions()[3]->menu()->actions()[0]->isEnabled());
    mios->actions()[2]->trigger();
    QTRY_COMPARE(mensajero_.textos.size(), 1);
    QVERIFY(mensajero_.textos[0].contains(QStringLiteral("roto.kvtml")));
    QCOMPARE(juego().activo(), 96);
}

// The menu never reads: opened before the first scan has been taken in, it shows that
// it is reading, and fills itself, open, when the scan ends.
void TstArchivos::misCuestionariosNuncaEspera()
{
    QVERIFY(QDir().mkpath(carpeta()));
    for (int i = 0; i < 3; ++i)
        QVERIFY(escribir(carpeta() + QStringLiteral("/lista %1.csv").arg(i), lista(4)));
    // No event is processed before the menu opens: the scan's end cannot have come in.
    marco_ = std::make_unique<MarcoPrincipal>(mensajero_, QDir(QStringLiteral(TAVIRINDO_IMAGENES)), nullptr, &dialogos_,
                                              &sonidos_);
    QMenu *mios = menu("mnuCuestionariosMis_cuestionarios");
    mios->popup(QPoint(40, 40));
    QCOMPARE(titulos(mios), QStringList {QStringLiteral("(leyendo…)")});
    QVERIFY(!mios->actions()[0]->isEnabled());
    QVERIFY(carpetas().escaneando());
    QTRY_COMPARE(titulos(mios),
                 (QStringList {QStringLiteral("lista 0"), QStringLiteral("lista 1"), QStringLiteral("lista 2")}));
    mios->hide();
}

// Listed by its name; chosen, it says why it cannot be opened, and nothing changes.
void TstArchivos::noLegiblesSeExplican_data()
{
    QTest::addColumn<QString>("como");
    QTest::newRow("no permission to read") << "permiso";
    QTest::newRow("a pipe") << "tuberia";
    QTest::newRow("a link to nothing") << "enlace";
    QTest::newRow("not a list") << "binario";
}

void TstArchivos::noLegiblesSeExplican()
{
    QFETCH(QString, como);
    QVERIFY(QDir().mkpath(carpeta()));
    const QString ruta = carpeta() + u"/malo.csv";
    if (como == u"permiso") {
        if (::geteuid() == 0)
            QSKIP("root reads any file whatever its permissions");
        QVERIFY(escribir(ruta, lista(4)));
        QVERIFY(QFile::setPermissions(ruta, QFileDevice::WriteOwner));
    } else if (como == u"tuberia") {
        QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    } else if (como == u"enlace") {
        QVERIFY(QFile::link(carpeta() + u"/no-existe.csv", ruta));
    } else {
        QVERIFY(escribir(ruta, QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)));
    }
    marco_->itemCuestionario(27)->trigger();
    QMenu *mios = this->mios();
    QVERIFY(mios);
    QCOMPARE(titulos(mios), QStringList {QStringLiteral("malo.csv")});
    QVERIFY(mios->actions()[0]->isEnabled());
    mios->actions()[0]->trigger();
    QTRY_COMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos[0].contains(QStringLiteral("malo.csv")), qPrintable(mensajero_.textos[0]));
    QCOMPARE(juego().cuestionarios(), 94);
    QCOMPARE(juego().activo(), 27);
}

// However many lists a folder holds, no menu has more lines than fit a screen, each
// list is there exactly once, and a long title is cut to a third of the screen.
void TstArchivos::muchasListas_data()
{
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<QString>("primera"); // the first line of the menu
    QStringList variadas;
    const QStringList temas {QStringLiteral("animales"),  QStringLiteral("Árboles"), QStringLiteral("bosques"),
                             QStringLiteral("capitales"), QStringLiteral("ríos"),    QStringLiteral("volcanes")};
    for (const QString &t : temas)
        for (int i = 1; i <= 20; ++i)
            variadas << QStringLiteral("%1 %2").arg(t).arg(i);
    QTest::newRow("120 lists, six initials: by initial") << variadas << "A";
    QTest::newRow("and a subfolder: on top")
            << (QStringList(variadas) << QStringLiteral("Ciencias/agua")) << "Ciencias";
    QStringList iguales;
    for (int i = 1; i <= 1000; ++i)
        iguales << QStringLiteral("lista %1").arg(i);
    QTest::newRow("1,000 lists, one initial: by ranges") << iguales << "lista 1 … lista 33";
    QStringList largas {QStringLiteral("corta")};
    largas << QStringLiteral("una lista de un título muy largo ").repeated(6);
    QTest::newRow("a very long title") << largas << "corta";
}

void TstArchivos::muchasListas()
{
    QFETCH(QStringList, nombres);
    QFETCH(QString, primera);
    QVERIFY(QDir().mkpath(carpeta()));
    for (QString &n : nombres) {
        const QString ruta = carpeta() + u'/' + n + u".csv";
        QVERIFY(QDir().mkpath(QFileInfo(ruta).absolutePath()));
        QVERIFY(escribir(ruta, lista(3)));
        n = QFileInfo(n).fileName(); // its title
    }
    QMenu *mios = this->mios();
    QVERIFY(mios);
    QCOMPARE(mios->actions()[0]->text(), primera);
    qsizetype mayor = 0;
    QStringList todas = hojas(mios, &mayor);
    QVERIFY2(mayor <= MenuDeListas::kMaximoPorMenu, qPrintable(QString::number(mayor)));
    QCOMPARE(todas.size(), nombres.size());
    const int tercio = mios->screen()->availableGeometry().width() / 3;
    for (QString &t : todas) {
        QVERIFY2(mios->fontMetrics().horizontalAdvance(t) <= tercio, qPrintable(t));
        if (t.contains(u'…'))
            t = nombres.last(); // the long one, cut in the middle
    }
    todas.sort();
    nombres.sort();
    QCOMPARE(todas, nombres);
    mios->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(mios));
    QVERIFY(mios->width() < mios->screen()->availableGeometry().width() / 2);
    mios->hide();
}

// A list rewritten since it was opened is read again when opened next, from the menu or
// by name: its new boards are new quizzes; the old board's window stays as it was, no
// longer the active quiz, and the guard and the counters go on as for any quiz.
void TstArchivos::cambiadoSeLeeOtraVez_data()
{
    QTest::addColumn<bool>("porMenu");
    QTest::newRow("from Mis cuestionarios") << true;
    QTest::newRow("by name") << false;
}

void TstArchivos::cambiadoSeLeeOtraVez()
{
    QFETCH(bool, porMenu);
    QVERIFY(QDir().mkpath(carpeta()));
    const QString ruta = carpeta() + u"/planetas.csv";
    QVERIFY(escribir(ruta, lista(4)));
    auto abrir = [&] {
        if (!porMenu)
            return marco_->archivos().abrirPorNombre(ruta);
        QMenu *m = mios();
        if (!m || m->actions().size() != 1)
            return false;
        const int activo = juego().activo();
        const qsizetype mensajes = mensajero_.textos.size();
        m->actions()[0]->trigger();
        return QTest::qWaitFor([&] { return juego().activo() != activo || mensajero_.textos.size() != mensajes; });
    };
    QVERIFY(abrir());
    QCOMPARE(juego().activo(), 95);
    VentanaCuestionario *vieja = esc().ventanaCuestionario(95);
    QVERIFY(vieja);
    QCOMPARE(vieja->terminos()[0]->text(), QStringLiteral("término 1"));
    QTest::mouseClick(vieja->terminos()[0], Qt::LeftButton, {}, QPoint(5, 5));

    QVERIFY(escribir(ruta, "Término;Definición\nMarte;rojo\nVenus;lucero\nSaturno;anillos\n"));
    QVERIFY(tocar(ruta, 10));
    QVERIFY(abrir());
    QCOMPARE(juego().activo(), 96);
    VentanaCuestionario *nueva = esc().ventanaCuestionario(96);
    QVERIFY(nueva);
    QCOMPARE(nueva->terminos()[0]->text(), QStringLiteral("Marte"));
    QCOMPARE(marco_->archivos().tablerosDelArchivo(ruta), QList<int> {96});
    QCOMPARE(esc().ventanaCuestionario(95), vieja); // still open, as the player left it
    QVERIFY(vieja->terminos()[0]->isChecked());
    QVERIFY(juego().item(95).habilitado);
    QVERIFY(mensajero_.textos.isEmpty());
    // Unchanged since: the same board, the active quiz, which the menu does not offer
    // and the guard does not open again.
    QMenu *m = mios();
    QVERIFY(m);
    QVERIFY(!m->actions()[0]->isEnabled());
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    QCOMPARE(mensajero_.textos, QStringList {QStringLiteral("Este cuestionario no se puede volver a cargar")});
    QCOMPARE(juego().cuestionarios(), 96);
}

// Many files that cannot be opened, named at once: one message lists them all, each with
// its reason, in a box that scrolls; the good ones open.
void TstArchivos::variosMalosUnMensaje()
{
    const QString bueno = tmp_->filePath(QStringLiteral("bueno.csv"));
    QVERIFY(escribir(bueno, lista(4)));
    QStringList rutas {kFixtures + u"/vacio.csv", bueno};
    for (int i = 0; i < 40; ++i)
        rutas << tmp_->filePath(QStringLiteral("falta %1.csv").arg(i));
    marco_->archivos().abrirVarios(rutas);
    QCOMPARE(juego().activo(), 95);
    QCOMPARE(mensajero_.textos.size(), 1);
    QCOMPARE(mensajero_.listas.size(), 1);
    QCOMPARE(mensajero_.textos[0], QStringLiteral("No se pudieron abrir 41 de los 42 archivos indicados:"));
    const QStringList lineas = mensajero_.listas[0];
    QCOMPARE(lineas.size(), 41);
    QVERIFY2(lineas[0].contains(QStringLiteral("vacio.csv")), qPrintable(lineas[0]));
    QVERIFY2(lineas[40].contains(QStringLiteral("falta 39.csv")), qPrintable(lineas[40]));
    QVERIFY(mensajero_.noPlanos.isEmpty());

    std::unique_ptr<QDialog> caja = crearCajaDeLista(marco_.get(), mensajero_.textos[0], lineas);
    caja->show();
    QVERIFY(QTest::qWaitForWindowExposed(caja.get()));
    auto *lista = caja->findChild<QTextEdit *>(QStringLiteral("txtLineas"));
    QVERIFY(lista);
    QVERIFY(lista->isReadOnly());
    QVERIFY(lista->isVisible());
    QVERIFY(lista->height() >= 12 * lista->fontMetrics().lineSpacing());
    QVERIFY(lista->verticalScrollBar()->maximum() > 0);
    QVERIFY(caja->frameGeometry().height() <= caja->screen()->availableGeometry().height());
    QCOMPARE(caja->findChildren<QAbstractButton *>().size(), 1);

    // One bad file alone: its message, as always.
    mensajero_.textos.clear();
    mensajero_.listas.clear();
    marco_->archivos().abrirVarios({kFixtures + u"/vacio.csv"});
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY(mensajero_.textos[0].contains(QStringLiteral("vacio.csv")));
    QVERIFY(mensajero_.listas.isEmpty());
}

// Markup from a file (a term, a file's name) is shown as its characters: no link to
// follow, no picture to load, nothing that makes the box larger than its text.
void TstArchivos::marcasEnMensajes_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("marca");
    // A message quotes a file's name (what it holds is quoted by none): an empty file, and
    // one that cannot be played.
    for (const char *m : {"<a href=x>clic", "<img src=\\dev\\zero>", "<img width=4000 height=3000>"}) {
        QTest::addRow("empty, file name %s", m)
                << QString::fromUtf8(m) + u".csv" << QByteArray() << QString::fromUtf8(m);
        QTest::addRow("one pair, file name %s", m)
                << QString::fromUtf8(m) + u".csv" << QByteArray("a;b\n") << QString::fromUtf8(m);
    }
}

void TstArchivos::marcasEnMensajes()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, contenido);
    QFETCH(QString, marca);
    const QString ruta = tmp_->filePath(nombre);
    QVERIFY(escribir(ruta, contenido));
    QVERIFY(!marco_->archivos().abrirPorNombre(ruta));
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos[0].contains(marca), qPrintable(mensajero_.textos[0]));
    QVERIFY(mensajero_.noPlanos.isEmpty());
    std::unique_ptr<QMessageBox> caja = crearCajaDeMensaje(marco_.get(), mensajero_.textos[0]);
    caja->show();
    QVERIFY(QTest::qWaitForWindowExposed(caja.get()));
    QVERIFY(caja->width() < 1000 && caja->height() < 400);
    auto *etiqueta = caja->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(etiqueta);
    QCOMPARE(etiqueta->text(), mensajero_.textos[0]);
    QCOMPARE(etiqueta->textFormat(), Qt::PlainText);
}

// A title is shown as written: in its title bar "[*]" is no placeholder, and in the
// "Ventana" menu "&" marks no access key; the folder menu shows it so too.
void TstArchivos::tituloComoSeEscribio()
{
    const QString titulo = QStringLiteral("R&D [*] <i>x");
    QVERIFY(QDir().mkpath(carpeta()));
    const QString ruta = carpeta() + u'/' + titulo + u".csv";
    QVERIFY(escribir(ruta, lista(3)));
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    VentanaCuestionario *v = esc().ventanaCuestionario(95);
    QVERIFY(v);
    QCOMPARE(VentanaHija::tituloMostrado(v), titulo);
    Rotulos rotulos;
    v->setStyle(&rotulos);
    v->grab();
    v->setStyle(nullptr);
    QVERIFY(!rotulos.textos.isEmpty());
    QCOMPARE(rotulos.textos.constLast(), titulo);

    QMenu *ventana = desplegar(menu("mnuVentana"));
    QAction *item = nullptr;
    for (QAction *a : ventana->actions())
        if (a->isChecked())
            item = a;
    QVERIFY(item);
    QVERIFY(QKeySequence::mnemonic(item->text()).isEmpty());
    QCOMPARE(QString(item->text()).replace(QStringLiteral("&&"), QStringLiteral("&")), titulo);

    QMenu *mios = this->mios();
    QVERIFY(mios);
    QCOMPARE(titulos(mios), QStringList {QStringLiteral("R&&D [*] <i>x")});
}

// "&" in a term is a character of it: Alt and its next letter tick nothing, and a
// screen reader hears it.
void TstArchivos::ampersandEnUnaCasilla()
{
    qt_set_sequence_auto_mnemonic(true); // as on a desktop
    const auto sinMnemonicos = qScopeGuard([] { qt_set_sequence_auto_mnemonic(false); });
    const QString ruta = tmp_->filePath(QStringLiteral("siglas.csv"));
    QVERIFY(escribir(ruta, "Término;Definición\nR&D;investigación\nI&Q;cociente\nSA;sociedad\n"));
    QVERIFY(marco_->archivos().abrirPorNombre(ruta));
    VentanaCuestionario *v = esc().ventanaCuestionario(95);
    QVERIFY(v);
    v->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(marco_.get()));
    CasillaVista *rd = v->terminos()[0];
    QCOMPARE(rd->text(), QStringLiteral("R&D"));
    // Through the window, as the keyboard sends them: that is where shortcuts are matched.
    QTest::keyClick(marco_->windowHandle(), Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(marco_->windowHandle(), Qt::Key_Q, Qt::AltModifier);
    // A shortcut presses its button at once (and lets it go a moment later).
    for (CasillaVista *c : v->terminos())
        QVERIFY2(!c->isDown() && !c->isChecked(), qPrintable(c->text()));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(rd);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("R&D"));
}

// Any quiz written out and read back gives its pairs; a decoy definition is left out
// and the confirmation says so.
void TstArchivos::exportarYVolverALeer_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("archivo");
    QTest::newRow("Historia 1, KVTML") << 27 << 0 << "historia.kvtml";
    QTest::newRow("Historia 1, CSV, extension added") << 27 << 1 << "historia";
    QTest::newRow("Matemática 1: one definition for eleven terms") << 41 << 1 << "matematica.csv";
}

void TstArchivos::exportarYVolverALeer()
{
    QFETCH(int, k);
    QFETCH(int, tipo);
    QFETCH(QString, archivo);
    marco_->itemCuestionario(k)->trigger();
    const QString ruta = tmp_->filePath(archivo);
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, tipo});
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_cuestionario"))->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(dialogos_.pedidosDestino[0].titulo,
             QStringLiteral("Exportar cuestionario «%1»").arg(juego().datos(k).titulo));
    const QString escrito = QFileInfo(ruta).suffix().isEmpty() ? ruta + u".csv" : ruta;
    QVERIFY(QFile::exists(escrito));
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos[0].startsWith(QStringLiteral("Se exportaron ")), qPrintable(mensajero_.textos[0]));
    const ResultadoDeLectura leido = leerLista(escrito);
    if (const auto *error = std::get_if<ErrorDeLectura>(&leido))
        QFAIL(qPrintable(error->mensaje));
    const QList<Par> pares = std::get<ListaDePares>(leido).pares;
    const DatosDeTablero d = juego().datos(k);
    int esperados = 0;
    for (int def = 0; def < d.acepta.size(); ++def)
        for (const int t : d.acepta.at(def)) {
            ++esperados;
            QVERIFY(pares.contains(Par {d.terminos[t], d.definiciones[def]}));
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
    QTest::newRow("a file's board: markup as written") << true << "<img src=/dev/zero> y <b>";
}

void TstArchivos::hojaAPdf()
{
    QFETCH(bool, deArchivo);
    QFETCH(QString, texto);
    QAction *exportar = marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_hoja_a_PDF"));
    QVERIFY(exportar);

    if (deArchivo) {
        const QString lista4 = tmp_->filePath(QStringLiteral("cuatro.csv"));
        QByteArray datos = lista(4);
        datos.replace("término 2;", "<img src=/dev/zero> y <b>;");
        QVERIFY(escribir(lista4, datos));
        QVERIFY(marco_->archivos().abrirPorNombre(lista4));
    } else {
        marco_->itemCuestionario(27)->trigger();
    }
    const QString ruta = tmp_->filePath(QStringLiteral("hoja"));
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, 0});
    exportar->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    const QString titulo = juego().datos(juego().activo()).titulo;
    QCOMPARE(dialogos_.pedidosDestino[0].titulo, QStringLiteral("Exportar hoja a PDF «%1»").arg(titulo));
    QCOMPARE(QFileInfo(dialogos_.pedidosDestino[0].rutaInicial).fileName(), titulo + u".pdf");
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

// The commands on a quiz are there only while there is one to act on: none before a quiz
// opens, and none once the counter reset has let every quiz go.
void TstArchivos::comandosSoloConUnCuestionario()
{
    const QList<QAction *> comandos {
            marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_cuestionario")),
            marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosImprimir_hoja")),
            marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_hoja_a_PDF"))};
    auto habilitados = [&] {
        QList<bool> r;
        for (QAction *a : comandos)
            r << (a && a->isEnabled());
        return r;
    };
    const QList<bool> todos {true, true, true};
    const QList<bool> ninguno {false, false, false};
    QCOMPARE(habilitados(), ninguno);
    // Ctrl+P with nothing to print does nothing and says nothing.
    QTest::keyClick(marco_.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(mensajero_.textos.isEmpty());
    marco_->itemCuestionario(27)->trigger();
    QCOMPARE(habilitados(), todos);
    // Another window in front: the game's active quiz is still there to act on.
    marco_->findChild<QAction *>(QStringLiteral("mnuVerResultado"))->trigger();
    QVERIFY(!qobject_cast<VentanaCuestionario *>(marco_->area()->currentSubWindow()));
    QCOMPARE(habilitados(), todos);
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosResetear_Contador"))->trigger();
    QTRY_VERIFY(!esc().ventanaCuestionario(27));
    QCOMPARE(habilitados(), ninguno);
}

// Two quizzes open, the older brought to the front with the "Ventana" menu: the commands
// act on it, name it, and leave the game's active quiz as it was.
void TstArchivos::actuanSobreLaVentanaAlFrente()
{
    marco_->itemCuestionario(27)->trigger();
    marco_->itemCuestionario(28)->trigger();
    QCOMPARE(juego().activo(), 28);
    VentanaCuestionario *atras = esc().ventanaCuestionario(27);
    QVERIFY(atras);
    marco_->actualizarListaDeVentanas();
    QAction *elegir = nullptr;
    for (QAction *a : marco_->menuVentana()->actions())
        if (a->text() == atras->windowTitle())
            elegir = a;
    QVERIFY(elegir);
    elegir->trigger();
    QCOMPARE(marco_->area()->currentSubWindow(), atras);

    const QString titulo = juego().datos(27).titulo;
    QVERIFY(titulo != juego().datos(28).titulo);
    const QString ruta = tmp_->filePath(QStringLiteral("al frente.csv"));
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, 1});
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_cuestionario"))->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(dialogos_.pedidosDestino[0].titulo, QStringLiteral("Exportar cuestionario «%1»").arg(titulo));
    QCOMPARE(QFileInfo(dialogos_.pedidosDestino[0].rutaInicial).fileName(), titulo + u".kvtml");
    const ResultadoDeLectura leido = leerLista(ruta);
    QVERIFY(std::holds_alternative<ListaDePares>(leido));
    QStringList terminos;
    for (const Par &p : std::get<ListaDePares>(leido).pares)
        terminos << p.termino;
    QCOMPARE(terminos, juego().datos(27).terminos);

    // The worksheet of the same window, and the game as it was.
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_hoja_a_PDF"))->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 2);
    QCOMPARE(dialogos_.pedidosDestino[1].titulo, QStringLiteral("Exportar hoja a PDF «%1»").arg(titulo));
    QCOMPARE(juego().activo(), 28);
}

// A board of a teacher's file exports the whole list, every board in the file's order,
// under the list's own title: read again, it is the same list.
void TstArchivos::listaDeArchivoEntera()
{
    const QString origen = tmp_->filePath(QStringLiteral("veintitres.csv"));
    QVERIFY(escribir(origen, lista(23)));
    QVERIFY(marco_->archivos().abrir(origen, 1)); // the second board, "veintitres (2 de 3)"
    QCOMPARE(juego().activo(), 96);
    const QString ruta = tmp_->filePath(QStringLiteral("copia.kvtml"));
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, 0});
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_cuestionario"))->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(dialogos_.pedidosDestino[0].titulo, QStringLiteral("Exportar cuestionario «veintitres»"));
    QCOMPARE(mensajero_.textos, QStringList {QStringLiteral("Se exportaron 23 pares a «copia.kvtml».")});
    const ResultadoDeLectura copia = leerLista(ruta);
    const ResultadoDeLectura original = leerLista(origen);
    QVERIFY(std::holds_alternative<ListaDePares>(copia) && std::holds_alternative<ListaDePares>(original));
    QCOMPARE(std::get<ListaDePares>(copia).titulo, QStringLiteral("veintitres"));
    QVERIFY(std::get<ListaDePares>(copia).pares == std::get<ListaDePares>(original).pares);
}

// A known extension typed decides the format whatever type the list shows; a name
// without one takes the type's.
void TstArchivos::elNombreEscritoDecide_data()
{
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<bool>("kvtml");
    QTest::newRow("lista.csv with KVTML chosen") << "lista.csv" << 0 << "lista.csv" << false;
    QTest::newRow("lista.kvtml with CSV chosen") << "lista.kvtml" << 1 << "lista.kvtml" << true;
    QTest::newRow("lista with KVTML chosen") << "lista" << 0 << "lista.kvtml" << true;
}

void TstArchivos::elNombreEscritoDecide()
{
    QFETCH(QString, escrito);
    QFETCH(int, tipo);
    QFETCH(QString, archivo);
    QFETCH(bool, kvtml);
    marco_->itemCuestionario(27)->trigger();
    dialogos_.destinos.push_back(Dialogos::Destino {tmp_->filePath(escrito), tipo});
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_cuestionario"))->trigger();
    QFile f(tmp_->filePath(archivo));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inicio = f.read(5);
    QCOMPARE(inicio == "<?xml", kvtml);
    QCOMPARE(inicio.startsWith("\xEF\xBB\xBF"), !kvtml);
    QCOMPARE(QDir(tmp_->path()).entryList(QDir::Files), QStringList {archivo});
}

// A name typed without its extension, where the file with it exists: asked, naming that
// file; "No" leaves it as it was and says nothing, "Sí" replaces it. For lists and PDFs.
void TstArchivos::preguntaAntesDeReemplazar_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<bool>("si");
    const QString lista = QStringLiteral("mnuCuestionariosExportar_cuestionario");
    const QString pdf = QStringLiteral("mnuCuestionariosExportar_hoja_a_PDF");
    QTest::newRow("list, no") << lista << 1 << "lista.csv" << false;
    QTest::newRow("list, yes") << lista << 1 << "lista.csv" << true;
    QTest::newRow("PDF, no") << pdf << 0 << "lista.pdf" << false;
    QTest::newRow("PDF, yes") << pdf << 0 << "lista.pdf" << true;
}

void TstArchivos::preguntaAntesDeReemplazar()
{
    QFETCH(QString, orden);
    QFETCH(int, tipo);
    QFETCH(QString, archivo);
    QFETCH(bool, si);
    const QString ruta = tmp_->filePath(archivo);
    const QByteArray anterior = "lo que había antes";
    QVERIFY(escribir(ruta, anterior));
    marco_->itemCuestionario(27)->trigger();
    dialogos_.destinos.push_back(Dialogos::Destino {tmp_->filePath(QStringLiteral("lista")), tipo});
    mensajero_.respuestas.push_back(si ? 0 : 1);
    marco_->findChild<QAction *>(orden)->trigger();
    QCOMPARE(mensajero_.preguntas.size(), 1);
    QCOMPARE(mensajero_.preguntas[0].texto, QStringLiteral("Ya existe «%1». ¿Desea reemplazarlo?").arg(archivo));
    QCOMPARE(mensajero_.preguntas[0].titulo, dialogos_.pedidosDestino[0].titulo);
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll() == anterior, !si);
    if (!si)
        QVERIFY(mensajero_.textos.isEmpty());
    QCOMPARE(QDir(tmp_->path()).entryList(QDir::Files), QStringList {archivo});
}

// A name that is a symbolic link: asked, naming where it points; "No" writes nothing
// anywhere, "Sí" writes the target and leaves the link a link.
void TstArchivos::enlaceNombraSuDestino_data()
{
    QTest::addColumn<bool>("destinoExiste");
    QTest::addColumn<bool>("si");
    QTest::newRow("to a file elsewhere, no") << true << false;
    QTest::newRow("to a file elsewhere, yes") << true << true;
    QTest::newRow("dangling, no") << false << false;
    QTest::newRow("dangling, yes") << false << true;
}

void TstArchivos::enlaceNombraSuDestino()
{
    QFETCH(bool, destinoExiste);
    QFETCH(bool, si);
    QDir dir(tmp_->path());
    QVERIFY(dir.mkdir(QStringLiteral("elegida")) && dir.mkdir(QStringLiteral("otra")));
    const QString destino = dir.filePath(QStringLiteral("otra/real.csv"));
    const QByteArray anterior = "viejo;contenido\r\n";
    if (destinoExiste)
        QVERIFY(escribir(destino, anterior));
    const QString enlace = dir.filePath(QStringLiteral("elegida/lista.csv"));
    QVERIFY(QFile::link(destino, enlace));
    marco_->itemCuestionario(27)->trigger();
    dialogos_.destinos.push_back(Dialogos::Destino {enlace, 1});
    mensajero_.respuestas.push_back(si ? 0 : 1);
    marco_->findChild<QAction *>(QStringLiteral("mnuCuestionariosExportar_cuestionario"))->trigger();
    QCOMPARE(mensajero_.preguntas.size(), 1);
    QVERIFY2(mensajero_.preguntas[0].texto.startsWith(
                     QStringLiteral("«lista.csv» es un enlace a «%1»").arg(QDir::toNativeSeparators(destino))),
             qPrintable(mensajero_.preguntas[0].texto));
    QVERIFY(QFileInfo(enlace).isSymLink());
    QCOMPARE(QFileInfo::exists(destino), destinoExiste || si);
    if (si) {
        const ResultadoDeLectura leido = leerLista(destino);
        QVERIFY(std::holds_alternative<ListaDePares>(leido));
        QCOMPARE(mensajero_.textos.size(), 1);
        QVERIFY2(mensajero_.textos[0].startsWith(QStringLiteral("Se exportaron ")), qPrintable(mensajero_.textos[0]));
    } else {
        QVERIFY(mensajero_.textos.isEmpty());
        if (destinoExiste) {
            QFile f(destino);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), anterior);
        }
    }
    QCOMPARE(QDir(dir.filePath(QStringLiteral("elegida"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList {QStringLiteral("lista.csv")});
}

// The real save chooser, as a teacher meets it: it starts in the folder on the name made
// from the title, the request's type chosen, its types listed by their names; another type
// chosen there gives a name typed without an extension that type's, and the chooser's
// own question guards a file of that name (no second question of ours).
void TstArchivos::selectorRealDeGuardado_data()
{
    QTest::addColumn<int>("inicial"); // the type chosen at first
    QTest::addColumn<int>("elegido"); // the type the teacher chooses (-1: leaves it)
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("existente"); // a file there already, or ""
    QTest::addColumn<int>("respuesta"); // to the chooser's question: -1 none asked, 0 no, 1 yes
    QTest::addColumn<QString>("ruta"); // what the save writes ("" nothing)
    QTest::addColumn<int>("tipo");
    QTest::newRow("another type, no extension, replaced") << 0 << 1 << "lista"
                                                          << "lista.csv" << 1 << "lista.csv" << 1;
    QTest::newRow("another type, no extension, kept") << 0 << 2 << "lista"
                                                      << "lista.txt" << 0 << "" << -1;
    QTest::newRow("the type first chosen, a new file") << 2 << -1 << "nueva"
                                                       << "" << -1 << "nueva.txt" << 2;
    QTest::newRow("an extension typed decides") << 0 << -1 << "otra.csv"
                                                << "" << -1 << "otra.csv" << 1;
    QTest::newRow("the name suggested") << 1 << -1 << ""
                                        << "" << -1 << "Ríos de Europa.csv" << 1;
}

void TstArchivos::selectorRealDeGuardado()
{
    QFETCH(int, inicial);
    QFETCH(int, elegido);
    QFETCH(QString, escrito);
    QFETCH(QString, existente);
    QFETCH(int, respuesta);
    QFETCH(QString, ruta);
    QFETCH(int, tipo);
    const QDir dir(tmp_->path());
    if (!existente.isEmpty())
        QVERIFY(escribir(dir.filePath(existente), "antes"));
    struct
    {
        QString titulo, carpeta, nombre, filtro, sufijo, pregunta;
        QStringList filtros;
    } visto;
    QTimer::singleShot(0, this, [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *nombre = d ? d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        auto *tipos = d ? d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")) : nullptr;
        if (!nombre || !tipos) {
            if (auto *otro = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                otro->reject();
            return;
        }
        visto.titulo = d->windowTitle();
        visto.carpeta = d->directory().absolutePath();
        visto.nombre = nombre->text();
        visto.filtros = d->nameFilters();
        visto.filtro = d->selectedNameFilter();
        visto.sufijo = d->defaultSuffix();
        // Chosen with the keyboard, as a teacher would.
        for (int i = inicial; i < elegido; ++i)
            QTest::keyClick(tipos, Qt::Key_Down);
        if (!escrito.isEmpty())
            nombre->setText(escrito);
        QTimer::singleShot(0, this, [&] {
            if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                visto.pregunta = caja->text();
                caja->button(respuesta == 1 ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        QTest::keyClick(nombre, Qt::Key_Return);
        if (d->isVisible())
            d->reject();
    });
    DialogosModales reales;
    QString carpeta = tmp_->path();
    const std::optional<Guardado> donde = elegirDondeGuardar(reales, mensajero_, marco_.get(),
                                                             {QStringLiteral("Exportar cuestionario «Ríos de Europa»"),
                                                              tipos::listas, QStringLiteral("Ríos de Europa"), inicial},
                                                             carpeta);

    QCOMPARE(visto.titulo, QStringLiteral("Exportar cuestionario «Ríos de Europa»"));
    QCOMPARE(visto.carpeta, QFileInfo(tmp_->path()).absoluteFilePath());
    QCOMPARE(visto.nombre, u"Ríos de Europa." + tipos::listas[inicial].extension);
    QCOMPARE(visto.filtros,
             (QStringList {QStringLiteral("Vocabulario KVTML (*.kvtml)"), QStringLiteral("Planilla CSV (*.csv)"),
                           QStringLiteral("Texto con tabulaciones (*.txt)")}));
    QCOMPARE(visto.filtro, tipos::listas[inicial].filtro());
    QCOMPARE(visto.sufijo, tipos::listas[inicial].extension);
    QCOMPARE(visto.pregunta.isEmpty(), respuesta < 0);
    if (respuesta >= 0)
        QVERIFY2(visto.pregunta.contains(existente), qPrintable(visto.pregunta));
    QVERIFY(mensajero_.preguntas.isEmpty());
    QCOMPARE(donde.has_value(), !ruta.isEmpty());
    if (donde) {
        QCOMPARE(donde->ruta, dir.filePath(ruta));
        QCOMPARE(donde->tipo, tipo);
        QCOMPARE(carpeta, QFileInfo(tmp_->path()).absoluteFilePath());
    }
}

QTEST_MAIN(TstArchivos)
#include "tst_archivos.moc"
