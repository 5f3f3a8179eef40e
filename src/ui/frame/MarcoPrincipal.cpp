// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/MarcoPrincipal.h"

#include "core/board/Casilla.h"
#include "core/content/Catalogo.h"
#include "core/content/Unidades.h"
#include "core/content/Version.h"
#include "ui/base/Dialogos.h"
#include "ui/base/Nombres.h"
#include "ui/base/Plataforma.h"
#include "ui/base/VentanaHija.h"
#include "ui/editor/Editores.h"
#include "ui/frame/AlFrente.h"
#include "ui/frame/Aprendizaje.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/CierreConTeclado.h"
#include "ui/frame/Escritorio.h"
#include "ui/frame/Fondos.h"
#include "ui/frame/Exportaciones.h"
#include "ui/frame/Hojas.h"
#include "ui/frame/MenuDeListas.h"
#include "ui/frame/MenusDeProgreso.h"
#include "ui/frame/PruebasAbiertas.h"
#include "ui/frame/Terminacion.h"
#include "ui/frame/VentanaAcerca.h"
#include "ui/frame/VentanaFondo.h"
#include "ui/learning/Repasos.h"
#include "ui/pickers/Selectores.h"
#include "ui/quiz/VentanaCuestionario.h"
#include "ui/results/AvisoDeResultados.h"
#include "ui/results/Registro.h"
#include "ui/score/Sonidos.h"
#include "ui/score/VentanaMarcador.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace tavirindo {

MarcoPrincipal::MarcoPrincipal(Mensajero &mensajero, const QDir &raiz, QWidget *splash, Dialogos *dialogos,
                               Reproductor *reproductor)
    : area_(new QMdiArea), fondo_(new VentanaFondo)
{
    if (!reproductor) {
        reproductorPropio_ = std::make_unique<ReproductorDeSonidos>();
        reproductor = reproductorPropio_.get();
    }
    escritorio_ = std::make_unique<Escritorio>(area_, mensajero, *reproductor, raiz);
    setObjectName(QStringLiteral("mdiTavirindo"));
    setWindowTitle(kTituloAplicacion);
    setWindowIcon(iconoDeRecurso(QStringLiteral(":/tavirindo")));
    area_->setObjectName(QStringLiteral("areaCliente"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // When a child window closes, the one used before it becomes active, as on the
    // desktop; in creation order that would be the background window, raised over all.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(area_);
    if (!dialogos) {
        dialogosPropios_ = std::make_unique<DialogosModales>();
        dialogos = dialogosPropios_.get();
    }
    fondos_ = std::make_unique<Fondos>(area_, fondo_, raiz, mensajero, *dialogos);
    selectores_ = std::make_unique<Selectores>(area_, escritorio_->juego());
    archivos_ = std::make_unique<Archivos>(area_, escritorio_->juego(), mensajero, *dialogos);
    hojas_ = std::make_unique<Hojas>(area_, escritorio_->juego(), *archivos_, mensajero, *dialogos);
    exportaciones_ = std::make_unique<Exportaciones>(area_, escritorio_->juego(), *archivos_, mensajero, *dialogos);
    registro_ = std::make_unique<Registro>(escritorio_->juego(), mensajero, *dialogos, this);
    mostrarAvisosDeResultados(*registro_, this);
    editores_ = std::make_unique<Editores>(area_, escritorio_->juego(), mensajero, *dialogos);
    aprendizaje_ = std::make_unique<Aprendizaje>(area_, *escritorio_, *archivos_, *editores_, mensajero);
    crearMenus();
    repasos_ = std::make_unique<Repasos>(escritorio_->juego());
    seguirAlAlumno(*repasos_, *registro_);
    aprendizaje_->setRepasos(repasos_.get());
    agregarMenusDeProgreso(this, *repasos_, mensajero);
    crearBarra();
    agregarCierreConTeclado(this, area_);
    connect(escritorio_.get(), &Escritorio::itemActualizado, this, [this](int k) {
        if (QAction *a = items_.value(k))
            a->setEnabled(escritorio_->juego().item(k).habilitado);
    });

    // The restored size, centred on the screen; the frame opens maximised.
    QRect r(0, 0, px(4695), px(3165));
    if (const QScreen *s = screen())
        r.moveCenter(s->availableGeometry().center());
    setGeometry(r);

    // Load step: the splash goes (and its timer with it), the background takes its place.
    if (splash)
        splash->close();
    // Any other window becoming active sends the background back behind it.
    connect(area_, &QMdiArea::subWindowActivated, fondo_, [this](QMdiSubWindow *w) {
        if (w && w != fondo_ && fondo_->alFrente())
            fondo_->volverAtras();
    });
    area_->addSubWindow(fondo_);
    fondo_->setGeometry(0, 0, px(11940), px(7850));
    fondo_->show();
    // Ended by a signal: the editors keep what they hold in their copies, unasked.
    connect(&avisoDeTerminacion(), &AvisoDeTerminacion::terminando, editores_.get(), &Editores::terminar);
    // Lists left unsaved by a program that stopped come back, once the frame is up.
    QTimer::singleShot(0, editores_.get(), &Editores::recuperar);
}

MarcoPrincipal::~MarcoPrincipal()
{
    // The area goes with the base class, after the members, and tells of the windows it
    // closes on the way: nothing here is left to hear it.
    area_->disconnect(this);
    escritorio_->disconnect(this);
}

VentanaAcerca *MarcoPrincipal::ventanaAcerca() const { return acerca_; }

QAction *MarcoPrincipal::accion(QMenu *menu, const char *nombre, const QString &titulo)
{
    QAction *a = menu->addAction(titulo);
    a->setObjectName(QString::fromUtf8(nombre));
    return a;
}

void MarcoPrincipal::crearMenus()
{
    crearMenuCuestionarios();
    crearMenuVer();
    crearMenuFormato();
    crearMenuVentana();
    crearMenuAyuda();
}

void MarcoPrincipal::crearMenuCuestionarios()
{
    QMenu *cuestionarios = menuBar()->addMenu(QStringLiteral("&Cuestionarios"));
    cuestionarios->setObjectName(QStringLiteral("mnuCuestionarios"));
    for (const Categoria &cat : catalogo::categorias()) {
        QMenu *sub = cuestionarios->addMenu(QString::fromUtf8(cat.tituloSubmenu));
        sub->setObjectName(nombres::submenu(cat));
        for (const Cuestionario *q : catalogo::enOrdenDeMenu(cat.posicion - 1)) {
            // A quiz caption has no access key: a literal "&" would need doubling, and none has one.
            QAction *a = sub->addAction(q->textoTitulo());
            a->setObjectName(nombres::item(*q));
            const int k = q->k;
            connect(a, &QAction::triggered, this, [this, k] { escritorio_->juego().cargarCuestionario(k); });
            items_.insert(k, a);
        }
    }
    crearComandosDeArchivos(cuestionarios);
    crearComandosDelEditor(cuestionarios);
    aprendizaje_->agregarAlMenuCuestionarios(cuestionarios);
    cuestionarios->addSeparator()->setObjectName(QStringLiteral("mnuCuestionariosSeparador1"));
    connect(accion(cuestionarios, "mnuCuestionariosResetear_Contador", QStringLiteral("&Resetear Contador")),
            &QAction::triggered, this, [this] { escritorio_->juego().resetearContador(); });
    // Class results: a new pupil at the same machine.
    connect(accion(cuestionarios, "mnuCuestionariosCambiar_de_jugador", QStringLiteral("Cambiar de &jugador...")),
            &QAction::triggered, this, [this] { registro_->cambiarJugador(); });
    cuestionarios->addSeparator()->setObjectName(QStringLiteral("mnuCuestionariosSeparador2"));
    connect(accion(cuestionarios, "mnuCuestionariosSalir", QStringLiteral("&Salir")), &QAction::triggered, this,
            &MarcoPrincipal::salir);
}

// The teachers' own files, a group of their own after the categories. Access keys that
// the menu's other items leave free.
void MarcoPrincipal::crearComandosDeArchivos(QMenu *cuestionarios)
{
    cuestionarios->addSeparator()->setObjectName(QStringLiteral("mnuCuestionariosSeparadorArchivos"));
    QAction *abrir = accion(cuestionarios, "mnuCuestionariosAbrir_archivo", QStringLiteral("Abrir archi&vo..."));
    abrir->setShortcut(QKeySequence::Open);
    connect(abrir, &QAction::triggered, this, [this] { archivos_->abrirConDialogo(); });
    QMenu *mios = cuestionarios->addMenu(QStringLiteral("Mis cuestio&narios"));
    mios->setObjectName(QStringLiteral("mnuCuestionariosMis_cuestionarios"));
    connect(mios, &QMenu::aboutToShow, this, [this, mios] { archivos_->llenarMisCuestionarios(mios); });
    QMenu *abiertos = cuestionarios->addMenu(QStringLiteral("Abier&tos"));
    abiertos->setObjectName(QStringLiteral("mnuCuestionariosAbiertos"));
    connect(abiertos, &QMenu::aboutToShow, this, [this, abiertos] {
        archivos_->llenarAbiertos(abiertos);
        agregarPruebas(abiertos, *editores_, escritorio_->juego());
    });
    // A sub-menu shows its arrow only with an item in it: "(ninguno)" until it opens.
    for (QMenu *m : {mios, abiertos})
        m->addAction(QStringLiteral("(ninguno)"))->setEnabled(false);
    QAction *exportar = accion(cuestionarios, "mnuCuestionariosExportar_cuestionario",
                               QStringLiteral("E&xportar cuestionario..."));
    connect(exportar, &QAction::triggered, this, [this] { archivos_->exportarActivo(); });
    QAction *web = accion(cuestionarios, "mnuCuestionariosExportar_pagina_web", QStringLiteral("Exportar página &web..."));
    connect(web, &QAction::triggered, this, [this] { exportaciones_->paginaWeb(); });
    QAction *moodle = accion(cuestionarios, "mnuCuestionariosExportar_para_Moodle", QStringLiteral("Exportar para Mood&le..."));
    connect(moodle, &QAction::triggered, this, [this] { exportaciones_->paraMoodle(); });
    QAction *imprimir = accion(cuestionarios, "mnuCuestionariosImprimir_hoja", QStringLiteral("Im&primir hoja..."));
    imprimir->setShortcut(QKeySequence::Print);
    connect(imprimir, &QAction::triggered, this, [this] { hojas_->imprimirActiva(); });
    QAction *pdf
            = accion(cuestionarios, "mnuCuestionariosExportar_hoja_a_PDF", QStringLiteral("Exportar hoja a P&DF..."));
    connect(pdf, &QAction::triggered, this, [this] { hojas_->exportarActivaAPdf(); });
    // They act on the quiz in front: enabled while there is one. A window coming to the
    // front or closing, and a quiz opened or reset, may change which.
    comandosDeCuestionario_ = {exportar, imprimir, pdf, web, moodle};
    connect(area_, &QMdiArea::subWindowActivated, this, &MarcoPrincipal::actualizarComandosDeCuestionario);
    connect(escritorio_.get(), &Escritorio::itemActualizado, this, &MarcoPrincipal::actualizarComandosDeCuestionario);
    actualizarComandosDeCuestionario();
    connect(accion(cuestionarios, "mnuCuestionariosImprimir_categoria", QStringLiteral("Imprimir cat&egoría...")),
            &QAction::triggered, this, [this] { hojas_->imprimirCategoria(); });
}

// The list editor, beside the other commands of the teachers' files.
void MarcoPrincipal::crearComandosDelEditor(QMenu *cuestionarios)
{
    QAction *nuevo
            = accion(cuestionarios, "mnuCuestionariosNuevo_cuestionario", QStringLiteral("N&uevo cuestionario..."));
    nuevo->setShortcut(QKeySequence::New);
    connect(nuevo, &QAction::triggered, this, [this] { editores_->nuevo(); });
    QAction *editar
            = accion(cuestionarios, "mnuCuestionariosEditar_cuestionario", QStringLiteral("Editar cuestionari&o..."));
    editar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(editar, &QAction::triggered, this, &MarcoPrincipal::editarAlFrente);
}

// The quiz window in front, or else the active quiz while its window is open; with none,
// a list file chosen (a list whose window was closed cannot be opened again to be edited).
void MarcoPrincipal::editarAlFrente()
{
    const int k = cuestionarioAlFrente(area_, escritorio_->juego());
    if (!k || !escritorio_->ventanaCuestionario(k)) {
        editores_->editarArchivo(this);
        return;
    }
    editores_->editar(k, archivos_->rutaDeTablero(k));
}

bool MarcoPrincipal::salir()
{
    // Quitting closes every window, this one too, which comes back here: answered.
    if (saliendo_)
        return true;
    if (!editores_->cerrarTodos())
        return false;
    saliendo_ = true;
    registro_->terminarAlSalir(); // at most two seconds; tells any answers lost
    QCoreApplication::quit();
    return true;
}

void MarcoPrincipal::actualizarComandosDeCuestionario()
{
    const bool hay = cuestionarioAlFrente(area_, escritorio_->juego()) != 0;
    for (QAction *a : comandosDeCuestionario_)
        a->setEnabled(hay);
}

void MarcoPrincipal::crearMenuVer()
{
    QMenu *ver = menuBar()->addMenu(QStringLiteral("&Ver"));
    ver->setObjectName(QStringLiteral("mnuVer"));
    connect(accion(ver, "mnuVerMenú", QStringLiteral("&Menú")), &QAction::triggered, this,
            [this] { selectores_->mostrarMenu(); });
    connect(accion(ver, "mnuVerResultado", QStringLiteral("&Resultado")), &QAction::triggered, this,
            [this] { mostrarResultado(); });
    connect(accion(ver, "mnuVerResultados_de_la_clase", QStringLiteral("Resultados de la &clase...")),
            &QAction::triggered, this, [this] { registro_->mostrarClase(); });
}

// The results window, and whose results they are when the class's results are recorded.
void MarcoPrincipal::mostrarResultado()
{
    escritorio_->mostrarResultado();
    registro_->rotularResultado(escritorio_->ventanaResultado());
}

void MarcoPrincipal::crearMenuFormato()
{
    QMenu *formato = menuBar()->addMenu(QStringLiteral("&Formato"));
    formato->setObjectName(QStringLiteral("mnuFormato"));
    QMenu *fondo = formato->addMenu(QStringLiteral("&Fondo"));
    fondo->setObjectName(QStringLiteral("mnuFormatoFondo"));
    QMenu *fondos = fondo->addMenu(QStringLiteral("&Fondos"));
    fondos->setObjectName(QStringLiteral("mnuFormatoFondoFondos"));
    for (const Fondos::Preparado &p : Fondos::preparados()) {
        const QString titulo = QString::fromUtf8(p.titulo);
        QAction *a = fondos->addAction(titulo);
        a->setObjectName(u"mnuFormatoFondoFondos" + QString(titulo).replace(u' ', u'_'));
        connect(a, &QAction::triggered, this, [this, titulo] { fondos_->ponerPreparado(titulo); });
    }
    fondos->addSeparator()->setObjectName(QStringLiteral("mnuFormatoFondoFondosSeparador1"));
    connect(accion(fondos, "mnuFormatoFondoFondosOtros_fondos", QStringLiteral("Otros fondos...")), &QAction::triggered,
            this, [this] { fondos_->otrosFondos(); });
    QMenu *color = fondo->addMenu(QStringLiteral("&Color"));
    color->setObjectName(QStringLiteral("mnuFormatoFondoColor"));
    connect(accion(color, "mnuFormatoFondoColorColor_de_fondo", QStringLiteral("Color de fondo...")),
            &QAction::triggered, this, [this] { fondos_->colorDeFondo(); });
    fondo->addSeparator()->setObjectName(QStringLiteral("mnuFormatoFondoSeparador1"));
    connect(accion(fondo, "mnuFormatoFondoNinguno", QStringLiteral("Ninguno")), &QAction::triggered, this,
            [this] { fondos_->ninguno(); });
    // Class results: whether and where each answer is recorded.
    formato->addSeparator()->setObjectName(QStringLiteral("mnuFormatoSeparador1"));
    connect(accion(formato, "mnuFormatoRegistrar_resultados", QStringLiteral("Registrar &resultados...")),
            &QAction::triggered, this, [this] { registro_->configurar(); });
    aprendizaje_->agregarAlMenuFormato(formato);
}

void MarcoPrincipal::crearMenuVentana()
{
    ventana_ = menuBar()->addMenu(QStringLiteral("&Ventana"));
    ventana_->setObjectName(QStringLiteral("mnuVentana"));
    connect(ventana_, &QMenu::aboutToShow, this, &MarcoPrincipal::actualizarListaDeVentanas);
    actualizarListaDeVentanas();
}

void MarcoPrincipal::crearMenuAyuda()
{
    QMenu *ayuda = menuBar()->addMenu(QStringLiteral("&Ayuda"));
    ayuda->setObjectName(QStringLiteral("mnuAyuda"));
    connect(accion(ayuda, "mnuAyudaAcerca_de_Tavirindo", QStringLiteral("Acerca de &Tavirindo")), &QAction::triggered,
            this, [this] { VentanaAcerca::mostrar(area_, acerca_); });
}

void MarcoPrincipal::actualizarListaDeVentanas()
{
    ventana_->clear();
    const QList<QMdiSubWindow *> ventanas = area_->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *v : ventanas) {
        if (v->isHidden())
            continue;
        QAction *a = ventana_->addAction(textoDeMenu(VentanaHija::tituloMostrado(v)));
        a->setCheckable(true);
        a->setChecked(v == area_->activeSubWindow());
        connect(a, &QAction::triggered, v, [this, v] {
            if (v == fondo_) {
                fondo_->traerAlFrente();
                return;
            }
            area_->setActiveSubWindow(v);
            v->raise();
        });
    }
}

void MarcoPrincipal::crearBarra()
{
    toolbar_ = addToolBar(QStringLiteral("tlbStandar"));
    toolbar_->setObjectName(QStringLiteral("tlbStandar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(20, 20));
    toolbar_->setFixedHeight(px(390));
    // A picture of the image list, with its twin of twice the pixels for dense screens.
    auto icono = [](const char *n) { return iconoDeRecurso(u":/iconos/" + QString::fromLatin1(n)); };
    // The hint text is also the button's name for a screen reader; the bar shows icons only.
    QAction *menu = toolbar_->addAction(icono("01"), QStringLiteral("Menú"));
    menu->setToolTip(QStringLiteral("Menú"));
    menu->setObjectName(QStringLiteral("tlbStandarBoton1"));
    connect(menu, &QAction::triggered, this, [this] { selectores_->mostrarMenu(); });
    toolbar_->addSeparator()->setObjectName(QStringLiteral("tlbStandarBoton2"));
    QAction *resultado = toolbar_->addAction(icono("02"), QStringLiteral("Resultado"));
    resultado->setToolTip(QStringLiteral("Resultado"));
    resultado->setObjectName(QStringLiteral("tlbStandarBoton3"));
    connect(resultado, &QAction::triggered, this, [this] { mostrarResultado(); });
}

// Closing the frame ends the program at once, whatever windows are open or hidden, once
// the list editors have had their say.
void MarcoPrincipal::closeEvent(QCloseEvent *e)
{
    if (salir())
        e->accept();
    else
        e->ignore();
}

} // namespace tavirindo
