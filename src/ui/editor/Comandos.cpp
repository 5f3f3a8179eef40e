// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/editor/Comandos.h"

#include "ui/editor/ModeloDePares.h"

namespace tavirindo {

// viejas must be the rows now at desde, as pasoDeFilas takes them from the list. The default
// selection is the block left in place: nuevas.size() rows from desde once done, viejas.size()
// rows once undone.
ComandoDeFilas::ComandoDeFilas(ModeloDePares &modelo, const QString &texto, int desde, QList<Par> viejas,
                               QList<Par> nuevas)
    : QUndoCommand(texto),
      modelo_(modelo),
      desde_(desde),
      viejas_(std::move(viejas)),
      nuevas_(std::move(nuevas)),
      hecho_ {desde, int(nuevas_.size())},
      deshecho_ {desde, int(viejas_.size())}
{ }

void ComandoDeFilas::elegir(FilasElegidas hecho, FilasElegidas deshecho)
{
    hecho_ = hecho;
    deshecho_ = deshecho;
}

void ComandoDeFilas::redo()
{
    // Redo and undo mirror each other. With desde_ 3, two old rows and one new, redo turns rows
    // 3–4 into one row at 3, and undo turns that row back into two.
    modelo_.aplicar(desde_, int(viejas_.size()), nuevas_);
    Q_EMIT modelo_.filasTocadas(hecho_.desde, hecho_.cuantas);
}

void ComandoDeFilas::undo()
{
    modelo_.aplicar(desde_, int(nuevas_.size()), viejas_);
    Q_EMIT modelo_.filasTocadas(deshecho_.desde, deshecho_.cuantas);
}

ComandoDeTitulo::ComandoDeTitulo(ModeloDePares &modelo, QString viejo, QString nuevo)
    : QUndoCommand(QStringLiteral("Escribir el título")),
      modelo_(modelo),
      viejo_(std::move(viejo)),
      nuevo_(std::move(nuevo))
{ }

void ComandoDeTitulo::redo() { modelo_.aplicarTitulo(nuevo_); }

void ComandoDeTitulo::undo() { modelo_.aplicarTitulo(viejo_); }

bool ComandoDeTitulo::mergeWith(const QUndoCommand *otro)
{
    // QUndoStack merges only steps of the same id, so otro is a ComandoDeTitulo. viejo_ stays the
    // title from before the first keystroke.
    nuevo_ = static_cast<const ComandoDeTitulo *>(otro)->nuevo_;
    // Typed back to what it was: no step at all, and a saved list is unchanged again.
    setObsolete(nuevo_ == viejo_);
    return true;
}

} // namespace tavirindo
