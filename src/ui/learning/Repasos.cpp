// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/learning/Repasos.h"

#include "core/game/Juego.h"
#include "core/learning/Historial.h"
#include "core/results/Lector.h"
#include "ui/learning/AbrirTableros.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace tavirindo {

using namespace aprendizaje;

Repasos::Repasos(Juego &juego, const QString &carpeta, QObject *padre)
    : QObject(padre),
      juego_(juego),
      carpeta_(carpeta.isEmpty() ? carpetaDeProgreso() : carpeta),
      lector_(std::make_shared<LectorDeCarpeta>())
{
    // Each finished reading goes through leido, which may drop it.
    connect(&lectura_, &QFutureWatcher<Cajas>::finished, this, &Repasos::leido);
    // After a deletion, the files that could not be removed are reported, then the folder is read
    // again.
    connect(&borrando_, &QFutureWatcher<QStringList>::finished, this, [this] {
        Q_EMIT borrado(borrando_.result());
        leer(); // what is left: nothing of this pupil's
    });
    // The game reports answers to this object until the destructor unsets it.
    juego_.setProgreso(this);
}

Repasos::~Repasos()
{
    juego_.setProgreso(nullptr);
    // Blocks until any reading or deletion still running in the pool is over.
    lectura_.waitForFinished();
    borrando_.waitForFinished();
    // Answers still waiting for the reading are the pupil's all the same.
    if (!enEspera_.isEmpty() && !alumno_.isEmpty()) {
        Cuaderno c(carpeta_, alumno_);
        for (const RespuestaDada &r : std::as_const(enEspera_))
            c.anotar(r);
    }
}

bool Repasos::leyendo() const { return lectura_.isRunning() || borrando_.isRunning(); }

qsizetype Repasos::pendientes(QDate hoy) const { return conocido_ ? cuantosPendientes(cajas_, hoy) : 0; }

void Repasos::setAlumno(const QString &alumno)
{
    // A pupil already known or being read is not read twice. The same name with nothing known and
    // nothing running is read again.
    if (alumno == alumno_ && (conocido_ || leyendo()))
        return;
    // Answers of the pupil before, given while the folder was read, are theirs.
    if (!enEspera_.isEmpty() && !alumno_.isEmpty()) {
        Cuaderno anterior(carpeta_, alumno_);
        for (const RespuestaDada &r : std::as_const(enEspera_))
            anterior.anotar(r);
    }
    enEspera_.clear();
    // Everything known of the pupil before is dropped, and cambiado is emitted before the new
    // reading, so nothing shows as due meanwhile.
    cuaderno_.reset();
    alumno_ = alumno;
    conocido_ = false;
    cajas_ = {};
    Q_EMIT cambiado();
    leer();
}

void Repasos::leer()
{
    // Only one reading runs at a time; leido starts the next one.
    if (lectura_.isRunning()) {
        releer_ = true; // the pupil changed meanwhile: that reading is not this one's
        return;
    }
    // The worker gets copies of the reader's pointer, the folder and the pupil, so it touches no
    // member.
    lectura_.setFuture(QtConcurrent::run([lector = lector_, carpeta = carpeta_, alumno = alumno_] {
        return leerCajas(*lector, carpeta, alumno);
    }));
}

void Repasos::leido()
{
    // A reading overtaken by a change of pupil, or one that overlapped a deletion, is dropped.
    // During a deletion, the deletion's own end calls leer.
    if (releer_ || borrando_.isRunning()) {
        releer_ = false;
        if (!borrando_.isRunning())
            leer();
        return;
    }
    cajas_ = lectura_.result();
    conocido_ = true;
    // The new notebook learns again which lists each review board's pairs come from.
    cuaderno_ = std::make_unique<Cuaderno>(carpeta_, alumno_);
    for (auto it = origenes_.cbegin(); it != origenes_.cend(); ++it)
        cuaderno_->agregarRepaso(it.key(), it.value());
    // enEspera_ is emptied before replaying, so each queued answer is noted once.
    const QList<RespuestaDada> espera = std::exchange(enEspera_, {});
    for (const RespuestaDada &r : espera)
        anotar(r);
    Q_EMIT cambiado();
}

void Repasos::respondida(const RespuestaDada &r)
{
    // Until the boxes are known, answers are queued and noted in leido.
    if (!conocido_ || !cuaderno_) {
        enEspera_ << r;
        return;
    }
    anotar(r);
    Q_EMIT cambiado();
}

void Repasos::anotar(const RespuestaDada &r)
{
    // Each attempt the notebook records moves the pair in the boxes held here.
    for (const Intento &i : cuaderno_->anotar(r))
        cajas_.anotar(i);
}

void Repasos::abrirRepaso(QDate hoy)
{
    if (!conocido_)
        return;
    ListaDePares lista;
    lista.titulo = kTitulo;
    Origenes origenes;
    // For example, a pair due from lists A and B gets origin A here, and only B's copy stays due.
    for (const EstadoDePar &p : aprendizaje::pendientes(cajas_, hoy)) {
        // The same pair due from two lists comes once; the other stays for the next review.
        const QString clave = claveDeOrigen(p.termino, p.definicion);
        if (origenes.contains(clave))
            continue;
        origenes.insert(clave, p.lista);
        lista.pares.append({p.termino, p.definicion});
    }
    // With nothing due, no board is opened, replaced or retired.
    if (lista.pares.isEmpty())
        return;
    // The old boards' huellas are removed before abrirTableros, which replaces their data under
    // the same k.
    for (int k : std::as_const(repaso_))
        origenes_.remove(identidadDe(k, juego_.datos(k)).huella);
    repaso_ = abrirTableros(juego_, lista, repaso_);
    for (int k : std::as_const(repaso_))
        agregarTableroMixto(identidadDe(k, juego_.datos(k)).huella, origenes);
}

void Repasos::agregarTableroMixto(const QString &huella, const Origenes &origenes)
{
    origenes_.insert(huella, origenes);
    // Without a notebook (while reading), origenes_ keeps the entry and leido passes it on.
    if (cuaderno_)
        cuaderno_->agregarRepaso(huella, origenes);
}

void Repasos::borrar()
{
    // One deletion at a time; a second call while one runs does nothing.
    if (borrando_.isRunning())
        return;
    cuaderno_.reset(); // its file closed, to go with the others
    conocido_ = false;
    cajas_ = {};
    Q_EMIT cambiado();
    // The worker gets copies of the folder and pupil; the failures it collects reach borrado.
    borrando_.setFuture(QtConcurrent::run([carpeta = carpeta_, alumno = alumno_] {
        QStringList fallos;
        borrarProgreso(carpeta, alumno, &fallos);
        return fallos;
    }));
}

} // namespace tavirindo
