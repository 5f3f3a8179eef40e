// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/VentanaClase.h"

#include "core/files/Guardar.h"
#include "core/results/Formato.h"
#include "ui/base/Dialogos.h"
#include "ui/base/DondeGuardar.h"
#include "ui/base/Mensajero.h"
#include "ui/results/ImprimirClase.h"
#include "ui_VentanaClase.h"

#include <QBarCategoryAxis>
#include <QCollator>
#include <QGuiApplication>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent>

#include <cmath>

namespace tavirindo {

namespace {

// Shows a folder's class results in a dialog. leer runs the shared LecturaDeClase on a
// QtConcurrent thread, and alLeer takes the finished VistaDeClase. When the class version changed,
// alLeer refills the quiz list, then presentar rebuilds the table, the tree of missed terms and
// both charts from resumen_. A change of days or quiz only recomputes resumen_ with resumir over
// data already read, never touching the folder. A read asked for while one runs waits in
// pendiente_, and only the latest is kept. CSV, PDF and printing all take resumen_.filas.
constexpr int kTerminosEnGrafico = 10;
constexpr int kRotulo = 40; // a chart's label, in characters
const QColor kGris(0x80, 0x80, 0x80); // a pupil of the class list with no answers

// A chart draws its labels as rich text: a text of the folder goes in escaped, and short.
QString rotulo(const QString &t) { return resultados::textoVisible(t, kRotulo).toHtmlEscaped(); }

// One decimal with a comma, so 33.333 gives "33,3 %", the same figure the charts round to.
QString porcentaje(double p) { return QLocale(QLocale::Spanish).toString(p, 'f', 1) + u" %"; }

// The charts write their numbers as the table does, with a decimal comma, whatever the
// machine's language.
void enEspanol(QChart *grafico)
{
    grafico->setLocale(QLocale(QLocale::Spanish));
    // Without this the axis labels would follow the machine's locale instead of the chart's
    // Spanish one.
    grafico->setLocalizeNumbers(true);
}

// The shown text and the figure differ, as in "3/10" sorting on 3; OrdenColado compares UserRole,
// so such a column sorts by value, not by its text.
QStandardItem *numero(double valor, const QString &texto)
{
    auto *item = new QStandardItem(texto);
    item->setData(valor, Qt::UserRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

// No UserRole value, so OrdenColado orders these cells with the Spanish collator.
QStandardItem *texto(const QString &t)
{
    auto *item = new QStandardItem(t);
    item->setEditable(false);
    return item;
}

// The table's order when a column is chosen: figures by their value, texts as a Spanish
// reader orders them («Álvaro» before «Zoe»).
class OrdenColado : public QSortFilterProxyModel
{
public:
    explicit OrdenColado(QObject *padre) : QSortFilterProxyModel(padre)
    {
        // Runs of digits compare as numbers, so "Alumno 2" comes before "Alumno 10".
        colador_.setNumericMode(true);
        colador_.setCaseSensitivity(Qt::CaseInsensitive);
    }

protected:
    // Two numeric cells compare by value; otherwise the texts go through the collator. Any tie,
    // either way, keeps the source row order.
    bool lessThan(const QModelIndex &a, const QModelIndex &b) const override
    {
        const QVariant va = a.data(Qt::UserRole), vb = b.data(Qt::UserRole);
        if (va.isValid() && vb.isValid()) {
            if (va.toDouble() != vb.toDouble())
                return va.toDouble() < vb.toDouble();
        } else if (const int c = colador_.compare(a.data().toString(), b.data().toString())) {
            return c < 0;
        }
        // Source rows are resumen_.filas in order, so equal cells keep the summary's order
        // whichever column is chosen.
        return a.row() < b.row(); // the summary's own order among equals
    }

private:
    QCollator colador_ {QLocale(QLocale::Spanish)};
};

// A date typed as it is written, "10/03/2026": a box moves on by itself once a day or a
// month is complete, so the slash typed next is the one already passed, not a move to
// the year.
class FechaEscrita : public QObject
{
public:
    using QObject::QObject;

protected:
    // Only key presses on a QDateEdit are handled. A digit is passed on by hand so the section can
    // be compared before and after it. If the box moved on, as after typing "10" in the day, the
    // next separator is swallowed instead of jumping on.
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        auto *fecha = qobject_cast<QDateEdit *>(objeto);
        if (!fecha || e->type() != QEvent::KeyPress)
            return false;
        const QString t = static_cast<QKeyEvent *>(e)->text();
        const bool separador = t == u"/" || t == u"-" || t == u".";
        if (separador && avanzo_) {
            avanzo_ = false;
            // Swallowed just once: a second slash in a row reaches the box as usual.
            return true;
        }
        if (t.size() == 1 && t[0].isDigit()) {
            const auto antes = fecha->currentSection();
            // Handled here and then consumed, so the box never gets this key twice.
            fecha->event(e);
            avanzo_ = fecha->currentSection() != antes;
            return true;
        }
        // Any other key clears the mark and goes to the box untouched.
        avanzo_ = false;
        return false;
    }

private:
    bool avanzo_ = false;
};

} // namespace

// The model and the sorting proxy are children of the dialog. Export dialogs first open in the
// user's documents folder.
VentanaClase::VentanaClase(std::shared_ptr<LecturaDeClase> lectura, Mensajero &mensajero, Dialogos &dialogos,
                           QWidget *padre)
    : QDialog(padre),
      lector_(std::move(lectura)),
      mensajero_(mensajero),
      dialogos_(dialogos),
      carpetaElegida_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
      ui_(std::make_unique<Ui::VentanaClase>()),
      modelo_(new QStandardItemModel(this)),
      orden_(new OrdenColado(this))
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    prepararFiltros();
    prepararTabla();
    ui_->trvFallos->setColumnWidth(0, 300);
    ui_->trvFallos->setColumnWidth(1, 300);
    ui_->grfAlumnos->setRenderHint(QPainter::Antialiasing);
    ui_->grfTerminos->setRenderHint(QPainter::Antialiasing);
    ui_->botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Cerrar"));
    connect(ui_->cmdExportar, &QPushButton::clicked, this, &VentanaClase::exportar);
    connect(ui_->cmdPdf, &QPushButton::clicked, this, &VentanaClase::exportarPdf);
    connect(ui_->cmdImprimir, &QPushButton::clicked, this, &VentanaClase::imprimir);
    // Within the screen, buttons included, down to 1024×600.
    const QRect pantalla = (padre ? padre->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // 960×640 at most, shrunk to the free screen less a margin: a 1024×560 free area gives
    // 960×500.
    resize(std::min(960, pantalla.width() - 40), std::min(640, pantalla.height() - 60));

    // lectura_ watches the background read; its end, and only that, runs alLeer on the window's
    // thread.
    connect(&lectura_, &QFutureWatcher<VistaDeClase>::finished, this, &VentanaClase::alLeer);
}

// The days and the quiz: each change shows the table anew.
void VentanaClase::prepararFiltros()
{
    const QDate hoy = QDate::currentDate();
    for (QDateEdit *d : {ui_->dtpDesde, ui_->dtpHasta}) {
        // Both ends start on today, so the window first shows today's answers.
        d->setDate(hoy);
        // The filter is the date box's child, so it goes with the box.
        d->installEventFilter(new FechaEscrita(d));
        connect(d, &QDateEdit::dateChanged, this, &VentanaClase::mostrar);
    }
    connect(ui_->cboCuestionario, &QComboBox::currentIndexChanged, this, &VentanaClase::mostrar);
    // Each button maps to the elegirDias code it passes.
    const std::pair<QPushButton *, int> atajos[] = {
            {ui_->cmdHoy, kHoy}, {ui_->cmdEstaSemana, kEstaSemana}, {ui_->cmdEsteMes, kEsteMes}, {ui_->cmdTodo, kTodo}};
    for (const auto &[boton, cual] : atajos)
        connect(boton, &QPushButton::clicked, this, [this, cual = cual] { elegirDias(cual); });
    // Rereads the folder last asked for; while a read runs it is queued like any other.
    connect(ui_->cmdActualizar, &QPushButton::clicked, this, [this] { leer(carpeta_); });
}

// A row chosen with a double click or Enter: that pupil's answers, unless the pupil has none.
void VentanaClase::prepararTabla()
{
    // The view sorts the proxy, never modelo_, so an index from the view must be mapped back
    // before reading model rows.
    orden_->setSourceModel(modelo_);
    ui_->tblClase->setModel(orden_);
    ui_->tblClase->setSortingEnabled(true);
    connect(ui_->tblClase, &QTableView::activated, this, [this](const QModelIndex &i) {
        const QModelIndex fuente = orden_->mapToSource(i);
        // UserRole + 1 on column 1 marks a pupil with no answers (set in llenarTabla); such a row
        // opens nothing.
        if (!modelo_->item(fuente.row(), 1)->data(Qt::UserRole + 1).toBool())
            mostrarRespuestas(modelo_->item(fuente.row(), 0)->text());
    });
}

// A read still running is waited for, so the watcher is not destroyed while its future runs.
VentanaClase::~VentanaClase() { lectura_.waitForFinished(); }

QTableView *VentanaClase::tabla() const { return ui_->tblClase; }
QTreeWidget *VentanaClase::fallos() const { return ui_->trvFallos; }
QChartView *VentanaClase::graficoAlumnos() const { return ui_->grfAlumnos; }
QChartView *VentanaClase::graficoTerminos() const { return ui_->grfTerminos; }
QLabel *VentanaClase::omitidos() const { return ui_->lblOmitidos; }
QComboBox *VentanaClase::cuestionario() const { return ui_->cboCuestionario; }
QDateEdit *VentanaClase::desde() const { return ui_->dtpDesde; }
QDateEdit *VentanaClase::hasta() const { return ui_->dtpHasta; }
QTabWidget *VentanaClase::pestanas() const { return ui_->pestanas; }

bool VentanaClase::leyendo() const { return lectura_.isRunning(); }

void VentanaClase::leer(const QString &carpeta)
{
    // Only the latest folder asked for during a read is kept; alLeer starts it once the current
    // read ends.
    if (lectura_.isRunning()) {
        pendiente_ = carpeta;
        return;
    }
    carpeta_ = carpeta;
    ui_->lblCarpeta->setText(QStringLiteral("Carpeta: %1 (leyendo...)").arg(QDir::toNativeSeparators(carpeta)));
    std::shared_ptr<LecturaDeClase> lector = lector_;
    // The filter is taken now, on the window's thread, and copied into the task with the folder
    // and the shared reader.
    lectura_.setFuture(QtConcurrent::run([lector, carpeta, f = filtro()] {
        // Whatever the folder holds, the reading ends here, not in the program's end.
        try {
            return lector->leer(carpeta, f);
        } catch (...) {
            // A read that throws becomes an empty view with one unreadable file, so the window
            // shows that warning instead of failing.
            VistaDeClase v;
            v.clase.ilegibles = 1;
            v.resumen.ilegibles = 1;
            // Kept so alLeer can tell whether the summary made on the thread still fits the
            // current filter.
            v.filtro = f;
            return v;
        }
    }));
}

void VentanaClase::alLeer()
{
    VistaDeClase vista = lectura_.result();
    ui_->lblCarpeta->setText(QStringLiteral("Carpeta: %1").arg(QDir::toNativeSeparators(carpeta_)));
    // mostrado_ holds the version and filter on screen; with nothing shown yet the class always
    // counts as new.
    const bool otraClase = !mostrado_ || mostrado_->first != vista.clase.version;
    clase_ = std::move(vista.clase);
    lista_ = std::move(vista.lista);
    if (otraClase) {
        // The quiz list, keeping the one chosen where it still has answers.
        const quint32 elegido = ui_->cboCuestionario->currentData().toUInt();
        // Stops clear and addItem from running mostrar once per change.
        const QSignalBlocker quieto(ui_->cboCuestionario);
        ui_->cboCuestionario->clear();
        ui_->cboCuestionario->addItem(QStringLiteral("Todos"), 0u);
        for (const auto &[clave, titulo] : std::as_const(vista.cuestionarios))
            ui_->cboCuestionario->addItem(titulo, clave);
        ui_->cboCuestionario->setCurrentIndex(std::max(0, ui_->cboCuestionario->findData(elegido)));
    }
    // Nothing new in the folder and the same filter: the window stays as the teacher left
    // it, sorted and scrolled.
    if (otraClase || mostrado_->second != filtro()) {
        // The thread's summary is reused only if the days and quiz were not changed during the
        // read; otherwise it is made again here.
        if (vista.filtro == filtro())
            resumen_ = std::move(vista.resumen);
        else // changed while the folder was read
            resumen_ = resumir(clase_, filtro(), lista_);
        presentar();
    }
    // Emitted after every read, even when the window was left unchanged.
    Q_EMIT leida();
    // std::exchange empties pendiente_ first, so a queued read starts once.
    if (!pendiente_.isEmpty())
        leer(std::exchange(pendiente_, QString()));
}

// A quiz key of 0 means every quiz.
FiltroDeClase VentanaClase::filtro() const { return {ui_->dtpDesde->date(), ui_->dtpHasta->date(), ui_->cboCuestionario->currentData().toUInt()}; }

void VentanaClase::ponerDias(const QDate &desde, const QDate &hasta)
{
    {
        // Both dates change under one blocker, so the table is rebuilt once, not twice with a
        // half-updated range.
        const QSignalBlocker quieto(ui_->dtpDesde), quieto2(ui_->dtpHasta);
        ui_->dtpDesde->setDate(desde);
        ui_->dtpHasta->setDate(hasta);
    }
    mostrar();
}

void VentanaClase::elegirDias(int cual)
{
    const QDate hoy = QDate::currentDate();
    switch (cual) {
    case kHoy:
        ponerDias(hoy, hoy);
        break;
    case kEstaSemana: // from Monday
        // dayOfWeek runs from 1 for Monday to 7: on a Thursday (4) this goes back three days.
        ponerDias(hoy.addDays(1 - hoy.dayOfWeek()), hoy);
        break;
    case kEsteMes:
        ponerDias(QDate(hoy.year(), hoy.month(), 1), hoy);
        break;
    default: {
        // From the first answer to the last (or today).
        QDate primero = hoy, ultimo = hoy;
        for (const RespuestaLeida &r : std::as_const(clase_.respuestas)) {
            const QDate d = diaDe(r);
            primero = std::min(primero, d);
            ultimo = std::max(ultimo, d);
        }
        ponerDias(primero, ultimo);
    }
    }
}

// Builds the caption that PDF export and printing put with the table.
QString VentanaClase::textoDelFiltro() const
{
    const FiltroDeClase f = filtro();
    const QString formato = QStringLiteral("dd/MM/yyyy");
    QString dias;
    if (f.desde.isNull() && f.hasta.isNull())
        dias = QStringLiteral("Todos los días");
    else if (f.desde == f.hasta)
        dias = u"El " + f.desde.toString(formato);
    else if (f.hasta.isNull())
        dias = u"Desde el " + f.desde.toString(formato);
    else if (f.desde.isNull())
        dias = u"Hasta el " + f.hasta.toString(formato);
    else
        dias = u"Del " + f.desde.toString(formato) + u" al " + f.hasta.toString(formato);
    // The quiz's own name from the list when one is chosen.
    return dias + u" · " + (f.cuestionario ? ui_->cboCuestionario->currentText() : QStringLiteral("Todos los cuestionarios"));
}

void VentanaClase::mostrar()
{
    // Recomputed from data already read; the folder is not opened again.
    resumen_ = resumir(clase_, filtro(), lista_);
    presentar();
}

void VentanaClase::presentar()
{
    // Recorded first, so a later read with the same version and filter leaves the window alone.
    mostrado_ = {clase_.version, filtro()};
    llenarTabla();
    llenarFallos();
    llenarGraficos();
    QStringList avisos;
    // One unreadable file gets the singular text; more get the plural with their count.
    if (resumen_.ilegibles == 1)
        avisos << QStringLiteral("1 archivo de la carpeta no se pudo leer y no se cuenta.");
    else if (resumen_.ilegibles > 1)
        avisos << QStringLiteral("%1 archivos de la carpeta no se pudieron leer y no se cuentan.").arg(resumen_.ilegibles);
    if (!resumen_.omitidos.isEmpty()) {
        // Named, a few of them: a results file is a few kilobytes.
        QStringList nombres;
        // At most five names, the rest counted: eight skipped files show five and "y 3 más".
        for (const QString &n : resumen_.omitidos.first(std::min<qsizetype>(5, resumen_.omitidos.size())))
            nombres << u'«' + resultados::textoVisible(n, 60) + u'»';
        if (resumen_.omitidos.size() > 5)
            nombres << QStringLiteral("y %1 más").arg(resumen_.omitidos.size() - 5);
        avisos << QStringLiteral("No se leyeron por su tamaño (una sesión ocupa pocos kilobytes): %1.")
                          .arg(nombres.join(QStringLiteral(", ")));
    }
    ui_->lblOmitidos->setText(avisos.join(u'\n'));
    ui_->lblOmitidos->setVisible(!avisos.isEmpty());
    // Export, PDF and print are off while the filter leaves no rows.
    const bool hay = !resumen_.filas.isEmpty();
    ui_->cmdExportar->setEnabled(hay);
    ui_->cmdPdf->setEnabled(hay);
    ui_->cmdImprimir->setEnabled(hay);
}

void VentanaClase::llenarTabla()
{
    // clear drops the headers too, so they are set again each time.
    modelo_->clear();
    modelo_->setHorizontalHeaderLabels({QStringLiteral("Alumno"), QStringLiteral("Cuestionario"),
                                        QStringLiteral("Pares"), QStringLiteral("Completado"),
                                        QStringLiteral("Terminado"), QStringLiteral("Correctas"),
                                        QStringLiteral("Porcentaje")});
    for (const FilaDeClase &f : std::as_const(resumen_.filas)) {
        // Numeric cells sort on the first figure they show: Pares on pairs answered, Correctas on
        // right answers, and the two percentages on their value. Terminado is text.
        QList<QStandardItem *> fila {
                texto(f.alumno),
                texto(f.sinRespuestas ? QStringLiteral("(sin respuestas)") : f.cuestionario),
                numero(f.paresRespondidos, QStringLiteral("%1/%2").arg(f.paresRespondidos).arg(f.pares)),
                numero(f.completado(), porcentaje(f.completado())),
                texto(f.terminado() ? QStringLiteral("Sí") : QStringLiteral("No")),
                numero(f.correctas, QStringLiteral("%1/%2").arg(f.correctas).arg(f.respondidas)),
                numero(f.porcentaje(), porcentaje(f.porcentaje()))};
        // Read by the activation handler in prepararTabla.
        fila[1]->setData(f.sinRespuestas, Qt::UserRole + 1);
        if (f.sinRespuestas)
            for (QStandardItem *i : fila)
                i->setForeground(kGris);
        modelo_->appendRow(fila);
    }
    ui_->tblClase->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ui_->tblClase->resizeColumnToContents(0);
    ui_->tblClase->setColumnWidth(0, std::min(ui_->tblClase->columnWidth(0), 260));
    // Column -1 drops any sort the teacher chose and shows rows in the summary's order.
    ui_->tblClase->sortByColumn(-1, Qt::AscendingOrder); // the summary's order: most done first
}

void VentanaClase::llenarFallos()
{
    // One bold root per quiz; under it each missed pair with its times and pupils, and under that
    // each definition chosen instead with its count.
    ui_->trvFallos->clear();
    for (const FallosDeCuestionario &q : std::as_const(resumen_.fallos)) {
        auto *raiz = new QTreeWidgetItem(ui_->trvFallos, {q.cuestionario});
        raiz->setFirstColumnSpanned(true);
        QFont negrita = raiz->font(0);
        negrita.setBold(true);
        raiz->setFont(0, negrita);
        for (const ParFallado &p : q.pares) {
            auto *par = new QTreeWidgetItem(raiz, {resultados::textoVisible(p.termino, 200),
                                                   resultados::textoVisible(p.esperada, 200),
                                                   QString::number(p.veces), QString::number(p.alumnos)});
            par->setTextAlignment(2, Qt::AlignRight);
            par->setTextAlignment(3, Qt::AlignRight);
            for (const auto &[definicion, veces] : p.elegidas) {
                auto *e = new QTreeWidgetItem(
                        par, {u"→ " + resultados::textoVisible(definicion, 200), QString(), QString::number(veces)});
                e->setTextAlignment(2, Qt::AlignRight);
            }
        }
        raiz->setExpanded(true);
    }
}

namespace {

// Handed back so each caller sets its own bar labels and range.
struct Barras
{
    QHorizontalBarSeries *serie;
    QValueAxis *valores;
};

// One coloured bar set: a value per category, in the order the categories are given.
struct Conjunto
{
    QString nombre;
    QColor color;
    QList<double> valores; // one per category, top to bottom
};

// A chart of horizontal bars, the first category at the top, shown in vista in place of
// the chart it had. Categories must differ (the axis drops a repeated one with its bar);
// they are the folder's texts, escaped for the axis's rich text. The series and the
// value axis are left for the caller's own labels and range.
Barras mostrarBarras(QChartView *vista, const QString &titulo, const QStringList &categorias,
                     const QList<Conjunto> &conjuntos)
{
    auto *grafico = new QChart;
    enEspanol(grafico);
    grafico->setTitle(titulo);
    // A legend only when there is more than one set to tell apart.
    grafico->legend()->setVisible(conjuntos.size() > 1);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    auto *serie = new QHorizontalBarSeries;
    // A horizontal chart lists its categories from the bottom.
    for (const Conjunto &c : conjuntos) {
        auto *barras = new QBarSet(c.nombre);
        barras->setColor(c.color);
        // Both values and labels are reversed, so the first category ends up at the top.
        for (qsizetype i = c.valores.size() - 1; i >= 0; --i)
            *barras << c.valores[i];
        serie->append(barras);
    }
    grafico->addSeries(serie);
    QStringList rotulos;
    for (qsizetype i = categorias.size() - 1; i >= 0; --i)
        rotulos << categorias[i];
    auto *ejeCategorias = new QBarCategoryAxis;
    ejeCategorias->append(rotulos);
    grafico->addAxis(ejeCategorias, Qt::AlignLeft);
    serie->attachAxis(ejeCategorias);
    auto *valores = new QValueAxis;
    valores->setLabelFormat(QStringLiteral("%.0f"));
    grafico->addAxis(valores, Qt::AlignBottom);
    serie->attachAxis(valores);
    // QChartView::setChart gives up the old chart without deleting it, so it is deleted here.
    QChart *viejo = vista->chart();
    vista->setChart(grafico);
    delete viejo;
    return {serie, valores};
}

// Texts made into distinct axis labels: a repeated one gets « (2)», « (3)»…
QStringList distintos(const QStringList &textos)
{
    // Later repeats get a number that is not yet taken: ["Ana", "Ana (2)", "Ana", "Ana"] gives
    // ["Ana", "Ana (2)", "Ana (3)", "Ana (4)"].
    QStringList l;
    QSet<QString> usados;
    for (const QString &t : textos) {
        QString r = t;
        for (int n = 2; usados.contains(r); ++n)
            r = t + QStringLiteral(" (%1)").arg(n);
        usados.insert(r);
        l << r;
    }
    return l;
}

} // namespace

void VentanaClase::llenarGraficos()
{
    // Each pupil's share of the boards done and of right answers, in the table's order,
    // top to bottom; to a tenth, as the table shows them ("33,3 %").
    QStringList alumnos;
    Conjunto completado {QStringLiteral("Completado"), QColor(0x1f, 0x77, 0xb4), {}};
    Conjunto correctas {QStringLiteral("Correctas"), QColor(0x2e, 0x8b, 0x57), {}};
    for (const AlumnoDeClase &a : std::as_const(resumen_.alumnos)) {
        alumnos << rotulo(a.alumno);
        // Rounded to a tenth, as in the table: 33.333 gives 333.33, then 333, then 33.3.
        completado.valores << std::round(a.completado() * 10) / 10;
        correctas.valores << std::round(a.porcentaje() * 10) / 10;
    }
    const Barras porAlumno = mostrarBarras(ui_->grfAlumnos, QStringLiteral("Completado y respuestas correctas (%)"),
                                           distintos(alumnos), {completado, correctas});
    // Two thin bars a pupil have no room for their figures: the table has them.
    porAlumno.serie->setLabelsVisible(false);
    // Both sets are percentages, so the axis is 0 to 100 whatever the data.
    porAlumno.valores->setRange(0, 100);

    // The terms missed most often, in all the quizzes shown; a term missed in two quizzes
    // is two bars, each labelled with its quiz.
    struct Termino
    {
        QString termino;
        QString cuestionario;
        int veces;
    };
    QList<Termino> terminos;
    for (const FallosDeCuestionario &q : std::as_const(resumen_.fallos))
        for (const ParFallado &p : q.pares)
            terminos.append({p.termino, q.cuestionario, p.veces});
    // A stable sort keeps the tree's order among terms missed equally often; only the first
    // kTerminosEnGrafico stay.
    std::stable_sort(terminos.begin(), terminos.end(), [](const auto &a, const auto &b) { return a.veces > b.veces; });
    if (terminos.size() > kTerminosEnGrafico)
        terminos.resize(kTerminosEnGrafico);
    // Counts how often each term appears among the bars kept; only a term shown more than once
    // gets its quiz in the label.
    QHash<QString, int> veces;
    for (const Termino &t : std::as_const(terminos))
        ++veces[t.termino];
    QStringList categorias;
    Conjunto barras {QStringLiteral("Veces"), QColor(0xc0, 0x39, 0x2b), {}};
    for (const Termino &t : std::as_const(terminos)) {
        categorias << (veces.value(t.termino) > 1
                               ? rotulo(t.termino) + QStringLiteral(" — ") + rotulo(t.cuestionario)
                               : rotulo(t.termino));
        barras.valores << t.veces;
    }
    // At least 1, so with no missed terms the axis is not 0 to 0.
    const int maximo = terminos.isEmpty() ? 1 : std::max(1, terminos.first().veces);
    const Barras masFallados = mostrarBarras(ui_->grfTerminos, QStringLiteral("Términos más fallados"),
                                             distintos(categorias), {barras});
    masFallados.serie->setLabelsVisible(true);
    masFallados.valores->setRange(0, maximo);
    // One tick per unit up to five: a maximum of 3 gives ticks at 0, 1, 2 and 3, and anything from
    // 5 up gives six; applyNiceNumbers may then round both.
    masFallados.valores->setTickCount(std::min(maximo, 5) + 1);
    masFallados.valores->applyNiceNumbers();
}

// A non-modal dialog with the pupil's answers under the current filter; it deletes itself on close
// and is returned for the caller.
QDialog *VentanaClase::mostrarRespuestas(const QString &alumno)
{
    const std::vector<RespuestaLeida> lista = respuestasDe(clase_, alumno, filtro());
    const QHash<quint32, QString> nombres = [this] {
        QHash<quint32, QString> h;
        for (const auto &[clave, nombre] : cuestionariosDe(clase_))
            h.insert(clave, nombre);
        return h;
    }();
    auto *d = new QDialog(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setObjectName(QStringLiteral("frmRespuestasDelAlumno"));
    d->setWindowTitle(QStringLiteral("Respuestas de %1").arg(alumno));
    auto *t = new QTableWidget(int(lista.size()), 5, d);
    t->setObjectName(QStringLiteral("tblRespuestas"));
    t->setHorizontalHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Cuestionario"), QStringLiteral("Términos"),
                                  QStringLiteral("Definición elegida"), QStringLiteral("Resultado")});
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setWordWrap(false);
    for (int i = 0; i < int(lista.size()); ++i) {
        const RespuestaLeida &r = lista[size_t(i)];
        // Shown at the UTC offset stored with each answer, not in the machine's time zone.
        const QDateTime momento = QDateTime::fromMSecsSinceEpoch(r.msUtc, Qt::OffsetFromUTC, r.offset);
        QStringList terminos;
        // All the terms an answer marked, joined by " + ".
        for (const resultados::Marcado &m : marcadosDe(clase_, r).terminos)
            terminos << resultados::textoVisible(m.termino, 120);
        const QStringList celdas {momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                  resultados::textoVisible(nombres.value(r.cuestionario), 120),
                                  terminos.join(QStringLiteral(" + ")),
                                  resultados::textoVisible(clase_.texto(r.definicion), 120),
                                  resultados::textoDe(r.veredicto)};
        for (int c = 0; c < 5; ++c)
            t->setItem(i, c, new QTableWidgetItem(celdas[c]));
    }
    t->resizeColumnsToContents();
    // Quiz, terms and definition columns are capped at 320 pixels; date and result keep their
    // natural width.
    for (int c = 1; c < 4; ++c)
        t->setColumnWidth(c, std::min(t->columnWidth(c), 320));
    auto *capa = new QVBoxLayout(d);
    capa->addWidget(t);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Close);
    botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Cerrar"));
    connect(botones, &QDialogButtonBox::rejected, d, &QDialog::close);
    capa->addWidget(botones);
    // Sized against the screen this window is on, as the window sizes itself.
    const QRect pantalla = screen()->availableGeometry();
    d->resize(std::min(900, pantalla.width() - 40), std::min(480, pantalla.height() - 60));
    d->show();
    return d;
}

std::optional<QString> VentanaClase::exportarA(const QString &ruta) const
{
    // Writes resumen_.filas, the summary's order and filter, not the order the table was sorted
    // to; gives the error text, or nothing on success.
    return escribirASalvo(ruta, [this](QIODevice &f) {
        return escribirTabla(f, resumen_.filas) ? Escritura::Hecha : Escritura::Fallida;
    });
}

std::optional<QString> VentanaClase::exportarPdfA(const QString &ruta) const
{
    // The window's title and the filter's caption head the PDF.
    return exportarTablaPdf(ruta, windowTitle(), textoDelFiltro(), resumen_.filas);
}

void VentanaClase::avisar(const std::optional<QString> &fallo)
{
    // Nothing is shown on success.
    if (fallo)
        mensajero_.mostrar(this, *fallo);
}

namespace {
// What an export of the table is called at first.
const QString kNombreSugerido = QStringLiteral("resultados");
} // namespace

void VentanaClase::exportar()
{
    // Nothing is written when no place is chosen.
    if (const std::optional<Guardado> donde
        = elegirDondeGuardar(dialogos_, mensajero_, this,
                             {QStringLiteral("Exportar la tabla"), {tipos::csv}, kNombreSugerido}, carpetaElegida_))
        avisar(exportarA(donde->ruta));
}

void VentanaClase::exportarPdf()
{
    if (const std::optional<Guardado> donde = elegirDondeGuardar(
                dialogos_, mensajero_, this,
                {QStringLiteral("Guardar la tabla como PDF"), {tipos::pdf}, kNombreSugerido}, carpetaElegida_))
        avisar(exportarPdfA(donde->ruta));
}

// Printing takes the same title, caption and rows as the PDF.
void VentanaClase::imprimir() { avisar(imprimirTablaDeClase(this, windowTitle(), textoDelFiltro(), resumen_.filas)); }

} // namespace tavirindo
