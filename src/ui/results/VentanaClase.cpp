// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/VentanaClase.h"

#include "core/files/Guardar.h"
#include "core/results/Formato.h"
#include "ui/base/Dialogos.h"
#include "ui/base/Mensajero.h"
#include "ui/results/ImprimirClase.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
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

// The date boxes' first day stands for "no bound".
const QDate kSinLimite(2000, 1, 1);
constexpr int kBarras = 30; // pupils in a class; more share the chart's height
constexpr int kTerminosEnGrafico = 10;

QString porcentaje(double p) { return QLocale(QLocale::Spanish).toString(p, 'f', 1) + u" %"; }

// The charts write their numbers as the table does, with a decimal comma, whatever the
// machine's language.
void enEspanol(QChart *grafico)
{
    grafico->setLocale(QLocale(QLocale::Spanish));
    grafico->setLocalizeNumbers(true);
}

QStandardItem *numero(double valor, const QString &texto)
{
    auto *item = new QStandardItem(texto);
    item->setData(valor, Qt::UserRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

QStandardItem *texto(const QString &t)
{
    auto *item = new QStandardItem(t);
    item->setData(t.toLower(), Qt::UserRole);
    item->setEditable(false);
    return item;
}

} // namespace

VentanaClase::VentanaClase(std::shared_ptr<LecturaDeClase> lectura, Mensajero &mensajero, Dialogos &dialogos,
                           QWidget *padre)
    : QDialog(padre),
      lector_(std::move(lectura)),
      mensajero_(mensajero),
      dialogos_(dialogos),
      carpetaElegida_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
      rotulo_(new QLabel),
      desde_(new QDateEdit),
      hasta_(new QDateEdit),
      cuestionario_(new QComboBox),
      pestanas_(new QTabWidget),
      tabla_(new QTableView),
      modelo_(new QStandardItemModel(this)),
      omitidos_(new QLabel),
      fallos_(new QTreeWidget),
      graficoAlumnos_(new QChartView),
      graficoTerminos_(new QChartView),
      exportar_(new QPushButton(QStringLiteral("E&xportar..."))),
      pdf_(new QPushButton(QStringLiteral("P&DF..."))),
      imprimir_(new QPushButton(QStringLiteral("&Imprimir...")))
{
    setObjectName(QStringLiteral("frmResultadosDeLaClase"));
    setWindowTitle(QStringLiteral("Resultados de la clase"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    rotulo_->setTextFormat(Qt::PlainText);
    rotulo_->setObjectName(QStringLiteral("lblCarpeta"));
    omitidos_->setTextFormat(Qt::PlainText);
    omitidos_->setObjectName(QStringLiteral("lblOmitidos"));
    tabla_->setObjectName(QStringLiteral("tblClase"));
    fallos_->setObjectName(QStringLiteral("trvFallos"));
    graficoAlumnos_->setObjectName(QStringLiteral("grfAlumnos"));
    graficoTerminos_->setObjectName(QStringLiteral("grfTerminos"));
    exportar_->setObjectName(QStringLiteral("cmdExportar"));
    pdf_->setObjectName(QStringLiteral("cmdPdf"));
    imprimir_->setObjectName(QStringLiteral("cmdImprimir"));

    for (QDateEdit *d : {desde_, hasta_}) {
        d->setCalendarPopup(true);
        d->setMinimumDate(kSinLimite);
        d->setSpecialValueText(QStringLiteral("(sin límite)"));
        d->setDate(kSinLimite);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        connect(d, &QDateEdit::dateChanged, this, &VentanaClase::mostrar);
    }
    desde_->setObjectName(QStringLiteral("dtpDesde"));
    hasta_->setObjectName(QStringLiteral("dtpHasta"));
    cuestionario_->setObjectName(QStringLiteral("cboCuestionario"));
    cuestionario_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cuestionario_->setMinimumContentsLength(24);
    connect(cuestionario_, &QComboBox::currentIndexChanged, this, &VentanaClase::mostrar);

    auto *filtros = new QHBoxLayout;
    const auto etiqueta = [](const QString &t, QWidget *w) {
        auto *l = new QLabel(t);
        l->setBuddy(w);
        return l;
    };
    filtros->addWidget(etiqueta(QStringLiteral("&Desde:"), desde_));
    filtros->addWidget(desde_);
    filtros->addWidget(etiqueta(QStringLiteral("&Hasta:"), hasta_));
    filtros->addWidget(hasta_);
    filtros->addWidget(etiqueta(QStringLiteral("C&uestionario:"), cuestionario_));
    filtros->addWidget(cuestionario_, 1);
    auto *actualizar = new QPushButton(QStringLiteral("&Actualizar"));
    connect(actualizar, &QPushButton::clicked, this, [this] { leer(carpeta_); });
    filtros->addWidget(actualizar);

    tabla_->setModel(modelo_);
    modelo_->setSortRole(Qt::UserRole);
    tabla_->setSortingEnabled(true);
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->horizontalHeader()->setStretchLastSection(false);
    tabla_->verticalHeader()->hide();
    connect(tabla_, &QTableView::activated, this,
            [this](const QModelIndex &i) { mostrarRespuestas(modelo_->item(i.row(), 0)->text()); });
    auto *hojaTabla = new QWidget;
    auto *capaTabla = new QVBoxLayout(hojaTabla);
    capaTabla->addWidget(tabla_);
    auto *ayuda = new QLabel(QStringLiteral("Doble clic o Intro en una fila: las respuestas del alumno, en orden."));
    capaTabla->addWidget(ayuda);
    capaTabla->addWidget(omitidos_);

    fallos_->setHeaderLabels({QStringLiteral("Término / definición elegida"), QStringLiteral("Definición correcta"),
                              QStringLiteral("Veces")});
    fallos_->setColumnWidth(0, 320);
    fallos_->setColumnWidth(1, 320);

    graficoAlumnos_->setRenderHint(QPainter::Antialiasing);
    graficoTerminos_->setRenderHint(QPainter::Antialiasing);
    auto *hojaGrafico = new QWidget;
    auto *capaGrafico = new QHBoxLayout(hojaGrafico);
    capaGrafico->addWidget(graficoAlumnos_);
    capaGrafico->addWidget(graficoTerminos_);

    pestanas_->addTab(hojaTabla, QStringLiteral("&Tabla"));
    pestanas_->addTab(fallos_, QStringLiteral("&Más falladas"));
    pestanas_->addTab(hojaGrafico, QStringLiteral("&Gráfico"));

    auto *botones = new QDialogButtonBox;
    botones->addButton(exportar_, QDialogButtonBox::ActionRole);
    botones->addButton(pdf_, QDialogButtonBox::ActionRole);
    botones->addButton(imprimir_, QDialogButtonBox::ActionRole);
    botones->addButton(QDialogButtonBox::Close)->setText(QStringLiteral("&Cerrar"));
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(exportar_, &QPushButton::clicked, this, &VentanaClase::exportar);
    connect(pdf_, &QPushButton::clicked, this, &VentanaClase::exportarPdf);
    connect(imprimir_, &QPushButton::clicked, this, &VentanaClase::imprimir);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(rotulo_);
    capa->addLayout(filtros);
    capa->addWidget(pestanas_, 1);
    capa->addWidget(botones);
    resize(900, 600);

    connect(&lectura_, &QFutureWatcher<VistaDeClase>::finished, this, &VentanaClase::alLeer);
}

VentanaClase::~VentanaClase() { lectura_.waitForFinished(); }

bool VentanaClase::leyendo() const { return lectura_.isRunning(); }

void VentanaClase::leer(const QString &carpeta)
{
    if (lectura_.isRunning()) {
        pendiente_ = carpeta;
        return;
    }
    carpeta_ = carpeta;
    rotulo_->setText(QStringLiteral("Carpeta: %1 (leyendo...)").arg(QDir::toNativeSeparators(carpeta)));
    std::shared_ptr<LecturaDeClase> lector = lector_;
    lectura_.setFuture(QtConcurrent::run([lector, carpeta, f = filtro()] { return lector->leer(carpeta, f); }));
}

void VentanaClase::alLeer()
{
    VistaDeClase vista = lectura_.result();
    rotulo_->setText(QStringLiteral("Carpeta: %1").arg(QDir::toNativeSeparators(carpeta_)));
    const bool otraClase = !mostrado_ || mostrado_->first != vista.clase.version;
    clase_ = std::move(vista.clase);
    if (otraClase) {
        // The quiz list, keeping the one chosen where it still has answers.
        const quint32 elegido = cuestionario_->currentData().toUInt();
        const QSignalBlocker quieto(cuestionario_);
        cuestionario_->clear();
        cuestionario_->addItem(QStringLiteral("Todos"), 0u);
        for (const auto &[clave, titulo] : std::as_const(vista.cuestionarios))
            cuestionario_->addItem(titulo, clave);
        cuestionario_->setCurrentIndex(std::max(0, cuestionario_->findData(elegido)));
    }
    // Nothing new in the folder and the same filter: the window stays as the teacher left
    // it, sorted and scrolled.
    if (otraClase || mostrado_->second != filtro()) {
        if (vista.filtro == filtro())
            resumen_ = std::move(vista.resumen);
        else // changed while the folder was read
            resumen_ = resumir(clase_, filtro());
        presentar();
    }
    Q_EMIT leida();
    if (!pendiente_.isEmpty())
        leer(std::exchange(pendiente_, QString()));
}

FiltroDeClase VentanaClase::filtro() const
{
    const auto limite = [](const QDateEdit *d) { return d->date() == kSinLimite ? QDate() : d->date(); };
    return {limite(desde_), limite(hasta_), cuestionario_->currentData().toUInt()};
}

QString VentanaClase::textoDelFiltro() const
{
    const FiltroDeClase f = filtro();
    const QString formato = QStringLiteral("dd/MM/yyyy");
    QString dias;
    if (f.desde.isNull() && f.hasta.isNull())
        dias = QStringLiteral("Todos los días");
    else if (f.hasta.isNull())
        dias = u"Desde el " + f.desde.toString(formato);
    else if (f.desde.isNull())
        dias = u"Hasta el " + f.hasta.toString(formato);
    else
        dias = u"Del " + f.desde.toString(formato) + u" al " + f.hasta.toString(formato);
    return dias + u" · " + (f.cuestionario ? cuestionario_->currentText() : QStringLiteral("Todos los cuestionarios"));
}

void VentanaClase::mostrar()
{
    resumen_ = resumir(clase_, filtro());
    presentar();
}

void VentanaClase::presentar()
{
    mostrado_ = {clase_.version, filtro()};
    llenarTabla();
    llenarFallos();
    llenarGraficos();
    omitidos_->setText(resumen_.ilegibles == 0 ? QString()
                               : resumen_.ilegibles == 1
                               ? QStringLiteral("1 archivo de la carpeta no se pudo leer y no se cuenta.")
                               : QStringLiteral("%1 archivos de la carpeta no se pudieron leer y no se cuentan.")
                                         .arg(resumen_.ilegibles));
    omitidos_->setVisible(resumen_.ilegibles > 0);
    const bool hay = !resumen_.filas.isEmpty();
    exportar_->setEnabled(hay);
    pdf_->setEnabled(hay);
    imprimir_->setEnabled(hay);
}

void VentanaClase::llenarTabla()
{
    modelo_->clear();
    modelo_->setHorizontalHeaderLabels({QStringLiteral("Alumno"), QStringLiteral("Cuestionario"),
                                        QStringLiteral("Correctas"), QStringLiteral("Porcentaje")});
    for (const FilaDeClase &f : std::as_const(resumen_.filas)) {
        QStandardItem *correctas = numero(f.correctas, QStringLiteral("%1/%2").arg(f.correctas).arg(f.respondidas));
        modelo_->appendRow({texto(f.alumno), texto(f.cuestionario), correctas,
                            numero(f.porcentaje(), porcentaje(f.porcentaje()))});
    }
    tabla_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tabla_->resizeColumnToContents(0);
    tabla_->sortByColumn(-1, Qt::AscendingOrder);
}

void VentanaClase::llenarFallos()
{
    fallos_->clear();
    for (const FallosDeCuestionario &q : std::as_const(resumen_.fallos)) {
        auto *raiz = new QTreeWidgetItem(fallos_, {q.cuestionario});
        QFont negrita = raiz->font(0);
        negrita.setBold(true);
        raiz->setFont(0, negrita);
        for (const ParFallado &p : q.pares) {
            auto *par = new QTreeWidgetItem(raiz, {p.termino, p.esperada, QString::number(p.veces)});
            par->setTextAlignment(2, Qt::AlignRight);
            for (const auto &[definicion, veces] : p.elegidas) {
                auto *e = new QTreeWidgetItem(par, {u"→ " + definicion, QString(), QString::number(veces)});
                e->setTextAlignment(2, Qt::AlignRight);
            }
        }
        raiz->setExpanded(true);
    }
}

namespace {

struct Barras
{
    QHorizontalBarSeries *serie;
    QValueAxis *valores;
};

// A chart of horizontal bars, the first row at the top, shown in vista in place of the
// chart it had. The series and the value axis are left for the caller's own labels and
// range.
Barras mostrarBarras(QChartView *vista, const QString &titulo, const QString &nombre, const QColor &color,
                     const QList<QPair<QString, double>> &filas)
{
    auto *grafico = new QChart;
    enEspanol(grafico);
    grafico->setTitle(titulo);
    grafico->legend()->hide();
    auto *serie = new QHorizontalBarSeries;
    auto *barras = new QBarSet(nombre);
    barras->setColor(color);
    QStringList categorias;
    // A horizontal chart lists its categories from the bottom.
    for (qsizetype i = filas.size() - 1; i >= 0; --i) {
        categorias << filas[i].first;
        *barras << filas[i].second;
    }
    serie->append(barras);
    grafico->addSeries(serie);
    auto *ejeCategorias = new QBarCategoryAxis;
    ejeCategorias->append(categorias);
    grafico->addAxis(ejeCategorias, Qt::AlignLeft);
    serie->attachAxis(ejeCategorias);
    auto *valores = new QValueAxis;
    valores->setLabelFormat(QStringLiteral("%.0f"));
    grafico->addAxis(valores, Qt::AlignBottom);
    serie->attachAxis(valores);
    QChart *viejo = vista->chart();
    vista->setChart(grafico);
    delete viejo;
    return {serie, valores};
}

} // namespace

void VentanaClase::llenarGraficos()
{
    // Each pupil's share of right answers, in the table's order, top to bottom; to a
    // tenth, as the table shows it ("33,3 %").
    QList<QPair<QString, double>> alumnos;
    for (const auto &[alumno, porcentaje] : std::as_const(resumen_.porAlumno))
        alumnos.append({alumno, std::round(porcentaje * 10) / 10});
    const Barras porAlumno = mostrarBarras(graficoAlumnos_, QStringLiteral("Porcentaje de respuestas correctas"),
                                           QStringLiteral("Correctas"), QColor(0x2e, 0x8b, 0x57), alumnos);
    porAlumno.serie->setLabelsVisible(alumnos.size() <= kBarras);
    porAlumno.serie->setLabelsFormat(QStringLiteral("@value %"));
    porAlumno.serie->setLabelsPrecision(4);
    porAlumno.valores->setRange(0, 100);

    // The terms missed most often, in all the quizzes shown.
    QList<QPair<QString, double>> terminos;
    for (const FallosDeCuestionario &q : std::as_const(resumen_.fallos))
        for (const ParFallado &p : q.pares)
            terminos.append({p.termino, p.veces});
    std::stable_sort(terminos.begin(), terminos.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    if (terminos.size() > kTerminosEnGrafico)
        terminos.resize(kTerminosEnGrafico);
    const int maximo = terminos.isEmpty() ? 1 : std::max(1, int(terminos.first().second));
    const Barras masFallados = mostrarBarras(graficoTerminos_, QStringLiteral("Términos más fallados"),
                                             QStringLiteral("Veces"), QColor(0xc0, 0x39, 0x2b), terminos);
    masFallados.serie->setLabelsVisible(true);
    masFallados.valores->setRange(0, maximo);
    masFallados.valores->setTickCount(std::min(maximo, 10) + 1);
}

QDialog *VentanaClase::mostrarRespuestas(const QString &alumno)
{
    const std::vector<RespuestaLeida> lista = respuestasDe(clase_, alumno, filtro());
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
    for (int i = 0; i < int(lista.size()); ++i) {
        const RespuestaLeida &r = lista[size_t(i)];
        const QDateTime momento = QDateTime::fromMSecsSinceEpoch(r.msUtc, Qt::OffsetFromUTC, r.offset);
        const QStringList celdas {momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), clase_.texto(r.titulo),
                                  clase_.texto(r.terminos).replace(u'\n', QStringLiteral(" + ")),
                                  clase_.texto(r.definicion), resultados::textoDe(r.veredicto)};
        for (int c = 0; c < 5; ++c)
            t->setItem(i, c, new QTableWidgetItem(celdas[c]));
    }
    t->resizeColumnsToContents();
    auto *capa = new QVBoxLayout(d);
    capa->addWidget(t);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(botones, &QDialogButtonBox::rejected, d, &QDialog::close);
    capa->addWidget(botones);
    d->resize(800, 400);
    d->show();
    return d;
}

std::optional<QString> VentanaClase::exportarA(const QString &ruta) const
{
    return escribirASalvo(ruta, [this](QIODevice &f) {
        return escribirTabla(f, resumen_.filas) ? Escritura::Hecha : Escritura::Fallida;
    });
}

std::optional<QString> VentanaClase::exportarPdfA(const QString &ruta) const
{
    return exportarTablaPdf(ruta, windowTitle(), textoDelFiltro(), resumen_.filas);
}

void VentanaClase::avisar(const std::optional<QString> &fallo)
{
    if (fallo)
        mensajero_.mostrar(this, *fallo);
}

// The program's own chooser, as every other save: a name typed without the extension
// gets it, and a link or a file the chooser did not ask about is asked about.
std::optional<QString> VentanaClase::elegirDestino(const QString &titulo, const QString &filtro,
                                                   const QString &extension)
{
    const QString sugerido = QDir(carpetaElegida_).filePath(QStringLiteral("resultados.") + extension);
    const std::optional<DondeGuardar> donde
            = elegirDondeGuardar(dialogos_, this, titulo, {filtro}, {extension}, sugerido);
    if (!donde)
        return std::nullopt;
    carpetaElegida_ = donde->carpeta;
    return donde->ruta;
}

void VentanaClase::exportar()
{
    if (const std::optional<QString> ruta = elegirDestino(
                QStringLiteral("Exportar la tabla"), QStringLiteral("Planilla CSV (*.csv)"), QStringLiteral("csv")))
        avisar(exportarA(*ruta));
}

void VentanaClase::exportarPdf()
{
    if (const std::optional<QString> ruta
        = elegirDestino(QStringLiteral("Guardar la tabla como PDF"), QStringLiteral("Documento PDF (*.pdf)"),
                        QStringLiteral("pdf")))
        avisar(exportarPdfA(*ruta));
}

void VentanaClase::imprimir() { avisar(imprimirTablaDeClase(this, windowTitle(), textoDelFiltro(), resumen_.filas)); }

} // namespace tavirindo
