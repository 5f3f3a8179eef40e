// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A quiz or a list leaving the program for homework and for the school's platform: as
// one web page that plays it, or as Moodle's matching questions (Moodle XML or GIFT).
// Each asks where with the save chooser, writes through the one safe write, and says in
// a message what was written and what was left out.

#include "core/files/EscritorPaginaWeb.h"
#include "core/game/Anotador.h"

class QWidget;

namespace tavirindo {

class Dialogos;
class Mensajero;

struct ListaParaExportar
{
    QString titulo; // the list's, or the quiz's caption
    QList<TableroDePagina> tableros;
};

// A board of the game with the name its answers carry in the class results.
TableroDePagina tableroDePagina(const DatosDeTablero &datos, const IdentidadDeCuestionario &identidad);
// A list's boards as the game lays them out (as the editor's "Probar" plays them).
ListaParaExportar listaParaExportar(const ListaDePares &lista);

inline const QString kTituloPaginaWeb = QStringLiteral("Exportar página web");
inline const QString kTituloMoodle = QStringLiteral("Exportar para Moodle");

// carpeta: where the chooser starts, and where it was left (kept for the next time).
void exportarPaginaWeb(Dialogos &dialogos, Mensajero &mensajero, QWidget *padre, const ListaParaExportar &lista,
                       QString &carpeta);
void exportarParaMoodle(Dialogos &dialogos, Mensajero &mensajero, QWidget *padre, const ListaParaExportar &lista,
                        QString &carpeta);

} // namespace tavirindo
