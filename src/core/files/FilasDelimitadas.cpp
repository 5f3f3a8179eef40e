// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FilasDelimitadas.h"

namespace tavirindo {

namespace {

constexpr qsizetype kCamposGuardados = 2;

} // namespace

std::optional<FilaDelimitada> LectorDeFilas::siguiente()
{
    while (i_ < texto_.size()) {
        FilaDelimitada fila;
        fila.linea = linea_;
        conTexto_ = false;
        bool finDeFila = false;
        while (i_ < texto_.size() && !finDeFila) {
            const QChar c = texto_.at(i_);
            if (c == separador_) {
                ++i_;
                cerrarCampo(fila);
            } else if (c == u'\r' || c == u'\n') {
                saltarFinDeLinea();
                finDeFila = true;
            } else if (c == u'"' && soloEspacios_ && !tuvoComillas_) {
                // A quote opens a quoted field only at the start of the field; spaces
                // before it are allowed, as people type «perro, "un animal"».
                leerEntreComillas(fila);
            } else {
                const bool espacio = c.isSpace();
                if (!espacio) {
                    soloEspacios_ = false;
                    conTexto_ = true;
                    if (trasComillas_)
                        fila.comillaSuelta = true;
                    if (fila.numeroDeCampos >= kCamposGuardados)
                        fila.textoTrasLaSegunda = true;
                }
                if (fila.numeroDeCampos < kCamposGuardados)
                    campo_.append(c);
                ++i_;
            }
        }
        cerrarCampo(fila);
        if (conTexto_)
            return fila;
    }
    return std::nullopt;
}

void LectorDeFilas::leerEntreComillas(FilaDelimitada &fila)
{
    const int abre = linea_;
    const bool guardar = fila.numeroDeCampos < kCamposGuardados;
    campo_.clear();
    tuvoComillas_ = true;
    soloEspacios_ = false;
    conTexto_ = true; // "" is a field, even when empty
    ++i_;
    while (i_ < texto_.size()) {
        const QChar c = texto_.at(i_);
        if (c == u'"') {
            if (i_ + 1 < texto_.size() && texto_.at(i_ + 1) == u'"') {
                if (guardar)
                    campo_.append(u'"');
                else
                    fila.textoTrasLaSegunda = true;
                i_ += 2;
                continue;
            }
            ++i_;
            // Whatever follows up to the separator joins the field; anything but
            // spaces there is noted (see Separador.cpp).
            trasComillas_ = true;
            return;
        }
        if (c == u'\r' || c == u'\n') {
            const qsizetype antes = i_;
            saltarFinDeLinea();
            if (guardar)
                campo_.append(texto_.mid(antes, i_ - antes));
            continue;
        }
        if (guardar)
            campo_.append(c);
        else if (!c.isSpace())
            fila.textoTrasLaSegunda = true;
        ++i_;
    }
    if (comillaSinCerrar_ == 0)
        comillaSinCerrar_ = abre;
}

void LectorDeFilas::saltarFinDeLinea()
{
    if (texto_.at(i_) == u'\r' && i_ + 1 < texto_.size() && texto_.at(i_ + 1) == u'\n')
        ++i_;
    ++i_;
    ++linea_;
}

void LectorDeFilas::cerrarCampo(FilaDelimitada &fila)
{
    if (fila.numeroDeCampos < kCamposGuardados)
        fila.campos.append(campo_);
    ++fila.numeroDeCampos;
    campo_.clear();
    soloEspacios_ = true;
    tuvoComillas_ = false;
    trasComillas_ = false;
}

} // namespace tavirindo
