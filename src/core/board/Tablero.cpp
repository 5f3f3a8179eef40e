#include "core/board/Tablero.h"

#include "core/content/Registro.h"

namespace tavirindo {

Tablero::Tablero(int k, Oyente &oyente) : k_(k), contenido_(tavirindo::contenido(k)), oyente_(oyente)
{
    const int n = contenido_.filas.size();
    for (int r = 1; r <= n; ++r) {
        const Fila &f = contenido_.filas[r - 1];
        terminos_.emplace_back(Papel::Termino, QString::fromUtf8(f.termino), r);
        definiciones_.emplace_back(Papel::Definicion, QString::fromUtf8(f.definicion), r);
    }
    for (Casilla &t : terminos_)
        QObject::connect(&t, &Casilla::notificada, [this](Casilla *c) { alMarcarTermino(*c); });
    for (Casilla &d : definiciones_)
        QObject::connect(&d, &Casilla::notificada, [this](Casilla *c) { alMarcarDefinicion(*c); });
}

// A pick is final until the reset; a used term is refused. When the reset unticks a
// picked term, this runs nested and marks the term used.
void Tablero::alMarcarTermino(Casilla &t)
{
    t.setHabilitada(false);
    if (t.usada()) {
        const bool estabaMarcada = t.marcada();
        t.setMarcada(false); // runs this handler again, nested: it only re-enables the box
        t.setHabilitada(true);
        if (estabaMarcada) // the nested run finds the box already clear and stays quiet
            oyente_.mostrarMensaje(QStringLiteral("Esta pregunta no se puede volver a realizar"));
    } else if (!t.marcada()) {
        t.setMarca(Marca::Usado);
    }
}

void Tablero::alMarcarDefinicion(Casilla &d)
{
    bloquearCuestionario();
    const Clave clave = contenido_.filas[d.fila() - 1].acepta;
    int marcados = 0;
    int unico = 0;
    for (const Casilla &t : terminos_)
        if (t.marcada()) {
            ++marcados;
            unico = t.fila();
        }
    if (marcados == 1 && clave.acepta(unico))
        oyente_.respuestaCorrecta();
    else if (marcados >= 1)
        oyente_.respuestaIncorrecta();
    else
        oyente_.respuestaSinTermino();
}

void Tablero::bloquearCuestionario()
{
    for (Casilla &t : terminos_)
        t.setHabilitada(false);
    for (Casilla &d : definiciones_)
        d.setHabilitada(false);
}

// Every term before any definition, and each box unticked before it is enabled: a
// definition unticked while a term is still ticked would be judged and counted twice.
void Tablero::resetearCuestionario()
{
    for (Casilla &t : terminos_) {
        t.setMarcada(false);
        t.setHabilitada(true);
    }
    for (Casilla &d : definiciones_) {
        d.setMarcada(false);
        d.setHabilitada(true);
    }
}


} // namespace tavirindo
