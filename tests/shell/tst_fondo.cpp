// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The background commands through the frame's menu: the ready-made pictures read from
// the install root, "Otros fondos..." and "Color de fondo..." with their remembered
// choices and their cancel paths, "Ninguno", pictures that cannot be loaded, and the
// background window's place in the window order.

#include "core/content/Unidades.h"
#include "support/Archivos.h"
#include "support/CabeceraBmp.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/Dialogos.h"
#include "ui/base/Plataforma.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/Fondos.h"
#include "ui/frame/MarcoPrincipal.h"
#include "ui/frame/VentanaFondo.h"
#include "ui/pickers/Selectores.h"
#include "ui/quiz/VentanaCuestionario.h"

#include <QFileDialog>
#include <QImageWriter>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavirindo;
using tavirindo::prueba::escribir;

namespace {

const QString kImagenes = QStringLiteral(TAVIRINDO_IMAGENES);

QImage leer(const QString &ruta)
{
    QImage i(ruta);
    return i.convertToFormat(QImage::Format_RGB32);
}

// Two colours side by side: a picture whose stretching shows.
QImage mitades(QColor izquierda, QColor derecha)
{
    QImage i(20, 10, QImage::Format_RGB32);
    i.fill(izquierda);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 10; x < 20; ++x)
            i.setPixelColor(x, y, derecha);
    return i;
}

// A white 1 × 1 GIF (Qt reads GIF but does not write it).
const QByteArray kGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=");

QByteArray jpeg(const QImage &i)
{
    QByteArray d;
    QBuffer b(&d);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "JPG");
    return d;
}

} // namespace

class TstFondo : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void alEmpezar();
    void fondosPreparados_data();
    void fondosPreparados();
    void estiradoSinProporciones();
    void preparadoNoCambiaColoresNiOrden();
    void colorDeFondo_data();
    void colorDeFondo();
    void colorConImagenQuedaDebajo();
    void ninguno();
    void otrosFondos_data();
    void otrosFondos();
    void canceladoReleeElArchivo();
    void imagenQueNoSePuedeCargar_data();
    void imagenQueNoSePuedeCargar();
    void preparadoQueFalta();
    void ordenDeVentanas();
    void fondoQuedaAbajo_data();
    void fondoQuedaAbajo();
    void rutaLimpiaEnElMensaje();
    void selectoresRealesConSuTitulo();

private:
    QAction *item(const char *nombre) { return marco_->findChild<QAction *>(QString::fromUtf8(nombre)); }
    VentanaFondo *fondo() { return marco_->ventanaFondo(); }
    QImage imagen() { return fondo()->imagenFondo()->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    QColor colorArea() { return marco_->area()->background().color(); }
    QList<QMdiSubWindow *> orden() { return marco_->area()->subWindowList(QMdiArea::StackingOrder); }
    void elegirArchivo(const QString &ruta)
    {
        dialogos_.archivos.push_back(ruta);
        item("mnuFormatoFondoFondosOtros_fondos")->trigger();
    }

    std::unique_ptr<QTemporaryDir> tmp_;
    QBrush espacioDeTrabajo_; // what a fresh client area paints before anything is chosen
};

void TstFondo::initTestCase()
{
    QMdiArea nueva;
    espacioDeTrabajo_ = nueva.background();
}

void TstFondo::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    QVERIFY(abrirMarco(QDir(kImagenes)));
}

void TstFondo::cleanup()
{
    marco_.reset();
    tmp_.reset();
}

// No picture; the client area and frmFondo both in the application-workspace colour;
// the choosers hold black and an empty path.
void TstFondo::alEmpezar()
{
    QVERIFY(fondo()->imagenFondo()->pixmap().isNull());
    QCOMPARE(marco_->area()->background(), espacioDeTrabajo_);
    QCOMPARE(fondo()->colorFondo(), espacioDeTrabajo_.color());
    QCOMPARE(fondo()->imagenFondo()->geometry(), QRect(0, 0, px(11940), px(7850)));
    QVERIFY(fondo()->imagenFondo()->hasScaledContents());
    QCOMPARE(marco_->fondos().colorDelSelector(), QColor(Qt::black));
    QVERIFY(marco_->fondos().rutaDelSelector().isEmpty());
}

void TstFondo::fondosPreparados_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("archivo");
    const char *nombres[][2] = {
            {"Arquitecto", "Arquitecto"},
            {"Cavernicola", "Cavernicola"},
            {"Entes", "Entes"},
            {"Hombrecito_de_la_lámpara", "Hombrecito de la lámpara"},
            {"Hombrecito_en_la_playa", "Hombrecito en la playa"},
            {"Lamparitas", "Lamparitas"},
            {"Marinero_en_la_carabela", "Marinero en la caravela"},
            {"Químico", "Químico"},
            {"Seres", "Seres"},
            {"Tapiz_1", "Tapiz 1"},
            {"Tapiz_2", "Tapiz 2"},
    };
    for (auto [item, archivo] : nombres)
        QTest::newRow(archivo) << u"mnuFormatoFondoFondos" + QString::fromUtf8(item)
                               << QString::fromUtf8(archivo) + u".jpg";
}

// Each item shows its own file from the install root, replacing the one shown.
void TstFondo::fondosPreparados()
{
    QFETCH(QString, item);
    QFETCH(QString, archivo);
    const QImage esperada = leer(kImagenes + u'/' + archivo);
    QVERIFY2(!esperada.isNull(), qPrintable(archivo));
    this->item("mnuFormatoFondoFondosSeres")->trigger();
    QAction *a = marco_->findChild<QAction *>(item);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(imagen(), esperada);
    QVERIFY(mensajero_.textos.isEmpty());
}

// The picture fills the whole 11940 × 7850 area, its proportions not kept: a 2:1
// picture split in two colours shows each colour over one half, top to bottom.
void TstFondo::estiradoSinProporciones()
{
    const QString ruta = tmp_->filePath(QStringLiteral("mitades.bmp"));
    QVERIFY(mitades(Qt::red, Qt::blue).save(ruta));
    elegirArchivo(ruta);
    const QImage vista = fondo()->imagenFondo()->grab().toImage();
    QCOMPARE(vista.size(), QSize(px(11940), px(7850)) * vista.devicePixelRatio());
    const int w = vista.width(), h = vista.height();
    for (QPoint p : {QPoint(3, 3), QPoint(3, h - 3), QPoint(w / 4, h / 2)})
        QCOMPARE(vista.pixelColor(p), QColor(Qt::red));
    for (QPoint p : {QPoint(w - 3, 3), QPoint(w - 3, h - 3), QPoint(3 * w / 4, h / 2)})
        QCOMPARE(vista.pixelColor(p), QColor(Qt::blue));
}

// A ready-made picture changes the picture only: colours stay, and the background
// window stays behind a quiz window.
void TstFondo::preparadoNoCambiaColoresNiOrden()
{
    dialogos_.colores.push_back(QColor(10, 120, 30));
    item("mnuFormatoFondoColorColor_de_fondo")->trigger();
    marco_->itemCuestionario(27)->trigger();
    QCOMPARE(orden().constFirst(), fondo());
    item("mnuFormatoFondoFondosTapiz_1")->trigger();
    QVERIFY(!fondo()->imagenFondo()->pixmap().isNull());
    QCOMPARE(orden().constFirst(), fondo());
    QCOMPARE(orden().constLast(), marco_->escritorio().ventanaCuestionario(27));
    QCOMPARE(colorArea(), QColor(10, 120, 30));
    QCOMPARE(fondo()->colorFondo(), QColor(10, 120, 30));
}

void TstFondo::colorDeFondo_data()
{
    QTest::addColumn<QList<QColor>>("respuestas"); // an invalid colour stands for cancel
    QTest::addColumn<QList<QColor>>("iniciales"); // what the chooser is opened with
    QTest::addColumn<QColor>("resultado");
    const QColor cancelar;
    const QColor rojo(200, 20, 20), azul(20, 20, 200);
    QTest::newRow("cancel the first time: black")
            << QList<QColor> {cancelar} << QList<QColor> {Qt::black} << QColor(Qt::black);
    QTest::newRow("a colour") << QList<QColor> {rojo} << QList<QColor> {Qt::black} << rojo;
    QTest::newRow("cancel after a choice keeps it")
            << QList<QColor> {rojo, cancelar} << QList<QColor> {Qt::black, rojo} << rojo;
    QTest::newRow("a second colour") << QList<QColor> {rojo, azul} << QList<QColor> {Qt::black, rojo} << azul;
}

// Both backgrounds take the chooser's colour: the one just chosen or, on cancel, the
// one it held before.
void TstFondo::colorDeFondo()
{
    QFETCH(QList<QColor>, respuestas);
    QFETCH(QList<QColor>, iniciales);
    QFETCH(QColor, resultado);
    for (const QColor &c : respuestas) {
        dialogos_.colores.push_back(c.isValid() ? std::optional<QColor>(c) : std::nullopt);
        item("mnuFormatoFondoColorColor_de_fondo")->trigger();
    }
    QCOMPARE(dialogos_.pedidosColor.size(), iniciales.size());
    for (int i = 0; i < iniciales.size(); ++i) {
        QCOMPARE(dialogos_.pedidosColor[i].titulo, QStringLiteral("Color de fondo"));
        QCOMPARE(dialogos_.pedidosColor[i].colorInicial, iniciales[i]);
    }
    QCOMPARE(colorArea(), resultado);
    QCOMPARE(fondo()->colorFondo(), resultado);
    const QImage area = marco_->area()->viewport()->grab().toImage();
    QCOMPARE(area.pixelColor(area.width() - 2, area.height() - 2), resultado); // beyond frmFondo
    QVERIFY(fondo()->imagenFondo()->pixmap().isNull());
}

// A colour chosen while a picture is shown: the picture stays over frmFondo's colour.
void TstFondo::colorConImagenQuedaDebajo()
{
    item("mnuFormatoFondoFondosTapiz_1")->trigger();
    const QImage antes = imagen();
    dialogos_.colores.push_back(QColor(Qt::yellow));
    item("mnuFormatoFondoColorColor_de_fondo")->trigger();
    QCOMPARE(imagen(), antes);
    QCOMPARE(fondo()->colorFondo(), QColor(Qt::yellow));
    const QImage vista = fondo()->grab().toImage();
    QVERIFY(vista.pixelColor(vista.width() / 2, vista.height() / 2) != QColor(Qt::yellow));
}

// "Ninguno" after a picture and a colour: no picture, and both backgrounds back to the
// very brush the client area had at start; the colour chooser keeps its colour.
void TstFondo::ninguno()
{
    item("mnuFormatoFondoFondosTapiz_1")->trigger();
    dialogos_.colores.push_back(QColor(Qt::darkGreen));
    item("mnuFormatoFondoColorColor_de_fondo")->trigger();
    item("mnuFormatoFondoNinguno")->trigger();
    QVERIFY(fondo()->imagenFondo()->pixmap().isNull());
    QCOMPARE(marco_->area()->background(), espacioDeTrabajo_);
    QCOMPARE(fondo()->colorFondo(), espacioDeTrabajo_.color());
    QCOMPARE(marco_->fondos().colorDelSelector(), QColor(Qt::darkGreen));
    QVERIFY(mensajero_.textos.isEmpty());
}

void TstFondo::otrosFondos_data()
{
    QTest::addColumn<QStringList>("respuestas"); // file names in the test folder; "" stands for cancel
    QTest::addColumn<QString>("mostrada"); // the picture shown at the end; "" for none
    QTest::newRow("cancel the first time clears the picture") << QStringList {""} << "";
    QTest::newRow("a BMP") << QStringList {"a.bmp"} << "a.bmp";
    QTest::newRow("a GIF") << QStringList {"b.gif"} << "b.gif";
    QTest::newRow("a JPEG") << QStringList {"c.jpg"} << "c.jpg";
    QTest::newRow("cancel after a choice shows it again") << QStringList {"a.bmp", ""} << "a.bmp";
    QTest::newRow("a second choice") << QStringList {"a.bmp", "c.jpg"} << "c.jpg";
}

// The file chooser's title, filter and starting path (the last file it returned), and
// the picture each answer leaves. A ready-made picture is shown before each run.
void TstFondo::otrosFondos()
{
    QFETCH(QStringList, respuestas);
    QFETCH(QString, mostrada);
    QVERIFY(mitades(Qt::red, Qt::green).save(tmp_->filePath(QStringLiteral("a.bmp"))));
    QVERIFY(escribir(tmp_->filePath(QStringLiteral("b.gif")), kGif));
    QVERIFY(escribir(tmp_->filePath(QStringLiteral("c.jpg")), jpeg(mitades(Qt::white, Qt::black))));
    item("mnuFormatoFondoFondosTapiz_2")->trigger();

    QString ultima;
    for (const QString &r : respuestas) {
        dialogos_.archivos.push_back(r.isEmpty() ? std::nullopt : std::optional<QString>(tmp_->filePath(r)));
        item("mnuFormatoFondoFondosOtros_fondos")->trigger();
        const auto &pedido = dialogos_.pedidosArchivo.constLast();
        QCOMPARE(pedido.titulo, QStringLiteral("Abrir Imagen"));
        QCOMPARE(pedido.filtro, QStringLiteral("BMP; GIF; JPG (*.bmp *.gif *.jpg)"));
        QCOMPARE(pedido.rutaInicial, ultima);
        if (!r.isEmpty())
            ultima = tmp_->filePath(r);
    }
    QCOMPARE(marco_->fondos().rutaDelSelector(), ultima);
    if (mostrada.isEmpty())
        QVERIFY(fondo()->imagenFondo()->pixmap().isNull());
    else
        QCOMPARE(imagen(), leer(tmp_->filePath(mostrada)));
    QVERIFY(mensajero_.textos.isEmpty());
}

// Cancelling reads the remembered file again: a file changed on disk since shows its
// new content.
void TstFondo::canceladoReleeElArchivo()
{
    const QString ruta = tmp_->filePath(QStringLiteral("cambia.bmp"));
    QVERIFY(mitades(Qt::red, Qt::red).save(ruta));
    elegirArchivo(ruta);
    QVERIFY(mitades(Qt::blue, Qt::blue).save(ruta));
    item("mnuFormatoFondoFondosOtros_fondos")->trigger(); // nothing queued: cancel
    QCOMPARE(imagen(), mitades(Qt::blue, Qt::blue));
}

void TstFondo::imagenQueNoSePuedeCargar_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("missing") << "falta.jpg" << 0 << "el archivo no existe";
    QTest::newRow("empty file") << "vacio.jpg" << 1 << "el archivo está vacío";
    QTest::newRow("JPEG cut short in its headers")
            << "cortado.jpg" << 2 << "la imagen está dañada o es demasiado grande";
    QTest::newRow("text named .jpg") << "texto.jpg" << 3 << "no es una imagen en un formato conocido";
    QTest::newRow("a folder") << "carpeta.jpg" << 4 << "no es un archivo";
    QTest::newRow("unreadable (mode 000)") << "cerrado.jpg" << 5 << "no se puede leer el archivo";
    QTest::newRow("a named pipe") << "tubo.jpg" << 6 << "no es un archivo";
    QTest::newRow("9000 x 9000: over the allocation limit")
            << "grande.bmp" << 7 << "la imagen está dañada o es demasiado grande";
    QTest::newRow("60000 x 60000") << "enorme.bmp" << 8 << "la imagen está dañada o es demasiado grande";
}

// A picture that cannot be loaded: one message naming the file and why, the picture
// and colours shown before stay, and the program goes on.
void TstFondo::imagenQueNoSePuedeCargar()
{
    QFETCH(QString, nombre);
    QFETCH(int, caso);
    const QString ruta = tmp_->filePath(nombre);
    switch (caso) {
    case 1:
        QVERIFY(escribir(ruta, {}));
        break;
    case 2:
        QVERIFY(escribir(ruta, jpeg(mitades(Qt::red, Qt::blue)).left(120)));
        break;
    case 3:
        QVERIFY(escribir(ruta, "Esto no es una imagen.\n"));
        break;
    case 4:
        QVERIFY(QDir(tmp_->path()).mkdir(nombre));
        break;
    case 5:
        if (geteuid() == 0)
            QSKIP("root reads a file of mode 000");
        QVERIFY(mitades(Qt::red, Qt::blue).save(ruta, "JPG"));
        QVERIFY(QFile::setPermissions(ruta, {}));
        break;
    case 6:
        QCOMPARE(mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        break;
    case 7:
        QVERIFY(escribir(ruta, prueba::cabeceraBmp(9000, 9000)));
        break;
    case 8:
        QVERIFY(escribir(ruta, prueba::cabeceraBmp(60000, 60000)));
        break;
    }
    item("mnuFormatoFondoFondosTapiz_1")->trigger();
    dialogos_.colores.push_back(QColor(Qt::magenta));
    item("mnuFormatoFondoColorColor_de_fondo")->trigger();
    const QImage antes = imagen();
    QVERIFY(!antes.isNull());

    elegirArchivo(ruta);
    QCOMPARE(mensajero_.textos.size(), 1);
    const QString prefijo = u"No se puede cargar la imagen \"" + QDir::toNativeSeparators(ruta) + u"\": ";
    QFETCH(QString, motivo);
    QCOMPARE(mensajero_.textos[0], prefijo + motivo);
    QCOMPARE(imagen(), antes);
    QCOMPARE(fondo()->colorFondo(), QColor(Qt::magenta));
    QCOMPARE(colorArea(), QColor(Qt::magenta));

    // The program goes on: the next good picture shows.
    item("mnuFormatoFondoFondosEntes")->trigger();
    QCOMPARE(imagen(), leer(kImagenes + u"/Entes.jpg"));
    QCOMPARE(mensajero_.textos.size(), 1);
}

// A ready-made picture missing from the install root is named by its full path.
void TstFondo::preparadoQueFalta()
{
    QVERIFY(abrirMarco(QDir(tmp_->path())));
    item("mnuFormatoFondoFondosMarinero_en_la_carabela")->trigger();
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos[0].startsWith(
                     u"No se puede cargar la imagen \""
                     + QDir::toNativeSeparators(tmp_->filePath(QStringLiteral("Marinero en la caravela.jpg")))
                     + u"\": "),
             qPrintable(mensajero_.textos[0]));
    QVERIFY(fondo()->imagenFondo()->pixmap().isNull());
}

// "Fondo" in the window list brings the background window in front of a quiz window;
// a click on it sends it behind every other child window again.
void TstFondo::ordenDeVentanas()
{
    item("mnuFormatoFondoFondosLamparitas")->trigger();
    marco_->itemCuestionario(27)->trigger();
    QCOMPARE(orden().constFirst(), fondo());

    marco_->actualizarListaDeVentanas();
    QAction *enLista = nullptr;
    for (QAction *a : marco_->menuVentana()->actions())
        if (a->text() == QStringLiteral("Fondo"))
            enLista = a;
    QVERIFY(enLista);
    enLista->trigger();
    QCOMPARE(orden().constLast(), fondo());
    QCOMPARE(marco_->area()->activeSubWindow(), fondo());
    QTest::qWait(50); // nothing queued sends it back by itself
    QCOMPARE(orden().constLast(), fondo());

    QTest::mouseClick(fondo()->imagenFondo(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_COMPARE(orden().constFirst(), fondo());
    QCOMPARE(orden().constLast(), marco_->escritorio().ventanaCuestionario(27));
}

// Once clicked, the background stays behind every other child window whatever comes
// forward next: a new window, or only a click on a quiz's title bar.
void TstFondo::fondoQuedaAbajo_data()
{
    QTest::addColumn<QString>("accion");
    QTest::newRow("about window") << "mnuAyudaAcerca_de_Tavirindo";
    QTest::newRow("Ver > Menú") << "mnuVerMenú";
    QTest::newRow("results window") << "mnuVerResultado";
    QTest::newRow("a picker") << "selector";
    QTest::newRow("the quiz's title bar") << "titulo";
    QTest::newRow("another quiz") << "mnuCuestionariosHistoriaHistoria2";
}

void TstFondo::fondoQuedaAbajo()
{
    QFETCH(QString, accion);
    marco_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(marco_.get()));
    item("mnuFormatoFondoFondosTapiz_1")->trigger();
    marco_->itemCuestionario(27)->trigger();
    VentanaCuestionario *v = marco_->escritorio().ventanaCuestionario(27);
    QTest::mouseClick(fondo()->imagenFondo(), Qt::LeftButton, {}, QPoint(fondo()->width() - 20, 300));
    QTRY_COMPARE(orden().constFirst(), fondo());

    if (accion == u"selector") {
        marco_->findChild<QAction *>(QStringLiteral("mnuVerMenú"))->trigger();
        marco_->selectores().mostrarSelector(2);
    } else if (accion == u"titulo") {
        QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(v->width() / 2, 8));
    } else {
        QAction *a = marco_->findChild<QAction *>(accion);
        QVERIFY(a);
        a->trigger();
    }
    QTest::qWait(20);
    const QList<QMdiSubWindow *> visibles = orden();
    QVERIFY(visibles.size() >= 2);
    QCOMPARE(visibles.constFirst(), fondo());
    QVERIFY(marco_->area()->activeSubWindow() != fondo());
}

// A picture that cannot be read is named by its clean absolute path, not by the way
// the program found its folder.
void TstFondo::rutaLimpiaEnElMensaje()
{
    const QString raiz = tmp_->path() + u"/bin/../share/tavirindo/Imágenes";
    QVERIFY(QDir().mkpath(tmp_->path() + u"/bin"));
    QVERIFY(abrirMarco(QDir(raiz)));
    item("mnuFormatoFondoFondosEntes")->trigger();
    QCOMPARE(mensajero_.textos.size(), 1);
    const QString limpia = QDir::toNativeSeparators(tmp_->path() + u"/share/tavirindo/Imágenes/Entes.jpg");
    QVERIFY2(mensajero_.textos.constFirst().contains(u'"' + limpia + u'"'), qPrintable(mensajero_.textos.constFirst()));
    QVERIFY(!QDir::cleanPath(raizInstalacion().path()).contains(u"/.."));
    QCOMPARE(raizInstalacion().path(), QDir::cleanPath(raizInstalacion().path()));
}

// The real choosers, as the player meets them: titled exactly, the file type by its
// description alone.
void TstFondo::selectoresRealesConSuTitulo()
{
    DialogosModales reales;
    QString titulo;
    QStringList tipos;
    bool detallesOcultos = false;
    auto mirarYCancelar = [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        titulo = d->windowTitle();
        if (auto *f = qobject_cast<QFileDialog *>(d)) {
            tipos = f->nameFilters();
            detallesOcultos = f->testOption(QFileDialog::HideNameFilterDetails);
        }
        d->reject();
    };
    QTimer::singleShot(0, this, mirarYCancelar);
    QVERIFY(!reales.elegirArchivo(marco_.get(), Fondos::kTituloArchivo, Fondos::kFiltroArchivo, {}));
    QCOMPARE(titulo, QStringLiteral("Abrir Imagen"));
    QCOMPARE(tipos, QStringList {QStringLiteral("BMP; GIF; JPG (*.bmp *.gif *.jpg)")});
    QVERIFY(detallesOcultos);

    QTimer::singleShot(0, this, mirarYCancelar);
    QVERIFY(!reales.elegirColor(marco_.get(), Qt::red, Fondos::kTituloColor));
    QCOMPARE(titulo, QStringLiteral("Color de fondo"));
}

QTEST_MAIN(TstFondo)
#include "tst_fondo.moc"
