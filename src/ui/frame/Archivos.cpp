// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/Archivos.h"

#include "core/board/DatosDeTablero.h"
#include "core/files/Guardar.h"
#include "core/files/Lectura.h"
#include "core/files/ParesDeTablero.h"
#include "core/files/Tableros.h"
#include "core/game/Juego.h"
#include "ui/base/Dialogos.h"
#include "ui/base/Mensajero.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QStandardPaths>

namespace tavirindo {
namespace {

const QStringList kExtensiones {QStringLiteral("*.kvtml"), QStringLiteral("*.csv"), QStringLiteral("*.tsv"),
                                QStringLiteral("*.txt")};

// A caption shown as it is written: an "&" in a menu item would mark an access key.
QString textoDeMenu(const QString &texto)
{
    QString t = texto;
    return t.replace(u'&', QStringLiteral("&&"));
}

QString nombreDeArchivo(const QString &ruta) { return QFileInfo(ruta).fileName(); }

} // namespace

Archivos::Archivos(QMdiArea *area, Juego &juego, Mensajero &mensajero, Dialogos &dialogos)
    : area_(area), juego_(juego), mensajero_(mensajero), dialogos_(dialogos)
{ }

QStringList Archivos::carpetas()
{
    QStringList r;
    for (const QString &base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        r << QDir(base).filePath(QStringLiteral("tavirindo/cuestionarios"));
    r.removeDuplicates();
    return r;
}

QString Archivos::clave(const QString &ruta) { return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath()); }

QList<Archivos::Archivo> Archivos::leidos() const
{
    QList<Archivo> r;
    for (const Abierto &a : abiertos_)
        r << Archivo {a.titulo, a.tableros};
    return r;
}

QString Archivos::rutaDeTablero(int k) const
{
    for (auto it = abiertos_.cbegin(); it != abiertos_.cend(); ++it) {
        if (it->tableros.contains(k))
            return it.key();
    }
    return {};
}

void Archivos::mensaje(const QString &texto) { mensajero_.mostrar(area_->window(), texto); }

void Archivos::abrirConDialogo()
{
    if (std::optional<QString> ruta = dialogos_.elegirArchivo(
                area_->window(), kTituloAbrir, kFiltrosAbrir.join(QStringLiteral(";;")), carpetaElegida_)) {
        carpetaElegida_ = QFileInfo(*ruta).absolutePath();
        abrirPorNombre(*ruta);
    }
}

bool Archivos::abrirPorNombre(const QString &ruta)
{
    if (!abrir(ruta))
        return false;
    abiertos_[clave(ruta)].porNombre = true;
    return true;
}

bool Archivos::abrir(const QString &ruta, int tablero)
{
    const QString c = clave(ruta);
    if (!abiertos_.contains(c)) {
        const ResultadoDeLectura leido = leerArchivo(ruta);
        if (const auto *error = std::get_if<ErrorDeLectura>(&leido)) {
            mensaje(error->mensaje);
            return false;
        }
        const ListaDePares &lista = std::get<ListaDePares>(leido);
        Abierto a {lista.titulo, {}, false};
        for (const TableroDeArchivo &t : tablerosDe(lista))
            a.tableros << juego_.agregarTablero(datosDe(t));
        abiertos_.insert(c, a);
    }
    const QList<int> &ks = abiertos_[c].tableros;
    juego_.cargarCuestionario(ks.value(tablero, ks.constFirst()));
    return true;
}

void Archivos::agregarTableros(QMenu *menu, const QString &ruta, const QString &titulo, const QStringList &titulos)
{
    // The boards of a file already read follow their quiz items; the others are new.
    const QList<int> ks = tablerosDelArchivo(ruta);
    auto item = [&](QMenu *en, int i) {
        QAction *a = en->addAction(textoDeMenu(titulos[i]));
        if (i < ks.size())
            a->setEnabled(juego_.item(ks[i]).habilitado);
        connect(a, &QAction::triggered, this, [this, ruta, i] { abrir(ruta, i); });
    };
    if (titulos.size() == 1) {
        item(menu, 0);
        return;
    }
    QMenu *sub = menu->addMenu(textoDeMenu(titulo));
    for (int i = 0; i < titulos.size(); ++i)
        item(sub, i);
}

// Read anew at each opening, so that a file put in a folder shows without a restart. A
// file that cannot be read is listed by its name and explains itself when chosen.
void Archivos::llenarMisCuestionarios(QMenu *menu)
{
    menu->clear();
    for (const QString &carpeta : carpetas()) {
        const QFileInfoList archivos
                = QDir(carpeta).entryInfoList(kExtensiones, QDir::Files | QDir::Readable | QDir::Hidden | QDir::System,
                                              QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &f : archivos) {
            const QString ruta = f.absoluteFilePath();
            if (abiertos_.contains(clave(ruta))) {
                const Abierto &a = abiertos_[clave(ruta)];
                QStringList titulos;
                for (int k : a.tableros)
                    titulos << juego_.datos(k).titulo;
                agregarTableros(menu, ruta, a.titulo, titulos);
                continue;
            }
            const ResultadoDeLectura leido = leerArchivo(ruta);
            if (const auto *error = std::get_if<ErrorDeLectura>(&leido)) {
                QAction *a = menu->addAction(textoDeMenu(f.fileName()));
                connect(a, &QAction::triggered, this, [this, m = error->mensaje] { mensaje(m); });
                continue;
            }
            const ListaDePares &lista = std::get<ListaDePares>(leido);
            QStringList titulos;
            for (const TableroDeArchivo &t : tablerosDe(lista))
                titulos << t.titulo;
            agregarTableros(menu, ruta, lista.titulo, titulos);
        }
    }
    if (menu->isEmpty())
        menu->addAction(QStringLiteral("(ninguno)"))->setEnabled(false);
}

void Archivos::llenarAbiertos(QMenu *menu)
{
    menu->clear();
    for (auto it = abiertos_.cbegin(); it != abiertos_.cend(); ++it) {
        if (!it->porNombre)
            continue;
        QStringList titulos;
        for (int k : it->tableros)
            titulos << juego_.datos(k).titulo;
        agregarTableros(menu, it.key(), it->titulo, titulos);
    }
    if (menu->isEmpty())
        menu->addAction(QStringLiteral("(ninguno)"))->setEnabled(false);
}

// The active quiz as a word list: one pair per term a definition accepts; a decoy
// definition (accepting no term) has no pair to be, and the message says so.
void Archivos::exportarActivo()
{
    const int k = juego_.activo();
    if (!k) {
        mensaje(QStringLiteral("No hay un cuestionario activo para exportar."));
        return;
    }
    const DatosDeTablero d = juego_.datos(k);
    std::optional<Dialogos::Destino> destino
            = dialogos_.elegirDestino(area_->window(), kTituloExportar, kFiltrosExportar, carpetaElegida_);
    if (!destino)
        return;
    QString ruta = destino->ruta;
    const bool csv = destino->filtro == kFiltrosExportar[1]
            || (destino->filtro.isEmpty() && ruta.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive));
    const QString extension = csv ? QStringLiteral(".csv") : QStringLiteral(".kvtml");
    if (QFileInfo(ruta).suffix().isEmpty())
        ruta += extension;
    carpetaElegida_ = QFileInfo(ruta).absolutePath();

    QList<QList<int>> acepta;
    for (const Clave &c : d.claves) {
        QList<int> filas = c.filasAceptadas(int(d.terminos.size()));
        for (int &fila : filas)
            --fila; // the pairs count rows from 0
        acepta << filas;
    }
    const ParesExportables p = paresDeTablero(d.terminos, d.definiciones, acepta);
    if (const std::optional<QString> error
        = guardar(ruta, csv ? FormatoDeArchivo::Csv : FormatoDeArchivo::Kvtml, {d.titulo, p.pares})) {
        mensaje(*error);
        return;
    }
    QString texto = QStringLiteral("Se exportaron %1 pares a «%2».").arg(p.pares.size()).arg(nombreDeArchivo(ruta));
    if (p.senuelosOmitidos == 1)
        texto += QStringLiteral(" Una definición que no corresponde a ningún término no se exportó.");
    else if (p.senuelosOmitidos > 1)
        texto += QStringLiteral(" %1 definiciones que no corresponden a ningún término no se exportaron.")
                         .arg(p.senuelosOmitidos);
    mensaje(texto);
}

} // namespace tavirindo
