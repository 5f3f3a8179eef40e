#include "core/board/Casilla.h"

#include <QStringList>

namespace tavirindo {

Casilla::Casilla(Papel papel, QString titulo, int fila)
    : papel_(papel), titulo_(std::move(titulo)), fila_(fila)
{
}

QString Casilla::nombre() const
{
    return u"chk" + titulo_.split(u' ', Qt::SkipEmptyParts).join(u'_');
}

void Casilla::setMarcada(bool marcada)
{
    if (marcada == marcada_)
        return;
    marcada_ = marcada;
    avisarVista();
    if (manejador_)
        manejador_(*this);
}

void Casilla::setHabilitada(bool habilitada)
{
    if (habilitada == habilitada_)
        return;
    habilitada_ = habilitada;
    avisarVista();
}

void Casilla::clic()
{
    if (habilitada_)
        setMarcada(!marcada_);
}

} // namespace tavirindo
