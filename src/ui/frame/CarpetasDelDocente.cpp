// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/CarpetasDelDocente.h"

#include <QPromise>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace tavirindo {
namespace {

void carpetasDe(const CarpetaIndizada &c, QSet<QString> &r)
{
    // A folder that does not exist is not watched, but its subfolders are still walked.
    if (c.existe)
        r << c.ruta;
    for (const CarpetaIndizada &s : c.subcarpetas)
        carpetasDe(s, r);
}

} // namespace

CarpetasDelDocente::CarpetasDelDocente(QStringList carpetas, QObject *padre)
    : QObject(padre), carpetas_(std::move(carpetas))
{
    // At most two threads, shared with the background reads of Archivos.
    hilos_.setMaxThreadCount(2);
    connect(&escaneo_, &QFutureWatcher<IndiceDeCarpetas>::finished, this, &CarpetasDelDocente::terminado);
    calma_.setSingleShot(true);
    // The timer is single-shot and restarted by each change. A burst of directory changes
    // therefore gives one scan, 250 ms after the last.
    calma_.setInterval(250);
    connect(&calma_, &QTimer::timeout, this, &CarpetasDelDocente::actualizar);
    connect(&vigia_, &QFileSystemWatcher::directoryChanged, &calma_, qOverload<>(&QTimer::start));
    actualizar();
}

// A scan still running has nothing of this object: asked to stop, it ends at its next
// file, and its result goes nowhere.
CarpetasDelDocente::~CarpetasDelDocente()
{
    // Disconnecting first keeps terminado from running on a half-destroyed object when the
    // cancelled future finishes.
    escaneo_.disconnect(this);
    escaneo_.cancel();
}

void CarpetasDelDocente::actualizar()
{
    pedida_ = true;
    // Only one scan runs at a time. A request during a run is remembered once in otraVez_ and
    // served when the run ends.
    if (corriendo_) {
        otraVez_ = true;
        return;
    }
    otraVez_ = false;
    corriendo_ = true;
    escaneo_.setFuture(QtConcurrent::run(
            &hilos_,
            [](QPromise<IndiceDeCarpetas> &promesa, const QStringList &carpetas, const IndiceDeCarpetas &anterior) {
                IndiceDeCarpetas r = indizarCarpetas(carpetas, anterior, [&promesa] { return promesa.isCanceled(); });
                // A cancelled scan adds no result, which terminado checks through resultCount.
                if (!promesa.isCanceled())
                    promesa.addResult(std::move(r));
            },
            carpetas_, indice_));
}

void CarpetasDelDocente::terminado()
{
    corriendo_ = false;
    // A cancelled or resultless scan leaves the index, conocidas_ and the watched folders as they
    // were.
    if (!escaneo_.isCanceled() && escaneo_.future().resultCount() > 0) {
        IndiceDeCarpetas nuevo = escaneo_.result();
        // The first index always counts as a change, so the menu leaves "(leyendo…)" even when no
        // folder exists.
        const bool cambio = !conocidas_ || !(nuevo == indice_);
        indice_ = std::move(nuevo);
        conocidas_ = true;
        vigilar();
        if (cambio)
            Q_EMIT actualizadas();
    }
    // pedida_ clears only when no further scan is queued.
    if (otraVez_)
        actualizar();
    else
        pedida_ = false;
}

// Every folder of the index, and the teacher's folders themselves where they exist: a
// list added, removed or rewritten there changes its folder.
void CarpetasDelDocente::vigilar()
{
    QSet<QString> rutas;
    for (const CarpetaIndizada &c : indice_.carpetas)
        carpetasDe(c, rutas);
    const QStringList lista = vigia_.directories();
    const QSet<QString> vigiladas(lista.cbegin(), lista.cend());
    QStringList quitar;
    for (const QString &r : vigiladas)
        if (!rutas.contains(r))
            quitar << r;
    // Only the difference is applied, so folders watched already are not removed and added again.
    if (!quitar.isEmpty())
        vigia_.removePaths(quitar);
    QStringList agregar;
    for (const QString &r : rutas)
        if (!vigiladas.contains(r))
            agregar << r;
    if (!agregar.isEmpty())
        vigia_.addPaths(agregar);
}

} // namespace tavirindo
