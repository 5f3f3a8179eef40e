#include "ui/quiz/VentanaCuestionario.h"

#include "ui/base/Medidas.h"
#include "ui/base/Plataforma.h"
#include "core/content/Unidades.h"
#include "ui/quiz/CasillaVista.h"
#include "core/board/Tablero.h"
#include "core/content/Catalogo.h"
#include "core/content/Registro.h"

namespace tavirindo {
namespace {

QFont fuenteDe(const Fuente &f, const QFont &estandar)
{
    return f.definida() ? fuente(f.familia, f.puntos, f.negrita) : estandar;
}


} // namespace

VentanaCuestionario::VentanaCuestionario(Tablero &tablero)
    : VentanaHija(catalogo::cuestionario(tablero.k()).nombreVentana()), k_(tablero.k())
{
    const Cuestionario &q = catalogo::cuestionario(k_);
    const ContenidoCuestionario &c = tablero.contenido();
    setWindowTitle(q.textoTitulo());
    setWindowIcon(QIcon(u":/categorias/" + QString::fromUtf8(q.cat().icono) + u".png"));

    auto *cliente = new QWidget;
    cliente->setAutoFillBackground(true);
    QPalette pal = cliente->palette();
    pal.setColor(QPalette::Window, colorBGR(q.cat().color));
    pal.setColor(QPalette::Button, colorBGR(q.cat().color));
    cliente->setPalette(pal);
    const QFont estandar = c.fuenteVentana.definida() ? fuenteDe(c.fuenteVentana, {}) : fuente("MS Sans Serif", 8.25);
    cliente->setFont(estandar);

    const Disposicion d = disponer(c);
    QWidget *anterior = nullptr;
    for (int i = 0; i < c.filas.size(); ++i) {
        auto *t = new CasillaVista(tablero.terminos()[i], cliente);
        t->setGeometry(pixeles(d.terminos[i]));
        t->setFont(fuenteDe(fuenteTermino(c, i + 1), estandar));
        auto *def = new CasillaVista(tablero.definiciones()[i], cliente);
        def->setGeometry(pixeles(d.definiciones[i]));
        def->setFont(fuenteDe(fuenteDefinicion(c, i + 1), estandar));
        // Tab order row by row: the term, then the definition beside it.
        if (anterior)
            setTabOrder(anterior, t);
        setTabOrder(t, def);
        anterior = def;
        for (CasillaVista *c : {t, def})
            connect(c, &QAbstractButton::pressed, this, [this, c] { recordarFoco(c); });
        terminos_.push_back(t);
        definiciones_.push_back(def);
    }
    setWidget(cliente);
    setFixedSize(px(kLugarCuestionario.width), px(kLugarCuestionario.height)); // where the frame places it too
}


} // namespace tavirindo
