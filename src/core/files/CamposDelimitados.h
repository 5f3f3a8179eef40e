// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Delimited records (RFC 4180) over decoded text or over bytes, in one pass: a field
// in double quotes may hold the separator, line breaks and doubled quotes; lines end
// in CRLF, LF or CR. Fields are views into the text where they can be, copies where
// quotes had to be undone. The rules in which the word lists and the results files
// differ are options.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <type_traits>
#include <utility>

namespace tavirindo {

struct ReglasDeCampos
{
    bool espaciosAntesDeComilla = false; // «a, "b"»: the quote still opens the field
    bool unirTrasComilla = false; // what follows a closing quote joins the field, else dropped
    bool cortadaIncompleta = false; // a last line with no line end (or a lone CR) is not read
    qsizetype camposGuardados = 2; // the fields kept; the rest are only counted
};

template <typename Vista>
class LectorDeCampos
{
    using Car = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<Vista>()[0])>>;
    using Copia = std::conditional_t<std::is_same_v<Vista, QStringView>, QString, QByteArray>;

public:
    enum class Lectura { Fila, Cortado, Fin };

    LectorDeCampos(Vista texto, Car separador, ReglasDeCampos reglas)
        : texto_(texto), separador_(separador), reglas_(reglas)
    {
        copias_.resize(reglas.camposGuardados);
    }

    // Reads the record at the current place. Cortado leaves the place where it was.
    Lectura leer()
    {
        campos_.clear();
        numeroDeCampos_ = 0;
        comillaSuelta_ = textoTrasGuardados_ = conTexto_ = false;
        linea_ = lineaActual_;
        if (i_ >= texto_.size())
            return Lectura::Fin;
        const qsizetype inicio = i_;
        const int lineaInicio = lineaActual_;
        for (;;) {
            if (!leerCampo()) {
                i_ = inicio;
                lineaActual_ = lineaInicio;
                return Lectura::Cortado;
            }
            if (i_ >= texto_.size()) {
                if (reglas_.cortadaIncompleta) {
                    i_ = inicio;
                    lineaActual_ = lineaInicio;
                    return Lectura::Cortado;
                }
                return Lectura::Fila;
            }
            if (texto_[i_] == separador_) {
                ++i_;
                continue;
            }
            if (texto_[i_] == Car(u'\r') && i_ + 1 >= texto_.size() && reglas_.cortadaIncompleta) {
                i_ = inicio; // a CR at the very end may be the half of a CRLF
                lineaActual_ = lineaInicio;
                return Lectura::Cortado;
            }
            saltarFinDeLinea();
            return Lectura::Fila;
        }
    }

    qsizetype size() const { return campos_.size(); }
    Vista operator[](qsizetype i) const { return campos_[i]; }
    // Field i as a text of its own: a copy made while reading is handed over, not copied again.
    Copia tomar(qsizetype i)
    {
        const Vista campo = campos_[i];
        if (!copias_[i].isNull() && campo.data() == copias_[i].constData())
            return std::exchange(copias_[i], Copia());
        return Copia(campo.data(), campo.size());
    }
    qsizetype numeroDeCampos() const { return numeroDeCampos_; }
    int linea() const { return linea_; } // 1-based line where the record starts
    qsizetype posicion() const { return i_; }
    bool comillaSuelta() const { return comillaSuelta_; } // text after a closing quote
    bool textoTrasGuardados() const { return textoTrasGuardados_; } // past the fields kept
    bool conTexto() const { return conTexto_; } // more than white space
    int comillaSinCerrar() const { return comillaSinCerrar_; } // its line, or 0

private:
    static bool esEspacio(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool esEspacio(QChar c) { return c.isSpace(); }
    bool finDeCampo(Car c) const { return c == separador_ || c == Car(u'\n') || c == Car(u'\r'); }

    void saltarFinDeLinea()
    {
        if (texto_[i_] == Car(u'\r') && i_ + 1 < texto_.size() && texto_[i_ + 1] == Car(u'\n'))
            ++i_;
        ++i_;
        ++lineaActual_;
    }

    // False where a quote is never closed and a cut line is not read.
    bool leerCampo()
    {
        const qsizetype n = texto_.size();
        const bool guardar = numeroDeCampos_ < reglas_.camposGuardados;
        ++numeroDeCampos_;
        qsizetype j = i_;
        if (reglas_.espaciosAntesDeComilla)
            while (j < n && !finDeCampo(texto_[j]) && texto_[j] != Car(u'"') && esEspacio(texto_[j]))
                ++j;
        if (j >= n || texto_[j] != Car(u'"')) {
            const qsizetype inicio = i_;
            while (i_ < n && !finDeCampo(texto_[i_])) {
                if (!conTexto_ || !guardar) {
                    if (!esEspacio(texto_[i_])) {
                        conTexto_ = true;
                        if (!guardar)
                            textoTrasGuardados_ = true;
                    }
                }
                ++i_;
            }
            if (guardar)
                campos_.append(texto_.sliced(inicio, i_ - inicio));
            return true;
        }
        return leerEntreComillas(j + 1, guardar);
    }

    bool leerEntreComillas(qsizetype desde, bool guardar)
    {
        const qsizetype n = texto_.size();
        const int abre = lineaActual_;
        conTexto_ = true; // "" is a field, even when empty
        Copia *copia = nullptr;
        qsizetype inicio = desde;
        i_ = desde;
        qsizetype fin = -1;
        while (i_ < n) {
            const Car c = texto_[i_];
            if (c == Car(u'"')) {
                if (i_ + 1 < n && texto_[i_ + 1] == Car(u'"')) {
                    if (guardar) {
                        if (!copia) {
                            copia = &copias_[campos_.size()];
                            copia->clear();
                        }
                        copia->append(texto_.sliced(inicio, i_ + 1 - inicio));
                    } else {
                        textoTrasGuardados_ = true;
                    }
                    i_ += 2;
                    inicio = i_;
                    continue;
                }
                fin = i_++;
                break;
            }
            if (c == Car(u'\r') || c == Car(u'\n')) {
                saltarFinDeLinea();
                continue;
            }
            if (!guardar && !esEspacio(c))
                textoTrasGuardados_ = true;
            ++i_;
        }
        if (fin < 0) {
            if (reglas_.cortadaIncompleta)
                return false;
            if (comillaSinCerrar_ == 0)
                comillaSinCerrar_ = abre;
            fin = n;
        }
        const qsizetype tras = i_;
        while (i_ < n && !finDeCampo(texto_[i_])) {
            if (reglas_.unirTrasComilla && !esEspacio(texto_[i_])) {
                comillaSuelta_ = true;
                if (!guardar)
                    textoTrasGuardados_ = true;
            }
            ++i_;
        }
        if (!guardar)
            return true;
        const bool unir = reglas_.unirTrasComilla && i_ > tras;
        if (!copia && !unir) {
            campos_.append(texto_.sliced(inicio, fin - inicio));
            return true;
        }
        if (!copia) {
            copia = &copias_[campos_.size()];
            copia->clear();
        }
        copia->append(texto_.sliced(inicio, fin - inicio));
        if (unir)
            copia->append(texto_.sliced(tras, i_ - tras));
        campos_.append(Vista(*copia));
        return true;
    }

    Vista texto_;
    Car separador_;
    ReglasDeCampos reglas_;
    qsizetype i_ = 0;
    int lineaActual_ = 1;
    int linea_ = 1;
    int comillaSinCerrar_ = 0;
    qsizetype numeroDeCampos_ = 0;
    bool comillaSuelta_ = false;
    bool textoTrasGuardados_ = false;
    bool conTexto_ = false;
    QVarLengthArray<Vista, 16> campos_;
    QVarLengthArray<Copia, 16> copias_;
};

} // namespace tavirindo
