// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame/MenusDeProgreso.h"

#include "core/results/Cuenta.h"
#include "ui/base/Mensajero.h"
#include "ui/learning/Repasos.h"
#include "ui/learning/VentanaProgreso.h"
#include "ui/results/Registro.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace tavirindo {

// The pupil is the recorded player while results are being recorded, and otherwise the account's
// name. Both are read at the moment of each change, not when this runs.
void seguirAlAlumno(Repasos &repasos, Registro &registro)
{
    const auto alumno = [&registro] { return registro.grabando() ? registro.jugador() : nombreDeLaCuenta(); };
    QObject::connect(&registro, &Registro::jugadorCambiado, &repasos,
                     [&repasos, alumno] { repasos.setAlumno(alumno()); });
    // With the name to be asked, the reading waits for it; otherwise it starts now.
    const AjustesDeResultados &a = registro.ajustes();
    if (!(a.activo() && a.preguntarNombre))
        repasos.setAlumno(alumno());
}

namespace {

// The item is inserted before whichever of the first separator or the reset item comes first. If
// neither exists, the null position appends it at the end.
QAction *agregarRepasoDelDia(QMenu *cuestionarios, Repasos &repasos)
{
    QAction *a = new QAction(Repasos::kTitulo, cuestionarios);
    // With the review of the misses, before the counter's group.
    QAction *antes = nullptr;
    for (QAction *b : cuestionarios->actions())
        if (!antes
            && (b->objectName() == u"mnuCuestionariosSeparador1" || b->objectName() == u"mnuCuestionariosResetear_Contador"))
            antes = b;
    cuestionarios->insertAction(antes, a);
    a->setObjectName(QStringLiteral("mnuCuestionariosRepaso_del_día"));
    // With 5 reviews pending, the text reads "Repaso del día (5)" and the item is enabled. With
    // none, the count is dropped and the item is disabled; "l" stays its access key.
    const auto actualizar = [a, &repasos] {
        const qsizetype n = repasos.pendientes();
        a->setText(n > 0 ? QStringLiteral("Repaso de&l día (%1)").arg(n) : QStringLiteral("Repaso de&l día"));
        a->setEnabled(n > 0);
    };
    // This first call sets the count right away, before any change or opening of the menu.
    actualizar();
    // The action is the context of these connections, so they end when the action is deleted.
    QObject::connect(&repasos, &Repasos::cambiado, a, actualizar);
    // A day may have ended since: counted again each time the menu opens.
    QObject::connect(cuestionarios, &QMenu::aboutToShow, a, actualizar);
    QObject::connect(a, &QAction::triggered, &repasos, [&repasos] { repasos.abrirRepaso(); });
    return a;
}

QAction *agregarMiProgreso(QMenu *ver, Repasos &repasos, QWidget *ventana)
{
    QAction *a = ver->addAction(QStringLiteral("Mi &progreso"));
    a->setObjectName(QStringLiteral("mnuVerMi_progreso"));
    // The QPointer lives in a shared_ptr so that every copy of the slot sees the same window. It
    // becomes null once the window deletes itself on close, and the next trigger then builds a new
    // window.
    auto abierta = std::make_shared<QPointer<VentanaProgreso>>();
    QObject::connect(a, &QAction::triggered, &repasos, [&repasos, ventana, abierta] {
        if (!*abierta) {
            *abierta = new VentanaProgreso(repasos, ventana);
            (*abierta)->setAttribute(Qt::WA_DeleteOnClose);
        }
        (*abierta)->show();
        (*abierta)->raise();
        (*abierta)->activateWindow();
    });
    return a;
}

QAction *agregarBorrarProgreso(QMenu *formato, Repasos &repasos, Mensajero &mensajero, QWidget *ventana)
{
    QAction *a = formato->addAction(QStringLiteral("Borrar mi pro&greso..."));
    a->setObjectName(QStringLiteral("mnuFormatoBorrar_mi_progreso"));
    // Erasing happens only after confirmation. Its outcome comes back separately through the
    // borrado signal.
    QObject::connect(a, &QAction::triggered, &repasos, [&repasos, &mensajero, ventana] {
        if (mensajero.confirmar(ventana, QStringLiteral("Borrar mi progreso"),
                                QStringLiteral("¿Desea borrar el progreso de %1 guardado en esta cuenta? Las cajas de "
                                               "repaso empiezan de nuevo y el «Repaso del día» queda vacío. Los "
                                               "resultados de la clase no cambian. No se puede deshacer.")
                                        .arg(repasos.alumno())))
            repasos.borrar();
    });
    // Only failures are reported, as a list of files; a full erase shows nothing.
    QObject::connect(&repasos, &Repasos::borrado, a, [&mensajero, ventana](const QStringList &fallos) {
        if (!fallos.isEmpty())
            mensajero.mostrarLista(ventana, QStringLiteral("No se pudieron borrar estos archivos del progreso:"),
                                   fallos);
    });
    return a;
}

} // namespace

// The menus are found by the object names the frame gives them, so this must run after they are
// built; the frame calls it after crearMenus. Any menu not found just loses its item.
void agregarMenusDeProgreso(QWidget *marco, Repasos &repasos, Mensajero &mensajero)
{
    if (auto *m = marco->findChild<QMenu *>(QStringLiteral("mnuCuestionarios")))
        agregarRepasoDelDia(m, repasos);
    if (auto *m = marco->findChild<QMenu *>(QStringLiteral("mnuVer")))
        agregarMiProgreso(m, repasos, marco);
    if (auto *m = marco->findChild<QMenu *>(QStringLiteral("mnuFormato")))
        agregarBorrarProgreso(m, repasos, mensajero, marco);
}

} // namespace tavirindo
