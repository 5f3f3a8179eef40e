/*
 * Wraps Qt's colour and open-file dialogs so that a cancelled choice comes back as an empty
 * optional instead of an invalid colour or an empty path.
 */
#include "app/Dialogos.h"

#include <QColorDialog>
#include <QFileDialog>

namespace tavirindo {

std::optional<QColor> DialogosModales::elegirColor(QWidget *padre, const QColor &inicial, const QString &titulo)
{
    const QColor c = QColorDialog::getColor(inicial, padre, titulo);
    // QColorDialog returns an invalid colour when the user cancels.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QString> DialogosModales::elegirArchivo(QWidget *padre, const QString &titulo, const QString &filtro,
                                                      const QString &inicial)
{
    const QString ruta = QFileDialog::getOpenFileName(padre, titulo, inicial, filtro);
    // An empty path means the dialog was cancelled.
    if (ruta.isEmpty())
        return std::nullopt;
    return ruta;
}

} // namespace tavirindo
