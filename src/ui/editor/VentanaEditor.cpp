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

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

namespace tavirindo {

namespace {

// The checks show this many lines; a list with more problems says how many are left.
constexpr int kProblemasMostrados = 50;

} // namespace

VentanaEditor::VentanaEditor(Editores &editores, const ListaEditable &lista, const QString &ruta)
    : VentanaHija(QStringLiteral("frmEditor")),
      editores_(editores),
      modelo_(pila_),
      ruta_(ruta)
{
    if (!ruta_.isEmpty()) {
        formato_ = formatoPorExtension(ruta_);
        huella_ = huellaDe(ruta_);
    }
    setWindowIcon(iconoDeRecurso(QStringLiteral(":/tavirindo")));
    construir();
    modelo_.cargar(lista);
    titulo_->setText(lista.titulo());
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

void VentanaEditor::construir()
{
    auto *cliente = new QWidget;
    auto *capa = new QVBoxLayout(cliente);

    aviso_ = new QLabel(QStringLiteral("Lista recuperada: el programa se cerró sin guardarla. Guárdela, o "
                                       "ciérrela y elija «Descartar»."));
    aviso_->setObjectName(QStringLiteral("lblRecuperada"));
    aviso_->setWordWrap(true);
    aviso_->setVisible(false);
    capa->addWidget(aviso_);

    auto *filaTitulo = new QHBoxLayout;
    auto *etiquetaTitulo = new QLabel(QStringLiteral("&Título:"));
    titulo_ = new QLineEdit;
    titulo_->setObjectName(QStringLiteral("txtTitulo"));
    titulo_->setAccessibleName(QStringLiteral("Título"));
    titulo_->setPlaceholderText(kTituloNuevo);
    titulo_->installEventFilter(this);
    etiquetaTitulo->setBuddy(titulo_);
    filaTitulo->addWidget(etiquetaTitulo);
    filaTitulo->addWidget(titulo_);
    capa->addLayout(filaTitulo);
    connect(titulo_, &QLineEdit::textEdited, &modelo_, &ModeloDePares::cambiarTitulo);
    connect(&modelo_, &ModeloDePares::tituloCambiado, this, [this](const QString &t) {
        if (titulo_->text() != t)
            titulo_->setText(t);
        actualizarTitulo();
    });

    auto *centro = new QHBoxLayout;
    auto *izquierda = new QVBoxLayout;
    auto *etiquetaPares = new QLabel(QStringLiteral("Pa&res:"));
    tabla_ = new TablaDePares;
    tabla_->setObjectName(QStringLiteral("tblPares"));
    tabla_->setAccessibleName(QStringLiteral("Pares"));
    tabla_->setAccessibleDescription(
            QStringLiteral("Una fila por par: el término y su definición. F2 o escribir edita la celda, Intro la "
                           "termina; Tab pasa a la celda siguiente, y en la última agrega una fila; Ctrl+Tab sale "
                           "de la tabla; Ctrl+Intro agrega una fila, Supr quita las elegidas."));
    tabla_->setModel(&modelo_);
    // Tab goes from cell to cell as in a spreadsheet; Ctrl+Tab leaves the table.
    connect(tabla_, &TablaDePares::faltaFila, this, &VentanaEditor::agregarFilaAlFinal);
    connect(tabla_, &TablaDePares::salida, this, [this](bool adelante) { focusNextPrevChild(adelante); });
    connect(tabla_, &TablaDePares::celdaEscrita, this, &VentanaEditor::cambio);
    tabla_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabla_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    tabla_->setWordWrap(false);
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows of one height: a long list opens without measuring every text.
    tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    etiquetaPares->setBuddy(tabla_);
    izquierda->addWidget(etiquetaPares);
    izquierda->addWidget(tabla_, 1);
    estado_ = new QLabel;
    estado_->setObjectName(QStringLiteral("lblEstado"));
    // Read out as its own words ("23 pares: 3 tableros de 8, 8 y 7").
    estado_->setAccessibleDescription(QStringLiteral("Cuántos pares tiene la lista y cómo se reparte en tableros"));
    izquierda->addWidget(estado_);
    centro->addLayout(izquierda, 3);

    auto *derecha = new QVBoxLayout;
    auto *etiquetaComprobaciones = new QLabel(QStringLiteral("Co&mprobaciones:"));
    comprobaciones_ = new QListWidget;
    comprobaciones_->setObjectName(QStringLiteral("lstComprobaciones"));
    comprobaciones_->setAccessibleName(QStringLiteral("Comprobaciones"));
    comprobaciones_->setAccessibleDescription(
            QStringLiteral("Lo que le falta o le sobra a la lista para jugarse. Intro lleva a la fila."));
    comprobaciones_->setWordWrap(true);
    etiquetaComprobaciones->setBuddy(comprobaciones_);
    derecha->addWidget(etiquetaComprobaciones);
    derecha->addWidget(comprobaciones_, 1);
    centro->addLayout(derecha, 2);
    capa->addLayout(centro, 1);
    connect(comprobaciones_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QVariant fila = item->data(Qt::UserRole);
        if (!fila.isValid())
            return;
        tabla_->setCurrentIndex(modelo_.index(fila.toInt(), 0));
        tabla_->setFocus(Qt::OtherFocusReason);
    });

    auto *botones = new QHBoxLayout;
    QPushButton *agregar = boton("cmdAgregar_fila", QStringLiteral("&Agregar fila"), QStringLiteral("Agregar fila"));
    agregar->setToolTip(QStringLiteral("Agrega una fila debajo de la actual (Ctrl+Intro)"));
    QPushButton *quitar = boton("cmdQuitar_fila", QStringLiteral("&Quitar fila"), QStringLiteral("Quitar fila"));
    quitar->setToolTip(QStringLiteral("Quita las filas elegidas (Supr)"));
    QPushButton *arriba = boton("cmdSubir", QStringLiteral("&Subir"), QStringLiteral("Subir"));
    arriba->setToolTip(QStringLiteral("Sube las filas elegidas (Alt+Flecha arriba)"));
    QPushButton *abajo = boton("cmdBajar", QStringLiteral("&Bajar"), QStringLiteral("Bajar"));
    abajo->setToolTip(QStringLiteral("Baja las filas elegidas (Alt+Flecha abajo)"));
    QPushButton *abrirBoton = boton("cmdAbrir", QStringLiteral("Abr&ir..."), QStringLiteral("Abrir..."));
    abrirBoton->setToolTip(QStringLiteral("Abre otra lista para editarla, sin jugarla"));
    QPushButton *probarBoton = boton("cmdProbar", QStringLiteral("&Probar"), QStringLiteral("Probar"));
    probarBoton->setToolTip(QStringLiteral("Juega la lista ahora, sin guardarla"));
    QPushButton *guardarBoton = boton("cmdGuardar", QStringLiteral("&Guardar"), QStringLiteral("Guardar"));
    guardarBoton->setToolTip(QStringLiteral("Guarda la lista (Ctrl+S)"));
    QPushButton *comoBoton
            = boton("cmdGuardar_como", QStringLiteral("Guardar c&omo..."), QStringLiteral("Guardar como..."));
    connect(agregar, &QPushButton::clicked, this, &VentanaEditor::agregarFila);
    connect(quitar, &QPushButton::clicked, this, &VentanaEditor::quitarFilas);
    connect(arriba, &QPushButton::clicked, this, &VentanaEditor::subir);
    connect(abajo, &QPushButton::clicked, this, &VentanaEditor::bajar);
    connect(abrirBoton, &QPushButton::clicked, this, &VentanaEditor::abrir);
    connect(probarBoton, &QPushButton::clicked, this, &VentanaEditor::probar);
    connect(guardarBoton, &QPushButton::clicked, this, &VentanaEditor::guardar);
    connect(comoBoton, &QPushButton::clicked, this, &VentanaEditor::guardarComo);
    for (QPushButton *b : {agregar, quitar, arriba, abajo})
        botones->addWidget(b);
    botones->addStretch(1);
    // The list as a web page or for Moodle: one button, its two ways in a menu.
    QPushButton *exportarBoton = boton("cmdExportar", QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    exportarBoton->setToolTip(QStringLiteral("Exporta la lista como página web o para Moodle"));
    auto *exportar = new QMenu(exportarBoton);
    exportar->setObjectName(QStringLiteral("mnuExportar"));
    QAction *web = exportar->addAction(QStringLiteral("Página &web..."), this, &VentanaEditor::exportarPaginaWeb);
    web->setObjectName(QStringLiteral("accExportar_pagina_web"));
    QAction *moodle = exportar->addAction(QStringLiteral("Para &Moodle..."), this, &VentanaEditor::exportarParaMoodle);
    moodle->setObjectName(QStringLiteral("accExportar_para_Moodle"));
    exportarBoton->setMenu(exportar);
    for (QPushButton *b : {abrirBoton, probarBoton, guardarBoton, comoBoton, exportarBoton})
        botones->addWidget(b);
    capa->addLayout(botones);
    setWidget(cliente);

    // Field, table, commands, then the checks.
    QWidget::setTabOrder(titulo_, tabla_);
    QWidget *anterior = tabla_;
    for (QPushButton *b : {agregar, quitar, arriba, abajo, abrirBoton, probarBoton, guardarBoton, comoBoton,
                           exportarBoton}) {
        QWidget::setTabOrder(anterior, b);
        anterior = b;
    }
    QWidget::setTabOrder(anterior, comprobaciones_);

    connect(atajo(QKeySequence(Qt::CTRL | Qt::Key_Return), cliente, Qt::WidgetWithChildrenShortcut),
            &QAction::triggered, this, &VentanaEditor::agregarFila);
    connect(atajo(QKeySequence(Qt::CTRL | Qt::Key_Enter), cliente, Qt::WidgetWithChildrenShortcut), &QAction::triggered,
            this, &VentanaEditor::agregarFila);
    connect(atajo(QKeySequence(Qt::ALT | Qt::Key_Up), cliente, Qt::WidgetWithChildrenShortcut), &QAction::triggered,
            this, &VentanaEditor::subir);
    connect(atajo(QKeySequence(Qt::ALT | Qt::Key_Down), cliente, Qt::WidgetWithChildrenShortcut), &QAction::triggered,
            this, &VentanaEditor::bajar);
    connect(atajo(QKeySequence::Save, cliente, Qt::WidgetWithChildrenShortcut), &QAction::triggered, this,
            &VentanaEditor::guardar);
    connect(atajo(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), cliente, Qt::WidgetWithChildrenShortcut),
            &QAction::triggered, this, &VentanaEditor::guardarComo);
    // Over the table only: in the title field or a cell being edited, these keys edit text.
    connect(atajo(QKeySequence::Delete, tabla_, Qt::WidgetShortcut), &QAction::triggered, this,
            &VentanaEditor::quitarFilas);
    connect(atajo(QKeySequence::Paste, tabla_, Qt::WidgetShortcut), &QAction::triggered, this, &VentanaEditor::pegar);
    connect(atajo(QKeySequence::Copy, tabla_, Qt::WidgetShortcut), &QAction::triggered, this, &VentanaEditor::copiar);

    QAction *deshacer = pila_.createUndoAction(this, QStringLiteral("Deshacer"));
    deshacer->setShortcuts({QKeySequence::Undo});
    QAction *rehacer = pila_.createRedoAction(this, QStringLiteral("Rehacer"));
    rehacer->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *a : {deshacer, rehacer}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        cliente->addAction(a);
    }

    connect(&modelo_, &ModeloDePares::comprobado, this, &VentanaEditor::mostrarComprobacion);
    connect(&modelo_, &ModeloDePares::filasTocadas, this, &VentanaEditor::elegirFilas);
}

QPushButton *VentanaEditor::boton(const char *nombre, const QString &texto, const QString &accesible)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAccessibleName(accesible);
    b->setAutoDefault(false);
    return b;
}

QAction *VentanaEditor::atajo(const QKeySequence &teclas, QWidget *donde, Qt::ShortcutContext contexto)
{
    auto *a = new QAction(donde);
    a->setShortcut(teclas);
    a->setShortcutContext(contexto);
    donde->addAction(a);
    return a;
}

// The title field's own undo would undo behind the stack's back: Ctrl+Z goes to the stack.
bool VentanaEditor::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == titulo_ && evento->type() == QEvent::ShortcutOverride) {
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
    estado_->setText(c.estado);
    // Rebuilt only when its words change: typing inside a good row changes nothing here,
    // and a screen reader is not told the same list again.
    if (c.problemas == mostrados_ && comprobaciones_->count() > 0)
        return;
    mostrados_ = c.problemas;
    comprobaciones_->clear();
    int mostrados = 0;
    int deFilas = 0;
    for (int fila = 0; fila < c.problemaDeFila.size(); ++fila) {
        if (c.problemaDeFila.at(fila).isEmpty())
            continue;
        ++deFilas;
        if (mostrados < kProblemasMostrados) {
            auto *item = new QListWidgetItem(c.problemaDeFila.at(fila), comprobaciones_);
            item->setData(Qt::UserRole, fila);
            ++mostrados;
        }
    }
    if (deFilas > mostrados)
        comprobaciones_->addItem(QStringLiteral("… y %1 filas más con problemas.").arg(deFilas - mostrados));
    for (const QString &p : c.problemas.mid(deFilas))
        comprobaciones_->addItem(p);
    if (c.problemas.isEmpty())
        comprobaciones_->addItem(QStringLiteral("Todo en orden: la lista se puede probar y guardar."));
}

void VentanaEditor::elegirFilas(int desde, int cuantas)
{
    const int filas = modelo_.rowCount();
    if (filas == 0)
        return;
    const int columna = std::max(0, tabla_->currentIndex().column());
    const int primera = std::clamp(desde, 0, filas - 1);
    QItemSelectionModel *seleccion = tabla_->selectionModel();
    if (cuantas > 0) {
        seleccion->setCurrentIndex(modelo_.index(primera, columna), QItemSelectionModel::NoUpdate);
        seleccion->select(
                QItemSelection(modelo_.index(primera, 0), modelo_.index(std::min(desde + cuantas, filas) - 1, 1)),
                QItemSelectionModel::ClearAndSelect);
    } else {
        // Rows gone: the cell that took their place.
        seleccion->setCurrentIndex(modelo_.index(primera, columna), QItemSelectionModel::ClearAndSelect);
    }
    tabla_->scrollTo(tabla_->currentIndex());
}

// A cell being edited keeps its text until the editor closes: a command takes it first.
void VentanaEditor::terminarEdicion()
{
    // An open cell editor is a child of the table's viewport, with the keyboard.
    const QWidget *foco = QApplication::focusWidget();
    if (!foco || !tabla_->viewport()->isAncestorOf(foco))
        return;
    // Moving the current cell commits the open editor, as the view does itself.
    const QModelIndex actual = tabla_->currentIndex();
    tabla_->setFocus(Qt::OtherFocusReason);
    tabla_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    tabla_->selectionModel()->setCurrentIndex(actual, QItemSelectionModel::NoUpdate);
}

QList<int> VentanaEditor::filasElegidas() const
{
    std::set<int> filas;
    for (const QModelIndex &i : tabla_->selectionModel()->selectedIndexes())
        filas.insert(i.row());
    if (filas.empty() && tabla_->currentIndex().isValid())
        filas.insert(tabla_->currentIndex().row());
    return QList<int>(filas.begin(), filas.end());
}

void VentanaEditor::agregarFila()
{
    terminarEdicion();
    const QModelIndex actual = tabla_->currentIndex();
    const int fila = actual.isValid() ? actual.row() + 1 : modelo_.rowCount();
    modelo_.reemplazarFilas(QStringLiteral("Agregar fila"), fila, 0, {Par {}});
    tabla_->setCurrentIndex(modelo_.index(fila, 0));
    tabla_->setFocus(Qt::ShortcutFocusReason);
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
    const QModelIndex actual = tabla_->currentIndex();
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
    QModelIndexList indices = tabla_->selectionModel()->selectedIndexes();
    if (indices.isEmpty() && tabla_->currentIndex().isValid())
        indices << tabla_->currentIndex();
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
    ListaDePares lista = modelo_.lista().paraJugar();
    lista.titulo = tituloVisible();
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
    ListaDePares lista = modelo_.lista().paraJugar();
    lista.titulo = tituloVisible();
    if (const std::optional<QString> error = tavirindo::guardar(ruta, formato, lista)) {
        mensaje(*error);
        return false;
    }
    ruta_ = ruta;
    formato_ = formato;
    huella_ = huellaDe(ruta);
    recuperada_ = false;
    aviso_->setVisible(false);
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
    ListaDePares lista = modelo_.lista().paraJugar();
    lista.titulo = tituloVisible();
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
    recuperada_ = true;
    aviso_->setVisible(true);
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
    if (const std::optional<TablaDePares::CeldaAbierta> celda = tabla_->celdaAbierta()) {
        if (celda->indice.row() < copia.filas.size()) {
            Par &par = copia.filas[celda->indice.row()];
            (celda->indice.column() == 0 ? par.termino : par.definicion) = celda->texto;
        }
    }
    return copia;
}

bool VentanaEditor::celdaAbiertaCambiada() const
{
    const std::optional<TablaDePares::CeldaAbierta> celda = tabla_->celdaAbierta();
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
