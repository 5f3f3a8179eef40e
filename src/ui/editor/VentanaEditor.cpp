// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/VentanaEditor.h"

#include "core/board/DatosDeTablero.h"
#include "core/files/Pegado.h"
#include "core/files/Perdidas.h"
#include "core/files/Recuperacion.h"
#include "core/files/Tableros.h"
#include "core/files/Texto.h"
#include "core/game/Juego.h"
#include "ui/base/Dialogos.h"
#include "ui/base/DondeGuardar.h"
#include "ui/base/ExportarLista.h"
#include "ui/base/Mensajero.h"
#include "ui/base/Plataforma.h"
#include "ui/editor/Comandos.h"
#include "ui/editor/Editores.h"
#include "ui/editor/Preguntas.h"
#include "ui/editor/TablaDePares.h"
#include "ui_VentanaEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>

#include <set>

namespace tavirindo {

namespace {

// The checks show this many lines; a list with more problems says how many are left.
constexpr int kProblemasMostrados = 50;

} // namespace

VentanaEditor::VentanaEditor(Editores &editores, const ListaEditable &lista, const QString &ruta)
    : VentanaHija(QStringLiteral("frmEditor")),
      editores_(editores),
      ui_(std::make_unique<Ui::VentanaEditor>()),
      modelo_(pila_),
      ruta_(ruta)
{
    if (!ruta_.isEmpty()) {
        formato_ = formatoPorExtension(ruta_);
        huella_ = huellaDe(ruta_);
    }
    setWindowIcon(iconoDeRecurso(QStringLiteral(":/tavirindo")));
    auto *cliente = new QWidget;
    ui_->setupUi(cliente);
    setWidget(cliente);
    // Left empty, the field shows the title the window takes.
    ui_->txtTitulo->setPlaceholderText(kTituloNuevo);
    ui_->txtTitulo->installEventFilter(this);
    ui_->tblPares->setModel(&modelo_);
    ui_->tblPares->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows of one height: a long list opens without measuring every text.
    ui_->tblPares->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The list as a web page or for Moodle: one button, its two ways in a menu.
    auto *exportar = new QMenu(ui_->cmdExportar);
    exportar->setObjectName(QStringLiteral("mnuExportar"));
    exportar->addActions({ui_->accExportar_pagina_web, ui_->accExportar_para_Moodle});
    ui_->cmdExportar->setMenu(exportar);
    QAction *deshacer = pila_.createUndoAction(this, QStringLiteral("Deshacer"));
    deshacer->setShortcuts(QKeySequence::Undo);
    QAction *rehacer = pila_.createRedoAction(this, QStringLiteral("Rehacer"));
    rehacer->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *a : {deshacer, rehacer}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        cliente->addAction(a);
    }
    conectar();

    modelo_.cargar(lista);
    ui_->txtTitulo->setText(lista.titulo());
    reloj_.setSingleShot(true);
    reloj_.setInterval(kIntervaloDeRecuperacion);
    connect(&reloj_, &QTimer::timeout, this, &VentanaEditor::escribirCopia);
    connect(&pila_, &QUndoStack::indexChanged, this, &VentanaEditor::cambio);
    connect(&pila_, &QUndoStack::cleanChanged, this, &VentanaEditor::actualizarTitulo);
    actualizarTitulo();
}

// The stack goes last of the members and empties itself as it goes: what it would tell
// this window by then has nowhere to go.
VentanaEditor::~VentanaEditor() { disconnect(&pila_, nullptr, this, nullptr); }

QTableView *VentanaEditor::tabla() const { return ui_->tblPares; }

// The form's commands, keys and fields to the list.
void VentanaEditor::conectar()
{
    const Ui::VentanaEditor &ui = *ui_;
    connect(ui.txtTitulo, &QLineEdit::textEdited, &modelo_, &ModeloDePares::cambiarTitulo);
    connect(&modelo_, &ModeloDePares::tituloCambiado, this, [this](const QString &t) {
        if (ui_->txtTitulo->text() != t)
            ui_->txtTitulo->setText(t);
        actualizarTitulo();
    });
    // Tab goes from cell to cell as in a spreadsheet; Ctrl+Tab leaves the table.
    connect(ui.tblPares, &TablaDePares::faltaFila, this, &VentanaEditor::agregarFilaAlFinal);
    connect(ui.tblPares, &TablaDePares::salida, this, [this](bool adelante) { focusNextPrevChild(adelante); });
    connect(ui.tblPares, &TablaDePares::celdaEscrita, this, &VentanaEditor::cambio);
    connect(ui.lstComprobaciones, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QVariant fila = item->data(Qt::UserRole);
        if (!fila.isValid())
            return;
        ui_->tblPares->setCurrentIndex(modelo_.index(fila.toInt(), 0));
        ui_->tblPares->setFocus(Qt::OtherFocusReason);
    });
    connect(&modelo_, &ModeloDePares::comprobado, this, &VentanaEditor::mostrarComprobacion);
    connect(&modelo_, &ModeloDePares::filasTocadas, this, &VentanaEditor::elegirFilas);

    connect(ui.cmdAgregar_fila, &QPushButton::clicked, this, &VentanaEditor::agregarFila);
    connect(ui.cmdQuitar_fila, &QPushButton::clicked, this, &VentanaEditor::quitarFilas);
    connect(ui.cmdSubir, &QPushButton::clicked, this, &VentanaEditor::subir);
    connect(ui.cmdBajar, &QPushButton::clicked, this, &VentanaEditor::bajar);
    connect(ui.cmdAbrir, &QPushButton::clicked, this, &VentanaEditor::abrir);
    connect(ui.cmdProbar, &QPushButton::clicked, this, &VentanaEditor::probar);
    connect(ui.cmdGuardar, &QPushButton::clicked, this, &VentanaEditor::guardar);
    connect(ui.cmdGuardar_como, &QPushButton::clicked, this, &VentanaEditor::guardarComo);
    connect(ui.accExportar_pagina_web, &QAction::triggered, this, &VentanaEditor::exportarPaginaWeb);
    connect(ui.accExportar_para_Moodle, &QAction::triggered, this, &VentanaEditor::exportarParaMoodle);
    // The keys, set in the form: over the whole window, or, for Supr, Ctrl+V and Ctrl+C, over
    // the table only, since in the title field or a cell being edited they edit text.
    connect(ui.accAgregar_fila, &QAction::triggered, this, &VentanaEditor::agregarFila);
    connect(ui.accAgregar_fila_teclado, &QAction::triggered, this, &VentanaEditor::agregarFila);
    connect(ui.accSubir, &QAction::triggered, this, &VentanaEditor::subir);
    connect(ui.accBajar, &QAction::triggered, this, &VentanaEditor::bajar);
    connect(ui.accGuardar, &QAction::triggered, this, &VentanaEditor::guardar);
    connect(ui.accGuardar_como, &QAction::triggered, this, &VentanaEditor::guardarComo);
    connect(ui.accQuitar_filas, &QAction::triggered, this, &VentanaEditor::quitarFilas);
    connect(ui.accPegar, &QAction::triggered, this, &VentanaEditor::pegar);
    connect(ui.accCopiar, &QAction::triggered, this, &VentanaEditor::copiar);
}

// The title field's own undo would undo behind the stack's back: Ctrl+Z goes to the stack.
bool VentanaEditor::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == ui_->txtTitulo && evento->type() == QEvent::ShortcutOverride) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->matches(QKeySequence::Undo) || tecla->matches(QKeySequence::Redo)
            || tecla->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))
            return true;
    }
    return VentanaHija::eventFilter(objeto, evento);
}

bool VentanaEditor::tieneCambios() const { return !pila_.isClean(); }

QString VentanaEditor::tituloVisible() const
{
    const QString t = modelo_.lista().titulo().simplified();
    return t.isEmpty() ? kTituloNuevo : t;
}

void VentanaEditor::actualizarTitulo() { setWindowTitle(tituloVisible() + (tieneCambios() ? u"*" : u"")); }

void VentanaEditor::mostrarComprobacion()
{
    const Comprobacion &c = modelo_.comprobacion();
    ui_->lblEstado->setText(c.estado);
    // Rebuilt only when its words change: typing inside a good row changes nothing here,
    // and a screen reader is not told the same list again.
    if (c.problemas == mostrados_ && ui_->lstComprobaciones->count() > 0)
        return;
    mostrados_ = c.problemas;
    ui_->lstComprobaciones->clear();
    int mostrados = 0;
    int deFilas = 0;
    for (int fila = 0; fila < c.problemaDeFila.size(); ++fila) {
        if (c.problemaDeFila.at(fila).isEmpty())
            continue;
        ++deFilas;
        if (mostrados < kProblemasMostrados) {
            auto *item = new QListWidgetItem(c.problemaDeFila.at(fila), ui_->lstComprobaciones);
            item->setData(Qt::UserRole, fila);
            ++mostrados;
        }
    }
    if (deFilas > mostrados)
        ui_->lstComprobaciones->addItem(QStringLiteral("… y %1 filas más con problemas.").arg(deFilas - mostrados));
    for (const QString &p : c.problemas.mid(deFilas))
        ui_->lstComprobaciones->addItem(p);
    if (c.problemas.isEmpty())
        ui_->lstComprobaciones->addItem(QStringLiteral("Todo en orden: la lista se puede probar y guardar."));
}

void VentanaEditor::elegirFilas(int desde, int cuantas)
{
    const int filas = modelo_.rowCount();
    if (filas == 0)
        return;
    const int columna = std::max(0, ui_->tblPares->currentIndex().column());
    const int primera = std::clamp(desde, 0, filas - 1);
    QItemSelectionModel *seleccion = ui_->tblPares->selectionModel();
    if (cuantas > 0) {
        seleccion->setCurrentIndex(modelo_.index(primera, columna), QItemSelectionModel::NoUpdate);
        seleccion->select(
                QItemSelection(modelo_.index(primera, 0), modelo_.index(std::min(desde + cuantas, filas) - 1, 1)),
                QItemSelectionModel::ClearAndSelect);
    } else {
        // Rows gone: the cell that took their place.
        seleccion->setCurrentIndex(modelo_.index(primera, columna), QItemSelectionModel::ClearAndSelect);
    }
    ui_->tblPares->scrollTo(ui_->tblPares->currentIndex());
}

// A cell being edited keeps its text until the editor closes: a command takes it first.
void VentanaEditor::terminarEdicion()
{
    // An open cell editor is a child of the table's viewport, with the keyboard.
    const QWidget *foco = QApplication::focusWidget();
    if (!foco || !ui_->tblPares->viewport()->isAncestorOf(foco))
        return;
    // Moving the current cell commits the open editor, as the view does itself.
    const QModelIndex actual = ui_->tblPares->currentIndex();
    ui_->tblPares->setFocus(Qt::OtherFocusReason);
    ui_->tblPares->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    ui_->tblPares->selectionModel()->setCurrentIndex(actual, QItemSelectionModel::NoUpdate);
}

QList<int> VentanaEditor::filasElegidas() const
{
    std::set<int> filas;
    for (const QModelIndex &i : ui_->tblPares->selectionModel()->selectedIndexes())
        filas.insert(i.row());
    if (filas.empty() && ui_->tblPares->currentIndex().isValid())
        filas.insert(ui_->tblPares->currentIndex().row());
    return QList<int>(filas.begin(), filas.end());
}

void VentanaEditor::agregarFila()
{
    terminarEdicion();
    const QModelIndex actual = ui_->tblPares->currentIndex();
    const int fila = actual.isValid() ? actual.row() + 1 : modelo_.rowCount();
    modelo_.reemplazarFilas(QStringLiteral("Agregar fila"), fila, 0, {Par {}});
    ui_->tblPares->setCurrentIndex(modelo_.index(fila, 0));
    ui_->tblPares->setFocus(Qt::ShortcutFocusReason);
}

void VentanaEditor::quitarFilas()
{
    terminarEdicion();
    const QList<int> filas = filasElegidas();
    if (filas.isEmpty())
        return;
    // Runs of neighbouring rows, each one step, the last first so the others stay put.
    pila_.beginMacro(filas.size() == 1 ? QStringLiteral("Quitar fila") : QStringLiteral("Quitar filas"));
    int hasta = int(filas.size()) - 1;
    while (hasta >= 0) {
        int desde = hasta;
        while (desde > 0 && filas.at(desde - 1) == filas.at(desde) - 1)
            --desde;
        modelo_.reemplazarFilas(QStringLiteral("Quitar filas"), filas.at(desde), hasta - desde + 1, {});
        hasta = desde - 1;
    }
    pila_.endMacro();
}

void VentanaEditor::subir()
{
    terminarEdicion();
    const QList<int> filas = filasElegidas();
    if (filas.isEmpty() || filas.constFirst() == 0 || filas.constLast() - filas.constFirst() + 1 != filas.size())
        return;
    const int a = filas.constFirst();
    const int n = int(filas.size());
    QList<Par> nuevas = modelo_.lista().tomar(a, n);
    nuevas << modelo_.lista().filas().at(a - 1);
    ComandoDeFilas *paso = modelo_.pasoDeFilas(QStringLiteral("Subir"), a - 1, n + 1, nuevas);
    paso->elegir({a - 1, n}, {a, n});
    modelo_.hacer(paso);
}

void VentanaEditor::bajar()
{
    terminarEdicion();
    const QList<int> filas = filasElegidas();
    if (filas.isEmpty() || filas.constLast() + 1 >= modelo_.rowCount()
        || filas.constLast() - filas.constFirst() + 1 != filas.size())
        return;
    const int a = filas.constFirst();
    const int n = int(filas.size());
    QList<Par> nuevas {modelo_.lista().filas().at(a + n)};
    nuevas << modelo_.lista().tomar(a, n);
    ComandoDeFilas *paso = modelo_.pasoDeFilas(QStringLiteral("Bajar"), a, n + 1, nuevas);
    paso->elegir({a + 1, n}, {a, n});
    modelo_.hacer(paso);
}

// Cells from the current one down, as a spreadsheet pastes a block: the rows below are
// written over, and new rows added past the end; columns past the definition are left out.
void VentanaEditor::pegar()
{
    terminarEdicion();
    // The editor's own copy as its cells; anything else as text, guessed. Either is refused
    // at once when it is larger than a list can hold, before it is read.
    const QMimeData *datos = QGuiApplication::clipboard()->mimeData();
    const bool propia = datos && datos->hasFormat(QString::fromLatin1(kTipoDeCeldas));
    const QByteArray bytes = propia ? datos->data(QString::fromLatin1(kTipoDeCeldas)) : QByteArray();
    const QString texto = datos && !propia ? datos->text() : QString();
    if (const std::optional<QString> grande = pegadoDemasiadoGrande(std::max(bytes.size(), texto.size()))) {
        mensaje(*grande);
        return;
    }
    std::optional<QList<QStringList>> propias;
    if (propia)
        propias = celdasDeDatos(bytes);
    const QList<QStringList> celdas = propias ? *propias : celdasDeTexto(texto);
    if (celdas.isEmpty())
        return;
    const QModelIndex actual = ui_->tblPares->currentIndex();
    const int desde = actual.isValid() ? actual.row() : modelo_.rowCount();
    const int columna = actual.isValid() ? actual.column() : 0;
    const int existentes = std::min(int(celdas.size()), modelo_.rowCount() - desde);
    QList<Par> nuevas = modelo_.lista().tomar(desde, existentes);
    nuevas.resize(celdas.size());
    for (int i = 0; i < celdas.size(); ++i) {
        const QStringList &fila = celdas.at(i);
        if (columna == 0) {
            nuevas[i].termino = fila.value(0);
            if (fila.size() > 1)
                nuevas[i].definicion = fila.at(1);
        } else {
            nuevas[i].definicion = fila.value(0);
        }
    }
    modelo_.reemplazarFilas(QStringLiteral("Pegar"), desde, existentes, nuevas);
}

void VentanaEditor::copiar()
{
    QModelIndexList indices = ui_->tblPares->selectionModel()->selectedIndexes();
    if (indices.isEmpty() && ui_->tblPares->currentIndex().isValid())
        indices << ui_->tblPares->currentIndex();
    if (indices.isEmpty())
        return;
    std::sort(indices.begin(), indices.end());
    QList<QStringList> filas;
    int ultima = -1;
    for (const QModelIndex &i : std::as_const(indices)) {
        if (i.row() != ultima)
            filas << QStringList {};
        filas.last() << i.data(Qt::EditRole).toString();
        ultima = i.row();
    }
    auto *datos = new QMimeData;
    datos->setText(textoDeCeldas(filas));
    datos->setData(QString::fromLatin1(kTipoDeCeldas), datosDeCeldas(filas));
    QGuiApplication::clipboard()->setMimeData(datos);
}

bool VentanaEditor::sePuede(const QString &para)
{
    const Comprobacion &c = modelo_.comprobacion();
    if (c.jugable)
        return true;
    mensaje(QStringLiteral("Antes de %1 la lista hay que corregir esto: %2").arg(para, c.problemas.constFirst()));
    return false;
}

// The boards of the list as an opened file would give them, through the open guard; the
// boards of an earlier try of this editor are replaced.
void VentanaEditor::probar()
{
    terminarEdicion();
    if (!sePuede(QStringLiteral("probar")))
        return;
    const ListaDePares lista = modelo_.lista().paraJugar(tituloVisible());
    const QList<TableroDeArchivo> tableros = tablerosDe(lista);
    Juego &juego = editores_.juego();
    const auto deUnaPrueba = [](const TableroDeArchivo &t) {
        DatosDeTablero d = datosDe(t);
        d.registrar = false; // the teacher trying a list is not a pupil
        return d;
    };
    for (int i = 0; i < tableros.size(); ++i) {
        if (i < prueba_.size())
            juego.reemplazarTablero(prueba_.at(i), deUnaPrueba(tableros.at(i)));
        else
            prueba_ << juego.agregarTablero(deUnaPrueba(tableros.at(i)));
    }
    for (int i = int(tableros.size()); i < prueba_.size(); ++i)
        juego.retirarTablero(prueba_.at(i));
    // Every board open, the last first: the first ends in front, as the active quiz.
    // Boards put away stay on the list, for a longer try to take again.
    const QList<int> abiertos = prueba_.mid(0, tableros.size());
    enJuego_ = abiertos;
    for (int i = int(abiertos.size()) - 1; i >= 0; --i)
        juego.cargarCuestionario(abiertos.at(i));
    editores_.probada(this, lista.titulo, abiertos);
}

void VentanaEditor::abrir() { editores_.editarArchivo(this); }

bool VentanaEditor::guardar()
{
    terminarEdicion();
    if (!sePuede(QStringLiteral("guardar")))
        return false;
    if (!ruta_.isEmpty())
        return guardarSobreSuArchivo();
    const QString carpeta = Editores::carpetaPropia();
    QDir().mkpath(carpeta);
    return guardarEnLaCarpeta(archivoPara(carpeta, tituloVisible(), tipos::deLista(formato_).extension), formato_);
}

// A name the teacher did not choose: a file there already is replaced only when asked.
bool VentanaEditor::guardarEnLaCarpeta(const QString &ruta, FormatoDeArchivo formato)
{
    if (QFileInfo::exists(ruta) && (ruta_.isEmpty() || QFileInfo(ruta) != QFileInfo(ruta_))) {
        switch (preguntas::nombreOcupado(editores_.mensajero(), this, QFileInfo(ruta).fileName())) {
        case preguntas::NombreOcupado::Reemplazar:
            break;
        case preguntas::NombreOcupado::OtroNombre:
            return guardarComo();
        case preguntas::NombreOcupado::Cancelar:
            return false;
        }
    }
    return escribirEn(ruta, formato);
}

// Over the file the list came from: not over someone else's change unless the teacher
// says so, and not into a file that would lose the list's title without asking.
bool VentanaEditor::guardarSobreSuArchivo()
{
    const QFileInfo archivo(ruta_);
    if (cambioDesde(huella_, ruta_)) {
        switch (preguntas::cambiadoEnDisco(editores_.mensajero(), this, archivo.fileName())) {
        case preguntas::CambiadoEnDisco::Reemplazar:
            break;
        case preguntas::CambiadoEnDisco::OtroNombre:
            return guardarComo();
        case preguntas::CambiadoEnDisco::Cancelar:
            return false;
        }
    }
    const QString titulo = modelo_.lista().titulo().simplified();
    if (formato_ == FormatoDeArchivo::Kvtml || titulo.isEmpty() || titulo == tituloDeArchivo(archivo.fileName()))
        return escribirEn(ruta_, formato_);
    switch (preguntas::tituloSinLugar(editores_.mensajero(), this, archivo.fileName(), titulo)) {
    case preguntas::TituloSinLugar::RenombrarArchivo: {
        const QString anterior = ruta_;
        if (!guardarEnLaCarpeta(archivoPara(archivo.absolutePath(), titulo, archivo.suffix()), formato_))
            return false;
        // Renamed: the old name goes once the list is safe under the new one.
        if (QFileInfo(ruta_) != QFileInfo(anterior))
            QFile::remove(anterior);
        return true;
    }
    case preguntas::TituloSinLugar::GuardarKvtml:
        return guardarEnLaCarpeta(archivo.dir().filePath(archivo.completeBaseName() + u'.' + tipos::kvtml.extension),
                                  FormatoDeArchivo::Kvtml);
    case preguntas::TituloSinLugar::Cancelar:
        break;
    }
    return false;
}

// A list with a file starts from that file; a new one from the teacher's folder, under
// its title.
bool VentanaEditor::guardarComo()
{
    terminarEdicion();
    if (!sePuede(QStringLiteral("guardar")))
        return false;
    if (ruta_.isEmpty())
        return guardarComoEn(Editores::carpetaPropia(), tituloVisible(), formato_, false);
    const QFileInfo archivo(ruta_);
    return guardarComoEn(archivo.absolutePath(), archivo.completeBaseName(), formato_, false);
}

// The chooser, then whether the title follows the new name (as it would for a CSV).
// libre: the name suggested is one no file in carpeta takes yet.
bool VentanaEditor::guardarComoEn(QString carpeta, const QString &nombre, FormatoDeArchivo formato, bool libre)
{
    QDir().mkpath(Editores::carpetaPropia());
    const std::optional<Guardado> donde = elegirDondeGuardar(
            editores_.dialogos(), editores_.mensajero(), this,
            {kTituloGuardarComo, tipos::listas, nombre, tipos::indiceDeLista(formato), libre}, carpeta);
    if (!donde)
        return false;
    const QString nuevo = tituloDeArchivo(QFileInfo(donde->ruta).fileName());
    const QString titulo = modelo_.lista().titulo().simplified();
    if (nuevo != titulo && preguntas::cambiarTitulo(editores_.mensajero(), this, tituloVisible(), nuevo))
        modelo_.cambiarTitulo(nuevo);
    return escribirEn(donde->ruta, formatoPorExtension(donde->ruta));
}

// Never over a file that holds more than a list: the teacher is told what would be
// lost and asked for another name, starting in the teacher's own folder.
bool VentanaEditor::escribirEn(const QString &ruta, FormatoDeArchivo formato)
{
    const QString nombre = QFileInfo(ruta).fileName();
    if (const std::optional<QString> perdido = loQueSePerderia(ruta)) {
        mensaje(noSeReemplaza(nombre, *perdido));
        return guardarComoEn(Editores::carpetaPropia(), tituloVisible(), formato, true);
    }
    const ListaDePares lista = modelo_.lista().paraJugar(tituloVisible());
    if (const std::optional<QString> error = tavirindo::guardar(ruta, formato, lista)) {
        mensaje(*error);
        return false;
    }
    ruta_ = ruta;
    formato_ = formato;
    huella_ = huellaDe(ruta);
    ui_->lblRecuperada->setVisible(false);
    pila_.setClean();
    reloj_.stop();
    if (copia_)
        copia_->quitar();
    actualizarTitulo();
    return true;
}

// The list as the editor holds it, boards and all, as "Probar" would play it. The
// chooser starts in the list's own folder, then where it was left.
void VentanaEditor::exportarComo(bool moodle)
{
    terminarEdicion();
    if (!sePuede(QStringLiteral("exportar")))
        return;
    const ListaDePares lista = modelo_.lista().paraJugar(tituloVisible());
    if (carpetaDeExportacion_.isEmpty())
        carpetaDeExportacion_ = ruta_.isEmpty() ? Editores::carpetaPropia() : QFileInfo(ruta_).absolutePath();
    Dialogos &dialogos = editores_.dialogos();
    Mensajero &mensajero = editores_.mensajero();
    if (moodle)
        tavirindo::exportarParaMoodle(dialogos, mensajero, window(), listaParaExportar(lista), carpetaDeExportacion_);
    else
        tavirindo::exportarPaginaWeb(dialogos, mensajero, window(), listaParaExportar(lista), carpetaDeExportacion_);
}

void VentanaEditor::exportarPaginaWeb() { exportarComo(false); }
void VentanaEditor::exportarParaMoodle() { exportarComo(true); }

void VentanaEditor::mensaje(const QString &texto) { editores_.mensajero().mostrar(window(), texto); }

void VentanaEditor::recuperada(std::unique_ptr<Recuperacion> copia)
{
    copia_ = std::move(copia);
    ui_->lblRecuperada->setVisible(true);
    pila_.resetClean();
    actualizarTitulo();
}

void VentanaEditor::cambio()
{
    if (!reloj_.isActive())
        reloj_.start();
}

void VentanaEditor::escribirCopia()
{
    reloj_.stop();
    if (!tieneCambios() && !celdaAbiertaCambiada()) {
        if (copia_)
            copia_->quitar();
        return;
    }
    std::optional<QString> error;
    if (!copia_) {
        QString porQue;
        copia_ = Recuperacion::nueva(Editores::carpetaDeRecuperacion(), &porQue);
        if (!copia_)
            error = porQue;
    }
    if (copia_)
        error = copia_->escribir(copiaActual());
    // Told once: a full disk would otherwise bring a message every few seconds.
    if (error && !copiaFallida_)
        mensaje(QStringLiteral("No se pudo guardar la copia de recuperación de «%1»: %2 Si el programa se cerrara "
                               "sin guardar la lista, se perderían sus cambios.")
                        .arg(tituloVisible(), *error));
    copiaFallida_ = error.has_value();
}

// The rows as they are, with the text of a cell being written in its place.
CopiaDeRecuperacion VentanaEditor::copiaActual() const
{
    CopiaDeRecuperacion copia {modelo_.lista().titulo(), modelo_.lista().filas(), ruta_};
    if (const std::optional<TablaDePares::CeldaAbierta> celda = ui_->tblPares->celdaAbierta()) {
        if (celda->indice.row() < copia.filas.size()) {
            Par &par = copia.filas[celda->indice.row()];
            (celda->indice.column() == 0 ? par.termino : par.definicion) = celda->texto;
        }
    }
    return copia;
}

bool VentanaEditor::celdaAbiertaCambiada() const
{
    const std::optional<TablaDePares::CeldaAbierta> celda = ui_->tblPares->celdaAbierta();
    return celda && celda->texto != celda->indice.data(Qt::EditRole).toString();
}

void VentanaEditor::terminar()
{
    terminando_ = true;
    if (tieneCambios() || celdaAbiertaCambiada()) {
        // Written even when the copy was just written: the cell may have changed since.
        reloj_.stop();
        if (!copia_)
            copia_ = Recuperacion::nueva(Editores::carpetaDeRecuperacion());
        if (copia_)
            copia_->escribir(copiaActual());
    } else if (copia_) {
        copia_->quitar();
    }
}

void VentanaEditor::agregarFilaAlFinal()
{
    const int fila = modelo_.rowCount();
    modelo_.reemplazarFilas(QStringLiteral("Agregar fila"), fila, 0, {Par {}});
}

void VentanaEditor::closeEvent(QCloseEvent *e)
{
    if (terminando_) {
        // Ended from outside: the copy stays, to be offered at the next start.
        reloj_.stop();
        VentanaHija::closeEvent(e);
        return;
    }
    terminarEdicion();
    if (tieneCambios() && !descartada_) {
        mostrarAlFrente();
        switch (preguntas::alCerrar(editores_.mensajero(), this, tituloVisible())) {
        case preguntas::AlCerrar::Guardar:
            if (!guardar()) {
                e->ignore();
                return;
            }
            break;
        case preguntas::AlCerrar::Descartar:
            // Final: closing again (the program's own end closes every window) asks nothing.
            descartada_ = true;
            break;
        case preguntas::AlCerrar::Cancelar:
            e->ignore();
            return;
        }
    }
    reloj_.stop();
    if (copia_)
        copia_->quitar();
    VentanaHija::closeEvent(e);
}

} // namespace tavirindo
