// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Exportar página web..." and "Exportar para Moodle..." on the quiz in front: a built-in
// quiz as it is, a board of a teacher's file as the whole list, under its own title.

#include "ui/base/ExportarLista.h"

class QMdiArea;

namespace tavirindo {

class Archivos;
class Dialogos;
class Juego;
class Mensajero;

class Exportaciones
{
public:
    Exportaciones(QMdiArea *area, Juego &juego, const Archivos &archivos, Mensajero &mensajero, Dialogos &dialogos);

    void paginaWeb();
    void paraMoodle();
    // What either writes for quiz k; nothing when k is no quiz.
    std::optional<ListaParaExportar> listaDe(int k) const;

private:
    std::optional<ListaParaExportar> alFrente();

    QMdiArea *area_;
    Juego &juego_;
    const Archivos &archivos_;
    Mensajero &mensajero_;
    Dialogos &dialogos_;
    QString carpeta_;
};

} // namespace tavirindo
