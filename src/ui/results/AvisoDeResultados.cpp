// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/results/AvisoDeResultados.h"

#include "ui/results/Registro.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace tavirindo {

// The frame is the connections' context, so they end with it. A notice finds or creates the one
// label, adds it with stretch 1, and shows the bar. A withdrawal uses findChild, so no status bar
// is created just to hide it; the label stays for the next notice.
void mostrarAvisosDeResultados(Registro &registro, QMainWindow *marco)
{
    QObject::connect(&registro, &Registro::avisoSinRespuesta, marco, [marco](const QString &texto) {
        QStatusBar *barra = marco->statusBar(); // made on first use
        auto *aviso = barra->findChild<QLabel *>(QStringLiteral("lblAvisoResultados"));
        if (!aviso) {
            aviso = new QLabel;
            aviso->setObjectName(QStringLiteral("lblAvisoResultados"));
            aviso->setTextFormat(Qt::PlainText);
            barra->addWidget(aviso, 1);
        }
        aviso->setText(texto);
        aviso->show();
        barra->show();
    });
    QObject::connect(&registro, &Registro::avisoRetirado, marco, [marco] {
        if (QStatusBar *barra = marco->findChild<QStatusBar *>())
            barra->hide();
    });
}

} // namespace tavirindo
