// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/base/Nombres.h"

#include "core/content/Catalogo.h"

namespace tavirindo::nombres {
namespace {

QString utf8(const char *s) { return QString::fromUtf8(s); }

} // namespace

QString submenu(const Categoria &cat) { return u"mnuCuestionarios" + utf8(cat.palabra); }
QString selector(const Categoria &cat) { return u"frmMenú_" + utf8(cat.plural); }
QString tituloSelector(const Categoria &cat) { return u"Menú " + utf8(cat.plural); }

QString ventana(const Cuestionario &q) { return u"frm" + utf8(q.cat().palabra) + QString::number(q.numero); }
QString item(const Cuestionario &q)
{
    // The plural here ("Miscelánias") but the singular in the window's own name.
    return u"mnuCuestionarios" + utf8(q.cat().plural) + utf8(q.cat().palabra) + QString::number(q.numero);
}
QString etiqueta(const Cuestionario &q) { return u"lbl" + utf8(q.cat().palabra) + QString::number(q.numero); }

} // namespace tavirindo::nombres
