// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/ModeloDePares.h"

#include "ui/editor/Comandos.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <QUndoStack>

namespace tavirindo {

namespace {

constexpr int kColumnas = 2;

// A problem row: the palette's own base, light or dark, tinted warm, under the palette's
// own text, so that it reads as well as any other row.
QColor fondoDeProblema()
{
    // The palette is read on each call, so the tint follows whichever palette is current when a
    // view asks for the background.
    const QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    const QColor tinte(0xFF, 0x7A, 0x1A);
    constexpr double kTinte = 0.22;
    // Each channel is 78% base and 22% tint, rounded. A white base (255, 255, 255) becomes (255,
    // 226, 205); for green, 255·0.78 + 122·0.22 + 0.5 = 226.24, which truncates to 226.
    auto mezcla = [](int a, int b) { return int(a * (1 - kTinte) + b * kTinte + 0.5); };
    return QColor(mezcla(base.red(), tinte.red()), mezcla(base.green(), tinte.green()),
                  mezcla(base.blue(), tinte.blue()));
}

} // namespace

ModeloDePares::ModeloDePares(QUndoStack &pila, QObject *padre)
    : QAbstractTableModel(padre), pila_(pila), aviso_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
{
    // Checks the default list, so comprobacion_ matches lista_ before any view asks for data.
    comprobacion_ = lista_.comprobar();
}

void ModeloDePares::cargar(const ListaEditable &lista)
{
    // The reset wraps the swap, so views drop every index into the old rows.
    beginResetModel();
    lista_ = lista;
    comprobacion_ = lista_.comprobar();
    endResetModel();
    // Cleared after loading: the steps already on the stack hold rows of the previous list, and
    // undoing them would write those rows into this one.
    pila_.clear();
    // Emitted after the reset, so listeners read the loaded title and checks.
    Q_EMIT tituloCambiado(lista_.titulo());
    Q_EMIT comprobado();
}

ComandoDeFilas *ModeloDePares::pasoDeFilas(const QString &texto, int desde, int cuantas, const QList<Par> &nuevas)
{
    // Takes the rows as they are now, so it must be called before the list changes. Nothing is
    // applied until the step is pushed.
    return new ComandoDeFilas(*this, texto, desde, lista_.tomar(desde, cuantas), nuevas);
}

// QUndoStack::push runs redo at once, which applies the change, and the stack takes ownership of
// the step.
void ModeloDePares::hacer(ComandoDeFilas *paso) { pila_.push(paso); }

void ModeloDePares::reemplazarFilas(const QString &texto, int desde, int cuantas, const QList<Par> &nuevas)
{
    hacer(pasoDeFilas(texto, desde, cuantas, nuevas));
}

void ModeloDePares::cambiarTitulo(const QString &titulo)
{
    // An unchanged title pushes nothing. Otherwise consecutive title steps share id 1 and merge
    // into one.
    if (titulo != lista_.titulo())
        pila_.push(new ComandoDeTitulo(*this, lista_.titulo(), titulo));
}

void ModeloDePares::aplicar(int desde, int cuantas, const QList<Par> &nuevas)
{
    // The rows kept in place change their data; then the rest come or go as rows, so a
    // view keeps its place and a screen reader hears what changed.
    const int comunes = std::min(cuantas, int(nuevas.size()));
    if (comunes > 0) {
        lista_.reemplazar(desde, comunes, nuevas.mid(0, comunes));
        Q_EMIT dataChanged(index(desde, 0), index(desde + comunes - 1, kColumnas - 1));
    }
    if (cuantas > comunes) {
        // Qt's model contract requires begin before the list shrinks and end after it; views would
        // index missing rows otherwise.
        beginRemoveRows({}, desde + comunes, desde + cuantas - 1);
        lista_.reemplazar(desde + comunes, cuantas - comunes, {});
        endRemoveRows();
    } else if (nuevas.size() > comunes) {
        beginInsertRows({}, desde + comunes, desde + int(nuevas.size()) - 1);
        lista_.reemplazar(desde + comunes, 0, nuevas.mid(comunes));
        endInsertRows();
    }
    // Runs after every application, whether done, undone or redone, so the marks always match the
    // rows shown.
    comprobarDeNuevo();
}

void ModeloDePares::aplicarTitulo(const QString &titulo)
{
    // No row changes here, so no dataChanged and no new checks; only the title signal goes out.
    lista_.ponerTitulo(titulo);
    Q_EMIT tituloCambiado(titulo);
}

// Only the rows whose verdict changed are repainted: typing in one cell of a long list
// touches one row.
void ModeloDePares::comprobarDeNuevo()
{
    Comprobacion nueva = lista_.comprobar();
    const QStringList &antes = comprobacion_.problemaDeFila;
    const QStringList &ahora = nueva.problemaDeFila;
    QList<int> cambiadas;
    for (int i = 0; i < ahora.size(); ++i) {
        // A row past the old length always counts as changed. With three old verdicts and four new
        // ones, row 3 is reported even when it has no problem.
        if (i >= antes.size() || antes.at(i) != ahora.at(i))
            cambiadas << i;
    }
    // Stored before emitting, so slots that call data() or headerData() read the new verdicts.
    comprobacion_ = std::move(nueva);
    for (int fila : std::as_const(cambiadas)) {
        Q_EMIT dataChanged(index(fila, 0), index(fila, kColumnas - 1),
                           {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
        // The row number carries the warning icon, so its header is repainted too.
        Q_EMIT headerDataChanged(Qt::Vertical, fila, fila);
    }
    Q_EMIT comprobado();
}

// A flat table: no valid index has child rows.
int ModeloDePares::rowCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : lista_.cantidad(); }

int ModeloDePares::columnCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : kColumnas; }

QVariant ModeloDePares::data(const QModelIndex &indice, int rol) const
{
    // checkIndex rejects indexes out of range or from another model, so at() below never reads
    // past the list.
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Par &par = lista_.filas().at(indice.row());
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return indice.column() == 0 ? par.termino : par.definicion;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString problema = comprobacion_.problemaDeFila.value(indice.row());
        return problema.isEmpty() ? QVariant() : QVariant(problema);
    }
    case Qt::BackgroundRole:
        if (!comprobacion_.problemaDeFila.value(indice.row()).isEmpty())
            return fondoDeProblema();
        return {};
    case Qt::ForegroundRole:
        if (!comprobacion_.problemaDeFila.value(indice.row()).isEmpty())
            return QGuiApplication::palette().color(QPalette::Active, QPalette::Text);
        return {};
    default:
        return {};
    }
}

bool ModeloDePares::setData(const QModelIndex &indice, const QVariant &valor, int rol)
{
    if (rol != Qt::EditRole || !checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // A copy of the row gets the new cell, and the whole row is replaced as one undo step named
    // after its column.
    Par par = lista_.filas().at(indice.row());
    QString &celda = indice.column() == 0 ? par.termino : par.definicion;
    const QString texto = valor.toString();
    // Committing an unchanged cell adds no step to the undo stack.
    if (celda == texto)
        return true;
    celda = texto;
    reemplazarFilas(indice.column() == 0 ? QStringLiteral("Escribir un término")
                                         : QStringLiteral("Escribir una definición"),
                    indice.row(), 1, {par});
    return true;
}

Qt::ItemFlags ModeloDePares::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    // Every valid cell can be selected and edited.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant ModeloDePares::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion == Qt::Horizontal) {
        if (rol == Qt::DisplayRole && seccion >= 0 && seccion < kColumnas)
            return seccion == 0 ? QStringLiteral("Término") : QStringLiteral("Definición");
        return {};
    }
    // Out-of-range sections return nothing before any verdict is looked up.
    if (seccion < 0 || seccion >= lista_.cantidad())
        return {};
    // A view may ask for a new row before the checks have run over it: no problem yet.
    const QString problema = comprobacion_.problemaDeFila.value(seccion);
    switch (rol) {
    case Qt::DisplayRole:
        // Rows are numbered from 1.
        return QString::number(seccion + 1);
    case Qt::DecorationRole:
        return problema.isEmpty() ? QVariant() : QVariant(aviso_);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return problema.isEmpty() ? QVariant() : QVariant(problema);
    default:
        return {};
    }
}

} // namespace tavirindo
