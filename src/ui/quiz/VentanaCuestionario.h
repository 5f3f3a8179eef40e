#pragma once
// A quiz window: a view of its board, two columns of check boxes laid out from the
// quiz's content record, in the category's colour.

#include "ui/base/VentanaHija.h"

#include <vector>

namespace tavirindo {

class Tablero;
class CasillaVista;

class VentanaCuestionario : public VentanaHija {
public:
    explicit VentanaCuestionario(Tablero &tablero);

    int k() const { return k_; }
    const std::vector<CasillaVista *> &terminos() const { return terminos_; }
    const std::vector<CasillaVista *> &definiciones() const { return definiciones_; }

private:
    int k_;
    std::vector<CasillaVista *> terminos_;
    std::vector<CasillaVista *> definiciones_;
};

} // namespace tavirindo
