// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/Editores.h"

#include "core/board/DatosDeTablero.h"
#include "core/files/Lectura.h"
#include "core/files/ListaEditable.h"
#include "core/files/ParesDeTablero.h"
#include "core/files/Recuperacion.h"
#include "core/game/Juego.h"
#include "ui/base/Dialogos.h"
#include "ui/base/Mensajero.h"
#include "ui/base/TiposDeArchivo.h"
#include "ui/editor/VentanaEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QStyle>
#include <QStandardPaths>

namespace tavirindo {

namespace {

QString clave(const QString &ruta) { return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath()); }

QString enDatosPropios(const QString &carpeta)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("tavirindo/") + carpeta);
}

} // namespace

Editores::Editores(QMdiArea *area, Juego &juego, Mensajero &mensajero, Dialogos &dialogos)
    : area_(area), juego_(juego), mensajero_(mensajero), dialogos_(dialogos)
{
    // The session is ending (a logout): what is being written goes to the copies.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Editores::escribirCopias);
}

Editores::~Editores() = default;

QString Editores::carpetaPropia() { return enDatosPropios(QStringLiteral("cuestionarios")); }

QString Editores::carpetaDeRecuperacion() { return enDatosPropios(QStringLiteral("recuperacion")); }

QList<VentanaEditor *> Editores::abiertos() const
{
    QList<VentanaEditor *> r;
    for (const QPointer<VentanaEditor> &v : editores_) {
        if (v)
            r << v;
    }
    return r;
}

// The client area's room: what it has, or what it will have once the frame, which opens
// maximised, has its full size (the window manager answers later than the first editors
// of a start, the recovered ones, are placed).
QSize Editores::sitio() const
{
    QSize r = area_->viewport()->size();
    const QWidget *marco = area_->window();
    // Asked to be maximised, it says so at once, and has the size later.
    if (const QScreen *pantalla = marco->screen(); pantalla && (marco->windowState() & Qt::WindowMaximized)) {
        QSize ajeno = marco->frameGeometry().size() - r;
        if (marco->frameGeometry() == marco->geometry()) // no title bar known yet
            ajeno += QSize(0, marco->style()->pixelMetric(QStyle::PM_TitleBarHeight));
        r = r.expandedTo(pantalla->availableGeometry().size() - ajeno);
    }
    return r;
}

VentanaEditor *Editores::mostrar(VentanaEditor *v)
{
    editores_.removeIf([](const QPointer<VentanaEditor> &p) { return p.isNull(); });
    editores_ << v;
    connect(v, &QObject::destroyed, this, [this](QObject *o) {
        for (PruebaDe &p : pruebas_)
            if (p.editor == o)
                p.editor = nullptr;
    });
    area_->addSubWindow(v);
    // Each new editor a step down and to the right of the last; within the client area
    // where it has room (a small screen shows its commands), and wide enough for its row of
    // commands whatever the size of the client area (which scrolls), even before the frame
    // is shown at its full size.
    const int paso = 24 * int((editores_.size() - 1) % 8);
    const QPoint donde(8 + paso, 8 + paso);
    QSize tamano(680, 540);
    if (area_->isVisible())
        tamano = tamano.boundedTo(sitio() - QSize(donde.x() + 8, donde.y() + 8));
    v->setGeometry(QRect(donde, tamano.expandedTo(v->minimumSizeHint())));
    v->mostrarAlFrente();
    return v;
}

VentanaEditor *Editores::nuevo() { return mostrar(new VentanaEditor(*this, ListaEditable({}, {Par {}}), {})); }

VentanaEditor *Editores::editar(int k, const QString &ruta)
{
    for (VentanaEditor *v : abiertos()) {
        if (v->tablerosDePrueba().contains(k)
            || (!ruta.isEmpty() && !v->ruta().isEmpty() && clave(v->ruta()) == clave(ruta))) {
            v->mostrarAlFrente();
            return v;
        }
    }
    if (!ruta.isEmpty()) {
        // Unchecked: a list that does not play yet (half written, too long) is edited to play.
        const ResultadoDeLectura leido = leerLista(ruta, false);
        if (const auto *error = std::get_if<ErrorDeLectura>(&leido)) {
            mensajero_.mostrar(area_->window(), error->mensaje);
            return nullptr;
        }
        const ListaDePares &lista = std::get<ListaDePares>(leido);
        // Half-written rows too, to be finished rather than lost on saving.
        return mostrar(new VentanaEditor(*this, ListaEditable(lista), ruta));
    }
    // A quiz that is no file: its rows as pairs, as the export writes them.
    const DatosDeTablero d = juego_.datos(k);
    const ParesExportables p = paresDeTablero(d.terminos, d.definiciones, d.acepta);
    return mostrar(new VentanaEditor(*this, ListaEditable(d.titulo, p.pares), {}));
}

VentanaEditor *Editores::editarArchivo(QWidget *padre)
{
    if (carpetaElegida_.isEmpty())
        carpetaElegida_ = carpetaPropia();
    const std::optional<QString> ruta
            = dialogos_.elegirArchivo(padre ? padre->window() : area_->window(), kTituloEditar,
                                      tipos::abrirListas.join(QStringLiteral(";;")), carpetaElegida_);
    if (!ruta)
        return nullptr;
    carpetaElegida_ = QFileInfo(*ruta).absolutePath();
    return editar(0, *ruta);
}

void Editores::recuperar()
{
    QStringList apartadas;
    for (std::unique_ptr<Recuperacion> &copia : Recuperacion::huerfanas(carpetaDeRecuperacion())) {
        const std::optional<CopiaDeRecuperacion> leida = copia->leer();
        if (!leida) {
            const QString aparte = copia->apartar();
            apartadas << QDir::toNativeSeparators(aparte.isEmpty() ? copia->archivo() : aparte);
            continue;
        }
        VentanaEditor *v = mostrar(new VentanaEditor(*this, ListaEditable(leida->titulo, leida->filas), leida->ruta));
        v->recuperada(std::move(copia));
    }
    if (apartadas.size() == 1)
        mensajero_.mostrar(area_->window(),
                           QStringLiteral("Una copia de recuperación no se pudo leer y se dejó aparte, sin abrirla: "
                                          "«%1».")
                                   .arg(apartadas.constFirst()));
    else if (apartadas.size() > 1)
        mensajero_.mostrarLista(
                area_->window(),
                QStringLiteral("%1 copias de recuperación no se pudieron leer y se dejaron aparte, sin abrirlas:")
                        .arg(apartadas.size()),
                apartadas);
}

void Editores::terminar()
{
    for (VentanaEditor *v : abiertos())
        v->terminar();
}

void Editores::escribirCopias()
{
    for (VentanaEditor *v : abiertos())
        v->escribirCopia();
}

void Editores::probada(const VentanaEditor *editor, const QString &titulo, const QList<int> &tableros)
{
    for (PruebaDe &p : pruebas_) {
        if (p.editor == editor) {
            p.prueba = {titulo, tableros};
            return;
        }
    }
    pruebas_ << PruebaDe {editor, {titulo, tableros}};
}

QList<Editores::Prueba> Editores::pruebas() const
{
    QList<Prueba> r;
    for (const PruebaDe &p : pruebas_)
        r << p.prueba;
    return r;
}

bool Editores::cerrarTodos()
{
    for (VentanaEditor *v : abiertos()) {
        // Closed already, waiting to be deleted: its question was answered.
        if (v->isHidden())
            continue;
        if (!v->close())
            return false;
    }
    return true;
}

} // namespace tavirindo
