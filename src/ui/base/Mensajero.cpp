// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/Mensajero.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tavirindo {
namespace {

// The least width that shows a box's whole caption: the caption in a bold title font,
// plus the title bar's icon and buttons.
int anchoDelTitulo(const QString &titulo)
{
    QFont fuente = QApplication::font();
    fuente.setBold(true);
    return QFontMetrics(fuente).horizontalAdvance(titulo) + kBordesDelTitulo;
}

// A message box sizes itself to its text as it is shown: a short text would make it
// narrower than its caption, which the window manager then cuts.
class Caja final : public QMessageBox
{
public:
    Caja(const QString &titulo, const QString &texto, QWidget *padre)
        : QMessageBox(QMessageBox::NoIcon, titulo, QString(), QMessageBox::NoButton, padre)
    {
        // Left to guess, the box would take a text with a tag in it for rich text: a link
        // that runs a program, a picture that reads /dev/zero.
        setTextFormat(Qt::PlainText);
        setText(texto);
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        if (const int ancho = anchoDelTitulo(windowTitle()); width() < ancho)
            setFixedWidth(ancho);
    }
};

} // namespace

bool Mensajero::confirmar(QWidget *padre, const QString &titulo, const QString &texto)
{
    return preguntar(padre, {texto, {QStringLiteral("&Sí"), QStringLiteral("&No")}, 1, titulo}) == 0;
}

std::unique_ptr<QMessageBox> crearCajaDeMensaje(QWidget *padre, const QString &texto)
{
    auto caja = std::make_unique<Caja>(kTituloAplicacion, texto, padre);
    // One plain button: some styles put a tick on it.
    caja->addButton(QMessageBox::Ok)->setIcon(QIcon());
    return caja;
}

std::unique_ptr<QDialog> crearCajaDeLista(QWidget *padre, const QString &texto, const QStringList &lineas)
{
    auto caja = std::make_unique<QDialog>(padre);
    caja->setWindowTitle(kTituloAplicacion);
    auto *capa = new QVBoxLayout(caja.get());
    auto *etiqueta = new QLabel(texto);
    etiqueta->setObjectName(QStringLiteral("lblTexto"));
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setWordWrap(true);
    etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    capa->addWidget(etiqueta);

    // Each line a paragraph of its own, wrapped to the box: they are sentences, read whole.
    auto *lista = new QTextEdit;
    lista->setObjectName(QStringLiteral("txtLineas"));
    lista->setReadOnly(true);
    lista->setAcceptRichText(false);
    lista->setAccessibleName(texto);
    const QFontMetrics medidas(lista->font());
    QTextBlockFormat parrafo;
    parrafo.setBottomMargin(medidas.lineSpacing() / 3.0);
    QTextCursor cursor(lista->document());
    cursor.setBlockFormat(parrafo);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(parrafo);
        cursor.insertText(lineas.at(i));
    }
    lista->moveCursor(QTextCursor::Start);
    const int visibles = int(std::min<qsizetype>(lineas.size(), 12));
    lista->setMinimumHeight(medidas.lineSpacing() * visibles + 2 * lista->frameWidth()
                            + int(lista->document()->documentMargin() * 2));
    lista->setMinimumWidth(std::max(std::min(medidas.averageCharWidth() * 80, 640), anchoDelTitulo(kTituloAplicacion)));
    etiqueta->setBuddy(lista);
    capa->addWidget(lista, 1);

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok);
    botones->button(QDialogButtonBox::Ok)->setIcon(QIcon());
    QObject::connect(botones, &QDialogButtonBox::accepted, caja.get(), &QDialog::accept);
    capa->addWidget(botones);
    return caja;
}

std::unique_ptr<QMessageBox> crearCajaDePregunta(QWidget *padre, const Pregunta &pregunta)
{
    auto caja = std::make_unique<Caja>(pregunta.titulo, pregunta.texto, padre);
    const qsizetype n = pregunta.botones.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QMessageBox::ButtonRole rol = i == 0 ? QMessageBox::AcceptRole
                : i + 1 == n                       ? QMessageBox::RejectRole
                                                   : QMessageBox::DestructiveRole;
        QPushButton *boton = caja->addButton(pregunta.botones.at(i), rol);
        if (i == pregunta.predeterminado)
            caja->setDefaultButton(boton);
        if (i + 1 == n)
            caja->setEscapeButton(boton);
    }
    return caja;
}

void MensajeroModal::mostrar(QWidget *padre, const QString &texto) { crearCajaDeMensaje(padre, texto)->exec(); }

void MensajeroModal::mostrarLista(QWidget *padre, const QString &texto, const QStringList &lineas)
{
    crearCajaDeLista(padre, texto, lineas)->exec();
}

// The box closed by its title bar counts as the last button: cancel.
int MensajeroModal::preguntar(QWidget *padre, const Pregunta &pregunta)
{
    const std::unique_ptr<QMessageBox> caja = crearCajaDePregunta(padre, pregunta);
    caja->exec();
    const QAbstractButton *pulsado = caja->clickedButton();
    const int i = pulsado ? int(pregunta.botones.indexOf(pulsado->text())) : -1;
    return i < 0 ? int(pregunta.botones.size()) - 1 : i;
}

} // namespace tavirindo
