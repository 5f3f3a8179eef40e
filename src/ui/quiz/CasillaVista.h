// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The check box of a quiz window: a QCheckBox whose caption wraps over as many lines
// as its rectangle allows, and whose whole rectangle takes clicks. It is a view of a
// box of the board: the player's toggles go to the board (from toggled(), so that a
// screen reader's toggle action plays too) and the box's state comes back from it.

#include "core/board/Casilla.h"

#include <QCheckBox>
#include <QPointer>
#include <QStaticText>
#include <QStyleOptionButton>
#include <vector>

namespace tavirindo {

class CasillaVista : public QCheckBox
{
public:
    CasillaVista(Casilla &casilla, QWidget *padre);

    // Null once the board has gone; the view then keeps its last look.
    Casilla *casilla() const { return casilla_; }
    // The object name a box's caption gives it: "chk" and its words joined by "_".
    static QString nombrePara(const QString &titulo);

    // Where the caption is drawn, beside the indicator.
    QRect rectTexto() const;

    // The caption wrapped to the width of rectTexto(): its lines and the pitch between
    // them. Lines draw a pixel or two closer where that lets a long caption fit.
    struct Renglones
    {
        QList<QString> lineas;
        int paso = 0;
        int alto() const { return int(lineas.size()) * paso; }
        int ancho = 0;
    };
    Renglones renglones() const;
    // Lets go of the lines kept for painting, wrapped and shaped; the next paint makes them
    // again. A window nobody works in need not hold them.
    void soltarLineas();

    // What the box shows of the right pair while a miss is shown: the definition that
    // was the ticked term's pair (framed, with a check mark), or the one chosen wrongly
    // (a cross). A used term shows how its answer went by itself, from its board.
    enum class Senal { Ninguna, ParejaCorrecta, EleccionIncorrecta };
    void setSenal(Senal senal);
    Senal senal() const { return senal_; }

    // Takes the keyboard focus, also while the board holds the box disabled (a picked
    // term): the player's place in the window is where the player left it.
    void enfocar(Qt::FocusReason motivo);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool hitButton(const QPoint &pos) const override;
    bool focusNextPrevChild(bool next) override;

private:
    void seguirCasilla();
    void avisarPresion();
    void pintarIndicador(QPainter &p, const QStyleOptionButton &ind) const;
    // The marks of the right pair and of an answered term, over the caption at its end.
    void pintarSenales(QPainter &p, const QRect &area, const Renglones &rs, int arriba) const;
    void pintarInsignia(QPainter &p, const QRect &donde, bool bien) const;
    Juicio juicioVisible() const;
    void describir();

    QPointer<Casilla> casilla_;
    bool siguiendo_ = false; // true while the widget copies the board's state
    Senal senal_ = Senal::Ninguna;

    // The lines depend only on the caption, the font, the size, the style and the
    // resolution: kept from one paint to the next, made anew when one of them changes.
    struct Clave
    {
        QString texto;
        QFont fuente;
        QSize tamano;
        const QStyle *estilo = nullptr;
        int dpi = 0;
        bool operator==(const Clave &) const = default;
    };
    mutable Clave claveRenglones_;
    mutable Renglones renglones_;
    mutable bool renglonesValidos_ = false;
    // The lines shaped once, for the paints that follow (shaping costs more than drawing).
    mutable std::vector<QStaticText> estaticos_;
};

} // namespace tavirindo
