// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/quiz/VentanaTableroTerminado.h"

#include "core/content/Unidades.h"
#include "ui/base/Plataforma.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavirindo {

namespace {

// The window's fixed width, passed through px() by colocarJuntoA when it sizes the window.
constexpr int kAncho = 5400; // twips
constexpr int kSeparacion = 120; // twips between the window and the quiz window

// Builds a word-wrapped label with the object name the caller gives. Plain-text format means a
// term holding "<" or "&" is shown as written, not read as markup.
QLabel *etiqueta(const QString &texto, const char *nombre, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setTextFormat(Qt::PlainText); // a teacher's list is plain text
    l->setWordWrap(true);
    return l;
}

// Wraps a text in Spanish guillemets, so casa becomes «casa».
QString entreComillas(const QString &texto) { return u'«' + texto + u'»'; }

} // namespace

// Writes one line per pair in cuenta.falladas, in that order. With conDefiniciones, a term "gato"
// with texts "felino" and "minino" gives «gato» → «felino» o «minino». Without it, the line is
// only «gato». No misses gives an empty string.
QString VentanaTableroTerminado::textoDeFallados(const RecuentoDeTablero &cuenta, bool conDefiniciones)
{
    QStringList lineas;
    for (const ParCorrecto &p : cuenta.falladas) {
        QStringList definiciones;
        for (const QString &d : p.textos)
            definiciones << entreComillas(d);
        // A missed term that has no definition texts is written alone, so no arrow is left with
        // nothing after it.
        if (!conDefiniciones || definiciones.isEmpty())
            lineas << entreComillas(p.termino);
        else
            lineas << entreComillas(p.termino) + u" → " + definiciones.join(u" o ");
    }
    return lineas.join(u'\n');
}

// Fills one vertical column from top to bottom: bold title, the count, the misses block or the
// all-correct line, the optional next-board link, then the close button pushed to the bottom
// right.
VentanaTableroTerminado::VentanaTableroTerminado(const Contenido &c, QAction *repasar)
    : VentanaHija(QStringLiteral("frmTablero_terminado"))
{
    setWindowTitle(QStringLiteral("Tablero terminado"));
    setWindowIcon(iconoDeRecurso(QStringLiteral(":/resultado")));
    auto *cliente = new QWidget;
    cliente->setFont(fuente("MS Sans Serif", 8.25));
    auto *columna = new QVBoxLayout(cliente);

    QLabel *titulo = etiqueta(c.titulo, "lblTablero", cliente);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    columna->addWidget(titulo);

    // The count comes straight from the record, so 7 right out of 10 terms reads "7 de 10
    // correctas".
    cuenta_ = etiqueta(QStringLiteral("%1 de %2 correctas").arg(c.cuenta.correctas).arg(c.cuenta.terminos), "lblCuenta",
                       cliente);
    cuenta_->setFont(fuente("MS Sans Serif", 14, true));
    columna->addWidget(cuenta_);

    // There are three outcomes. Misses are listed. No misses with every term right shows "¡Todas
    // correctas!". No misses but fewer right than terms shows neither line.
    if (!c.cuenta.falladas.isEmpty()) {
        QLabel *encabezado = etiqueta(c.conDefiniciones ? QStringLiteral("Lo fallado, con su pareja correcta:")
                                                        : QStringLiteral("Lo fallado:"),
                                      "lblLo_fallado", cliente);
        columna->addWidget(encabezado);
        // Made without a parent, because setWidget on the scroll area below takes it over.
        fallado_ = etiqueta(textoDeFallados(c.cuenta, c.conDefiniciones), "lblFallado", nullptr);
        fallado_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        fallado_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        encabezado->setBuddy(fallado_);
        // A board of long definitions scrolls rather than grow past the quiz window.
        auto *desplazable = new QScrollArea(cliente);
        desplazable->setObjectName(QStringLiteral("scrFallado"));
        desplazable->setWidgetResizable(true);
        desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        desplazable->setWidget(fallado_);
        // The list is capped at px(5400), the same twip figure as the window's width; a longer
        // list scrolls inside. Stretch factor 1 gives the scroll area the column's spare height.
        desplazable->setMaximumHeight(px(5400));
        columna->addWidget(desplazable, 1);

        repasar_ = new QPushButton(QStringLiteral("Repasar &lo fallado"), cliente);
        repasar_->setObjectName(QStringLiteral("cmdRepasar_lo_fallado"));
        // With a null action, the button stays enabled and a click does nothing. Otherwise it
        // copies the action's enabled state now and on every change, and a click triggers the
        // action.
        if (repasar) {
            repasar_->setEnabled(repasar->isEnabled());
            connect(repasar, &QAction::changed, repasar_,
                    [this, repasar] { repasar_->setEnabled(repasar->isEnabled()); });
            connect(repasar_, &QPushButton::clicked, repasar, &QAction::trigger);
        }
        columna->addWidget(repasar_, 0, Qt::AlignLeading);
    } else if (c.cuenta.correctas == c.cuenta.terminos) {
        columna->addWidget(etiqueta(QStringLiteral("¡Todas correctas!"), "lblTodas_correctas", cliente));
    }

    // Shown only when there is a next board. It is disabled when siguienteDisponible is false, and
    // a click re-emits as the abrirSiguiente signal.
    if (!c.siguiente.isEmpty()) {
        siguiente_ = new QCommandLinkButton(c.siguiente, QStringLiteral("El siguiente tablero de la lista"), cliente);
        siguiente_->setObjectName(QStringLiteral("cmdSiguiente_tablero"));
        siguiente_->setEnabled(c.siguienteDisponible);
        connect(siguiente_, &QCommandLinkButton::clicked, this, &VentanaTableroTerminado::abrirSiguiente);
        columna->addWidget(siguiente_);
    }

    columna->addStretch();
    auto *fila = new QHBoxLayout;
    fila->addStretch();
    cerrar_ = new QPushButton(QStringLiteral("&Cerrar"), cliente);
    cerrar_->setObjectName(QStringLiteral("cmdCerrar"));
    connect(cerrar_, &QPushButton::clicked, this, &QWidget::close);
    fila->addWidget(cerrar_);
    columna->addLayout(fila);

    setWidget(cliente);
}

void VentanaTableroTerminado::colocarJuntoA(const QMdiSubWindow *cuestionario)
{
    // Does nothing until the window sits in an MDI area and a quiz window is given.
    QMdiArea *area = mdiArea();
    if (!area || !cuestionario)
        return;
    // As tall as its wrapped texts need at its width, within the quiz window's height or
    // the area's, whichever is taller: the frame's share of the size is known in the area.
    const QSize marco = sizeHint() - widget()->sizeHint();
    const int ancho = px(kAncho);
    const QRect q = cuestionario->geometry();
    const QSize espacio = area->viewport()->size();
    // The height the client needs at the inner width, plus the frame. For example, needing 900
    // with the quiz at 600 and the viewport at 700 gives min(900, max(600, 700)) = 700.
    const int alto = widget()->heightForWidth(ancho - marco.width()) + marco.height();
    setFixedSize(ancho, std::min(alto, std::max(q.height(), espacio.height())));
    const int separacion = px(kSeparacion);
    // QRect::right() is left + width − 1, hence the +1. With a viewport 1000 wide, a quiz from 100
    // to 599, a width of 400 and a gap of 8: 608 + 400 overflows; 100 − 8 − 400 is negative; so x
    // = 1000 − 400 = 600.
    int x = q.right() + 1 + separacion;
    if (x + width() > espacio.width())
        x = q.left() - separacion - width() >= 0 ? q.left() - separacion - width()
                                                 : std::max(0, espacio.width() - width());
    move(x, q.top());
}

} // namespace tavirindo
