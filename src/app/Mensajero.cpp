/*
 * Shows the text in a blocking modal box with the program's title and one OK button.
 */
#include "app/Mensajero.h"

#include <QMessageBox>

namespace tavirindo {

void MensajeroModal::mostrar(QWidget *padre, const QString &texto)
{
    QMessageBox caja(QMessageBox::NoIcon, kTituloAplicacion, texto, QMessageBox::Ok, padre);
    caja.exec();
}

} // namespace tavirindo
