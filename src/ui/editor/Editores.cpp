// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/Editores.h"

#include "core/board/DatosDeTablero.h"
#include "core/files/Lectura.h"
#include "core/files/ListaEditable.h"
#include "core/files/ParesDeTablero.h"
#include "core/files/Recuperacion.h"
#include "core/game/Juego.h"
#include "ui/base/Mensajero.h"
#include "ui/editor/Preguntas.h"
#include "ui/editor/VentanaEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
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
    : area_(area),
      juego_(juego),
      mensajero_(mensajero),
      dialogos_(dialogos),
      propias_(std::make_unique<PreguntasModales>()),
      preguntas_(propias_.get())
{ }

Editores::~Editores() = default;

QString Editores::carpetaPropia() { return enDatosPropios(QStringLiteral("cuestionarios")); }

QString Editores::carpetaDeRecuperacion() { return enDatosPropios(QStringLiteral("recuperacion")); }

void Editores::ponerPreguntas(Preguntas *preguntas) { preguntas_ = preguntas ? preguntas : propias_.get(); }

QList<VentanaEditor *> Editores::abiertos() const
{
    QList<VentanaEditor *> r;
    for (const QPointer<VentanaEditor> &v : editores_) {
        if (v)
            r << v;
    }
    return r;
}

VentanaEditor *Editores::mostrar(VentanaEditor *v)
{
    editores_.removeIf([](const QPointer<VentanaEditor> &p) { return p.isNull(); });
    editores_ << v;
    area_->addSubWindow(v);
    // Each new editor a step down and to the right of the last; wide enough for its row of
    // commands whatever the size of the client area (which scrolls), even before the frame
    // is shown at its full size.
    const int paso = 24 * int((editores_.size() - 1) % 8);
    v->setGeometry(QRect(QPoint(8 + paso, 8 + paso), QSize(680, 540).expandedTo(v->minimumSizeHint())));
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
        const ResultadoDeLectura leido = leerArchivo(ruta, false);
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
    QList<QList<int>> acepta;
    for (const Clave &c : d.claves) {
        QList<int> filas = c.filasAceptadas(int(d.terminos.size()));
        for (int &fila : filas)
            --fila;
        acepta << filas;
    }
    const ParesExportables p = paresDeTablero(d.terminos, d.definiciones, acepta);
    return mostrar(new VentanaEditor(*this, ListaEditable(d.titulo, p.pares), {}));
}

void Editores::recuperar()
{
    for (std::unique_ptr<Recuperacion> &copia : Recuperacion::huerfanas(carpetaDeRecuperacion())) {
        const std::optional<CopiaDeRecuperacion> leida = copia->leer();
        if (!leida) {
            copia->quitar();
            continue;
        }
        VentanaEditor *v = mostrar(new VentanaEditor(*this, ListaEditable(leida->titulo, leida->filas), leida->ruta));
        v->recuperada(std::move(copia));
    }
}

bool Editores::cerrarTodos()
{
    for (VentanaEditor *v : abiertos()) {
        if (!v->close())
            return false;
    }
    return true;
}

} // namespace tavirindo
