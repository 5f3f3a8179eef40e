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
#include "ui/base/DondeGuardar.h"
#include "ui/base/Mensajero.h"
#include "ui/frame/AlFrente.h"
#include "ui/frame/CarpetasDelDocente.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QMdiArea>
#include <QMenu>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

namespace tavirindo {
namespace {

// Messages name only the file, not its whole path.
QString nombreDeArchivo(const QString &ruta) { return QFileInfo(ruta).fileName(); }

} // namespace

// carpetas_ is a child of this object and begins its first scan in its own constructor.
Archivos::Archivos(QMdiArea *area, Juego &juego, Mensajero &mensajero, Dialogos &dialogos)
    : area_(area),
      juego_(juego),
      mensajero_(mensajero),
      dialogos_(dialogos),
      carpetas_(new CarpetasDelDocente(carpetas(), this))
{
    connect(&menuDeListas_, &MenuDeListas::elegido, this, &Archivos::abrirEnSegundoPlano);
    // A finished scan rebuilds "Mis cuestionarios" only while that menu is on screen; otherwise it
    // is rebuilt the next time it opens.
    connect(carpetas_, &CarpetasDelDocente::actualizadas, this, [this] {
        if (mios_ && mios_->isVisible())
            llenarMios();
    });
}

Archivos::~Archivos() = default;

QStringList Archivos::carpetas()
{
    QStringList r;
    for (const QString &base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        r << QDir(base).filePath(QStringLiteral("tavirindo/cuestionarios"));
    // removeDuplicates keeps the first occurrence, so a folder listed twice keeps its earlier
    // place.
    r.removeDuplicates();
    return r;
}

// Absolute and cleaned, so "x/../lista.txt" and "lista.txt" from the same folder map to one entry
// of abiertos_.
QString Archivos::clave(const QString &ruta) { return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath()); }

QList<Archivos::Archivo> Archivos::leidos() const
{
    QList<Archivo> r;
    // QMap iterates in key order, which here is the order of the cleaned absolute paths.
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
                area_->window(), kTituloAbrir, tipos::abrirListas.join(QStringLiteral(";;")), carpetaElegida_)) {
        // The folder is remembered only when a file is chosen. Cancelling keeps the previous one.
        carpetaElegida_ = QFileInfo(*ruta).absolutePath();
        abrirPorNombre(*ruta);
    }
}

bool Archivos::abrirPorNombre(const QString &ruta)
{
    if (const std::optional<QString> error = abrirSinMensaje(ruta, 0, true)) {
        mensaje(*error);
        return false;
    }
    return true;
}

void Archivos::abrirVarios(const QStringList &rutas)
{
    QStringList errores;
    for (const QString &ruta : rutas)
        if (std::optional<QString> error = abrirSinMensaje(ruta, 0, true))
            errores << *error;
    // A single failure is shown as a plain message. With more, one list is shown: for example, 2
    // failures among 5 paths gives "2 de los 5".
    if (errores.size() == 1)
        mensaje(errores.constFirst());
    else if (errores.size() > 1)
        mensajero_.mostrarLista(area_->window(),
                                QStringLiteral("No se pudieron abrir %1 de los %2 archivos indicados:")
                                        .arg(errores.size())
                                        .arg(rutas.size()),
                                errores);
}

bool Archivos::abrir(const QString &ruta, int tablero)
{
    if (const std::optional<QString> error = abrirSinMensaje(ruta, tablero, false)) {
        mensaje(*error);
        return false;
    }
    return true;
}

std::optional<QString> Archivos::abrirSinMensaje(const QString &ruta, int tablero, bool porNombre)
{
    const QString c = clave(ruta);
    const auto it = abiertos_.constFind(c);
    // An unknown file is given size -1, which leerSiCambio never treats as unchanged, so it is
    // always read.
    const Leido leido
            = it == abiertos_.cend() ? leerSiCambio(ruta, -1, {}) : leerSiCambio(ruta, it->tamano, it->modificado);
    if (std::optional<QString> error = cargar(c, leido, tablero))
        return error;
    if (porNombre)
        abiertos_[c].porNombre = true;
    return std::nullopt;
}

// Size and time are taken first: a file rewritten while it is read differs from them
// next time, and is read again.
Archivos::Leido Archivos::leerSiCambio(const QString &ruta, qint64 tamano, const QDateTime &modificado)
{
    const QFileInfo info(ruta);
    // A missing file gets size -1. The tamano >= 0 test keeps a stored -1 from ever counting as a
    // match.
    Leido r {false, ListaDePares {}, info.exists() ? info.size() : -1, info.lastModified()};
    if (tamano >= 0 && r.tamano == tamano && r.modificado == modificado) {
        r.sinCambios = true;
        return r;
    }
    // leerSiCambio is static and uses only its arguments, so it can run on a worker thread.
    r.resultado = leerLista(ruta);
    return r;
}

void Archivos::abrirEnSegundoPlano(const QString &ruta, int tablero)
{
    const QString c = clave(ruta);
    // The known size and time are copied now. The read may finish after abiertos_ has changed,
    // which cargar checks again.
    const Abierto conocido = abiertos_.value(c);
    auto *lectura = new QFutureWatcher<Leido>(this);
    connect(lectura, &QFutureWatcher<Leido>::finished, this, [this, lectura, c, tablero] {
        // deleteLater only queues the deletion, so the result is still read safely in this call.
        lectura->deleteLater();
        if (const std::optional<QString> error = cargar(c, lectura->result(), tablero))
            mensaje(*error);
    });
    // The read runs on the folder scanner's pool of at most two threads.
    lectura->setFuture(QtConcurrent::run(&carpetas_->hilos(), &Archivos::leerSiCambio, ruta, conocido.tamano,
                                         conocido.modificado));
}

std::optional<QString> Archivos::cargar(const QString &c, const Leido &leido, int tablero)
{
    const auto it = abiertos_.constFind(c);
    // The entry counts as the same when the read saw no change, or when it read exactly the size
    // and time already stored. That happens when another read of the file finished first.
    const bool mismo = it != abiertos_.cend()
            && (leido.sinCambios || (it->tamano == leido.tamano && it->modificado == leido.modificado));
    if (!mismo) {
        // A read error matters only when the file is new or changed. An unchanged file never
        // reports one.
        if (const auto *error = std::get_if<ErrorDeLectura>(&leido.resultado))
            return error->mensaje;
        // New boards for a new or changed file; the old version's stay in the game as
        // quizzes of their own, with their windows, their marks and the guard.
        const ListaDePares &lista = std::get<ListaDePares>(leido.resultado);
        // porNombre is carried over from the previous entry. insert then replaces that entry,
        // dropping the old board list.
        Abierto a {lista.titulo, {}, abiertos_.value(c).porNombre, leido.tamano, leido.modificado};
        for (const TableroDeArchivo &t : tablerosDe(lista))
            a.tableros << juego_.agregarTablero(datosDe(t));
        abiertos_.insert(c, a);
    }
    const QList<int> &ks = abiertos_[c].tableros;
    // An index past the end falls back to the first board: with 3 boards, tablero 5 opens board 0.
    juego_.cargarCuestionario(ks.value(tablero, ks.constFirst()));
    return std::nullopt;
}

void Archivos::agregarTableros(QMenu *menu, const QString &ruta, const QString &titulo, const QStringList &titulos)
{
    const QList<int> ks = tablerosDelArchivo(ruta);
    auto item = [&](QMenu *en, int i) {
        QAction *a = en->addAction(textoDeMenu(titulos[i]));
        // ks is shorter than titulos, or empty, when the file has not been read. Those lines stay
        // enabled.
        if (i < ks.size())
            a->setEnabled(juego_.item(ks[i]).habilitado);
        connect(a, &QAction::triggered, this, [this, ruta, i] { abrirEnSegundoPlano(ruta, i); });
    };
    // A file with a single board gets a plain line, not a sub-menu.
    if (titulos.size() == 1) {
        item(menu, 0);
        return;
    }
    QMenu *sub = menu->addMenu(textoDeMenu(titulo));
    for (int i = 0; i < titulos.size(); ++i)
        item(sub, i);
}

// A board of a file open in the version the index holds follows its quiz item; the
// boards of a file not open yet, or changed since, are new quizzes.
bool Archivos::habilitado(const ArchivoIndizado &archivo, int tablero) const
{
    const auto it = abiertos_.constFind(archivo.ruta);
    // A file not read, read in another version, or short of this board counts as enabled: opening
    // it makes new quizzes.
    if (it == abiertos_.cend() || it->tamano != archivo.tamano || it->modificado != archivo.modificado
        || tablero >= it->tableros.size())
        return true;
    return juego_.item(it->tableros[tablero]).habilitado;
}

void Archivos::llenarMisCuestionarios(QMenu *menu)
{
    mios_ = menu;
    llenarMios();
    // The menu is filled from the last scan first. The new scan can refill it through
    // actualizadas.
    carpetas_->actualizar();
}

void Archivos::llenarMios()
{
    if (!carpetas_->conocidas()) {
        // clear removes the actions, but sub-menus are child objects of the menu. They are deleted
        // so rebuilds do not pile them up, and later rather than now because this runs while the
        // menu is about to show.
        for (QMenu *m : mios_->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
            m->deleteLater();
        mios_->clear();
        mios_->addAction(QStringLiteral("(leyendo…)"))->setEnabled(false);
        return;
    }
    const auto habilitado
            = [this](const ArchivoIndizado &archivo, int tablero) { return this->habilitado(archivo, tablero); };
    // llenar returning false means no line was added, and the placeholder is shown instead.
    if (!menuDeListas_.llenar(mios_, carpetas_->indice(), habilitado))
        mios_->addAction(QStringLiteral("(ninguno)"))->setEnabled(false);
}

void Archivos::llenarAbiertos(QMenu *menu)
{
    for (QMenu *m : menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        m->deleteLater();
    menu->clear();
    for (auto it = abiertos_.cbegin(); it != abiertos_.cend(); ++it) {
        // Files opened from "Mis cuestionarios" or by abrir are read but not listed here.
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

std::optional<Archivos::Archivo> Archivos::archivoDelTablero(int k) const
{
    // Only current board lists are searched, so a board of an older version of a file gives
    // nullopt.
    for (const Abierto &a : abiertos_)
        if (a.tableros.contains(k))
            return Archivo {a.titulo, a.tableros};
    return std::nullopt;
}

// The quiz in front as a word list: a built-in quiz gives one pair per term a definition
// accepts (a decoy definition, accepting no term, has no pair to be, and the message
// says so); a board of a teacher's file gives the whole list, every board in order,
// under the list's own title.
void Archivos::exportarActivo()
{
    const int k = cuestionarioAlFrente(area_, juego_);
    // 0 means there is no quiz window in front and no active quiz.
    if (!k) {
        mensaje(QStringLiteral("No hay un cuestionario activo para exportar."));
        return;
    }
    const std::optional<Archivo> archivo = archivoDelTablero(k);
    const QString titulo = archivo ? archivo->titulo : juego_.datos(k).titulo;
    ParesExportables p;
    // A built-in quiz contributes only its own board. A file contributes every board, in order.
    for (const int tablero : archivo ? archivo->tableros : QList<int> {k}) {
        const DatosDeTablero d = juego_.datos(tablero);
        const ParesExportables deEste = paresDeTablero(d.terminos, d.definiciones, d.acepta);
        p.pares += deEste.pares;
        p.senuelosOmitidos += deEste.senuelosOmitidos;
    }

    const std::optional<Guardado> donde
            = elegirDondeGuardar(dialogos_, mensajero_, area_->window(),
                                 {tituloConNombre(kTituloExportar, titulo), tipos::listas, titulo}, carpetaElegida_);
    // The chooser was cancelled, or elegirDondeGuardar has already handled it; nothing is written.
    if (!donde)
        return;

    // The written format follows the extension of the chosen path.
    const FormatoDeArchivo formato = formatoPorExtension(donde->ruta);
    if (const std::optional<QString> error = guardar(donde->ruta, formato, {titulo, p.pares})) {
        mensaje(*error);
        return;
    }
    QString texto
            = QStringLiteral("Se exportaron %1 pares a «%2».").arg(p.pares.size()).arg(nombreDeArchivo(donde->ruta));
    // The decoy note has a singular form for one omitted definition and a plural form with the
    // count for more.
    if (p.senuelosOmitidos == 1)
        texto += QStringLiteral(" Una definición que no corresponde a ningún término no se exportó.");
    else if (p.senuelosOmitidos > 1)
        texto += QStringLiteral(" %1 definiciones que no corresponden a ningún término no se exportaron.")
                         .arg(p.senuelosOmitidos);
    mensaje(texto);
}

} // namespace tavirindo
