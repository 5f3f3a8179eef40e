// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pupil's review boxes while the program runs: the progress folder read off the
// window's thread when the pupil is known, then each answer written to the pupil's
// session file and added to the boxes. "Repaso del día" opens the pairs due today as
// boards; "Borrar mi progreso" deletes the pupil's files. Answers given while the folder
// is being read wait for it, so that none is counted twice.

#include "core/game/Anotador.h"
#include "core/learning/Cajas.h"
#include "core/learning/Cuaderno.h"

#include <QFutureWatcher>
#include <QObject>
#include <memory>

namespace tavirindo {

class Juego;
class LectorDeCarpeta;

class Repasos : public QObject, public Anotador
{
    Q_OBJECT
public:
    inline static const QString kTitulo = QStringLiteral("Repaso del día");

    // carpeta: where the progress files are (the account's own by default).
    explicit Repasos(Juego &juego, const QString &carpeta = {}, QObject *padre = nullptr);
    ~Repasos() override;

    // Whose progress: reads the pupil's boxes, unless they are known already.
    void setAlumno(const QString &alumno);
    const QString &alumno() const { return alumno_; }
    const QString &carpeta() const { return carpeta_; }

    bool conocido() const { return conocido_; } // read, for this pupil
    bool leyendo() const;
    const aprendizaje::Cajas &cajas() const { return cajas_; }
    qsizetype pendientes(QDate hoy = QDate::currentDate()) const;

    // The pairs due today, the most overdue first, as boards of at most ten pairs; the
    // first opens. The boards of an earlier review are replaced.
    void abrirRepaso(QDate hoy = QDate::currentDate());
    const QList<int> &tablerosDeRepaso() const { return repaso_; }
    // A board that mixes pairs of several lists (by its fingerprint): each answer in it
    // counts for its pair's own list.
    void agregarTableroMixto(const QString &huella, const aprendizaje::Origenes &origenes);

    // Deletes the pupil's progress files, off the window's thread; borrado() tells when
    // done, with the files that could not be deleted.
    void borrar();

    void respondida(const RespuestaDada &r) override;
    void contadorReiniciado() override { } // the boxes outlive the counters

Q_SIGNALS:
    void cambiado(); // the boxes, or whether they are known
    void borrado(const QStringList &fallos);

private:
    void leer();
    void leido();
    void anotar(const RespuestaDada &r);

    Juego &juego_;
    QString carpeta_;
    QString alumno_;
    std::shared_ptr<LectorDeCarpeta> lector_; // one reading at a time
    QFutureWatcher<aprendizaje::Cajas> lectura_;
    QFutureWatcher<QStringList> borrando_;
    bool releer_ = false;
    bool conocido_ = false;
    aprendizaje::Cajas cajas_;
    std::unique_ptr<aprendizaje::Cuaderno> cuaderno_;
    QList<RespuestaDada> enEspera_; // given while the folder was read
    QHash<QString, aprendizaje::Origenes> origenes_; // the review boards', by fingerprint
    QList<int> repaso_;
};

} // namespace tavirindo
