#pragma once
// Modal messages: no icon, one OK button, the program's title. Tests put a recorder
// in place of the real message box, which would block a headless run forever.

#include <QString>

class QWidget;

namespace tavirindo {

inline const QString kTituloAplicacion = QStringLiteral("Tavirindo Versión 1.0e");

class Mensajero {
public:
    virtual ~Mensajero() = default;
    virtual void mostrar(QWidget *padre, const QString &texto) = 0;
};

class MensajeroModal final : public Mensajero {
public:
    void mostrar(QWidget *padre, const QString &texto) override;
};

} // namespace tavirindo
