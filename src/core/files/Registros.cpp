// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/Registros.h"

namespace tavirindo {

namespace {

// Builds one record at a time; a quote opens a quoted field only at the start of the
// field (spaces before it allowed, as people type "perro, \"un animal\"").
class Partidor
{
public:
    Partidor(QStringView texto, QChar separador) : texto_(texto), separador_(separador) { }

    Registros partir()
    {
        empezarRegistro();
        while (i_ < texto_.size()) {
            const QChar c = texto_.at(i_);
            if (c == separador_) {
                ++i_;
                cerrarCampo();
            } else if (c == u'\r' || c == u'\n') {
                saltarFinDeLinea();
                cerrarRegistro();
                empezarRegistro();
            } else if (c == u'"' && campo_.trimmed().isEmpty() && !tuvoComillas_) {
                leerEntreComillas();
            } else {
                campo_.append(c);
                ++i_;
            }
        }
        // Nothing is added for a text that ends in a line break, since the record opened after it
        // is still empty. A lone "" still gives a record with one empty field, through
        // tuvoComillas_.
        if (!registro_.campos.isEmpty() || !campo_.isEmpty() || tuvoComillas_)
            cerrarRegistro();
        return std::move(resultado_);
    }

private:
    void leerEntreComillas()
    {
        // The opening line is kept for the unclosed-quote message; line breaks inside the quote
        // still advance linea_.
        const int abre = linea_;
        campo_.clear();
        tuvoComillas_ = true;
        ++i_;
        while (i_ < texto_.size()) {
            const QChar c = texto_.at(i_);
            if (c == u'"') {
                if (i_ + 1 < texto_.size() && texto_.at(i_ + 1) == u'"') {
                    campo_.append(u'"');
                    i_ += 2;
                    continue;
                }
                ++i_;
                // Whatever follows up to the separator joins the field; anything but
                // spaces there is noted (see Separador.cpp).
                for (qsizetype j = i_; j < texto_.size(); ++j) {
                    const QChar d = texto_.at(j);
                    if (d == separador_ || d == u'\r' || d == u'\n')
                        break;
                    if (!d.isSpace()) {
                        registro_.comillaSuelta = true;
                        break;
                    }
                }
                return;
            }
            // A line break inside quotes is kept as written, \r\n included, and counted as a line.
            if (c == u'\r' || c == u'\n') {
                const qsizetype antes = i_;
                saltarFinDeLinea();
                campo_.append(texto_.mid(antes, i_ - antes));
                continue;
            }
            campo_.append(c);
            ++i_;
        }
        // The quote ran to the end of the text; only the first such line is kept.
        if (resultado_.comillaSinCerrar == 0)
            resultado_.comillaSinCerrar = abre;
    }

    void saltarFinDeLinea()
    {
        // \r\n counts as one line break, and a lone \r counts as one too.
        if (texto_.at(i_) == u'\r' && i_ + 1 < texto_.size() && texto_.at(i_ + 1) == u'\n')
            ++i_;
        ++i_;
        ++linea_;
    }

    void empezarRegistro()
    {
        // A record carries the line on which it starts.
        registro_ = Registro {{}, linea_, false};
        campo_.clear();
        tuvoComillas_ = false;
    }

    void cerrarCampo()
    {
        registro_.campos.append(campo_);
        campo_.clear();
        tuvoComillas_ = false;
    }

    // Closing a record closes its last field too, so every record has at least one field: a blank
    // line gives one empty field.
    void cerrarRegistro()
    {
        cerrarCampo();
        resultado_.registros.append(std::move(registro_));
    }

    QStringView texto_;
    QChar separador_;
    qsizetype i_ = 0;
    int linea_ = 1;
    Registro registro_;
    QString campo_;
    bool tuvoComillas_ = false;
    Registros resultado_;
};

} // namespace

Registros partirRegistros(QStringView texto, QChar separador) { return Partidor(texto, separador).partir(); }

// A record with no fields at all counts as blank too.
bool estaEnBlanco(const Registro &registro)
{
    for (const QString &campo : registro.campos) {
        if (!campo.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace tavirindo
