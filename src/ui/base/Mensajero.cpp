// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/Mensajero.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace tavirindo {

std::unique_ptr<QMessageBox> crearCajaDeMensaje(QWidget *padre, const QString &texto, const QStringList &lineas)
{
    auto caja
            = std::make_unique<QMessageBox>(QMessageBox::NoIcon, kTituloAplicacion, QString(), QMessageBox::Ok, padre);
    // Left to guess, the box would take a text with a tag in it for rich text: a link
    // that runs a program, a picture that reads /dev/zero.
    caja->setTextFormat(Qt::PlainText);
    caja->setText(texto);
    // One plain button: some styles put a tick on it.
    caja->button(QMessageBox::Ok)->setIcon(QIcon());
    // A short text would make the box narrower than its caption, which the window
    // manager then cuts. The caption in a bold title font, plus the title bar's icon and
    // buttons, sets the least width.
    QFont titulo = QApplication::font();
    titulo.setBold(true);
    const int ancho = QFontMetrics(titulo).horizontalAdvance(kTituloAplicacion) + kBordesDelTitulo;
    auto *rejilla = qobject_cast<QGridLayout *>(caja->layout());
    if (!rejilla)
        return caja;
    if (!lineas.isEmpty()) {
        // Between the text and the button.
        auto *lista = new QPlainTextEdit(caja.get());
        lista->setObjectName(QStringLiteral("txtLineas"));
        lista->setReadOnly(true);
        lista->setLineWrapMode(QPlainTextEdit::NoWrap);
        lista->setPlainText(lineas.join(u'\n'));
        lista->setAccessibleName(texto);
        const QFontMetrics medidas(lista->font());
        const int visibles = int(std::min<qsizetype>(lineas.size(), 12));
        lista->setMinimumHeight(medidas.lineSpacing() * visibles + 2 * lista->frameWidth()
                                + int(lista->document()->documentMargin() * 2));
        lista->setMinimumWidth(std::min(medidas.averageCharWidth() * 80, 640));
        auto *botones = caja->findChild<QDialogButtonBox *>();
        if (botones)
            rejilla->removeWidget(botones);
        const int fila = rejilla->rowCount();
        rejilla->addWidget(lista, fila, 0, 1, rejilla->columnCount());
        if (botones)
            rejilla->addWidget(botones, fila + 1, 0, 1, rejilla->columnCount());
    }
    rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), rejilla->rowCount(), 0, 1,
                     rejilla->columnCount());
    return caja;
}

void MensajeroModal::mostrar(QWidget *padre, const QString &texto) { crearCajaDeMensaje(padre, texto)->exec(); }

void MensajeroModal::mostrarLista(QWidget *padre, const QString &texto, const QStringList &lineas)
{
    crearCajaDeMensaje(padre, texto, lineas)->exec();
}

} // namespace tavirindo
