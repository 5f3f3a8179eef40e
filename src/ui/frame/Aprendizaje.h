// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the frame adds for learning from mistakes: "Repasar lo fallado" (the pairs missed
// in this counting period as boards of their own), "Mostrar la respuesta correcta" (the
// right pair on the board after a miss, kept in the settings), and "Tablero terminado"
// beside a quiz whose terms are all used.

#include "core/game/TablerosDeLista.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMdiArea;
class QMenu;

namespace tavirindo {

class Archivos;
class Editores;
class Escritorio;
class Mensajero;
class Repasos;
class VentanaTableroTerminado;

class Aprendizaje : public QObject
{
public:
    Aprendizaje(QMdiArea *area, Escritorio &escritorio, Archivos &archivos, Editores &editores, Mensajero &mensajero);
    ~Aprendizaje() override;

    // The commands, each where it belongs.
    void agregarAlMenuCuestionarios(QMenu *cuestionarios);
    void agregarAlMenuFormato(QMenu *formato);

    // Builds a fresh review of what was missed and opens its first board; the boards of
    // the last review are replaced, their windows closed. Nothing while nothing is missed.
    void repasarLoFallado();
    const TablerosDeLista &repaso() const { return repaso_; }

    // Other lists played as boards (a review of another kind): their boards end with a
    // command for the next one too. The series must outlive this object or be taken out.
    void agregarSerie(const TablerosDeLista *serie) { series_ << serie; }
    void quitarSerie(const TablerosDeLista *serie) { series_.removeAll(serie); }

    // The board after quiz k in its list (a file's, a try's, a review's), or 0.
    int siguienteDe(int k) const;

    QAction *accionRepasar() const { return repasar_; }
    QAction *accionMostrarRespuesta() const { return mostrar_; }
    VentanaTableroTerminado *ventanaTerminado() const;

    // The pupil's review boxes: a review's answers are filed under each pair's own quiz.
    void setRepasos(Repasos *repasos) { repasos_ = repasos; }

    // The settings' files: the user's and the school's (tests use their own).
    void setArchivosDeAjustes(const QString &usuario, const QStringList &sistema);

private:
    void releerAjuste();
    void cambiarMostrarRespuesta(bool mostrar);
    void tableroTerminado(int k);

    QMdiArea *area_;
    Escritorio &escritorio_;
    Archivos &archivos_;
    Editores &editores_;
    Mensajero &mensajero_;
    TablerosDeLista repaso_;
    Repasos *repasos_ = nullptr;
    QList<const TablerosDeLista *> series_;
    QString archivoUsuario_;
    QStringList archivosSistema_;
    QAction *repasar_ = nullptr;
    QAction *mostrar_ = nullptr;
    QPointer<VentanaTableroTerminado> terminado_;
};

} // namespace tavirindo
