// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A plain model of the game for the random players.
//
// Foto is everything the player can see between two actions: the counters, the 94
// quiz items and every box of every open board. prever() says what one action turns
// it into, by the rules of the game stated as outcomes (which boxes end ticked,
// enabled, used), not by re-running the nested handlers. invariantes() lists what
// holds between any two actions. Jugador draws the actions from a seed.

#include "core/content/Catalogo.h"
#include "core/content/Tablas.h"
#include "core/game/Juego.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace tavirindo::prueba {

inline const QString kTextoRechazoTermino = QStringLiteral("Esta pregunta no se puede volver a realizar");
inline const QString kTextoRechazoCuestionario = QStringLiteral("Este cuestionario no se puede volver a cargar");
inline const QString kTextoContador = QStringLiteral("El contador se ha reniciado");

struct EstadoCasilla
{
    bool marcada = false;
    bool habilitada = true;
    Marca marca = Marca::Nuevo;
    friend bool operator==(const EstadoCasilla &, const EstadoCasilla &) = default;
};

struct EstadoTablero
{
    std::vector<EstadoCasilla> terminos;
    std::vector<EstadoCasilla> definiciones;
    friend bool operator==(const EstadoTablero &, const EstadoTablero &) = default;

    static EstadoTablero fresco(int k)
    {
        const int n = contenido(k).filas.size();
        return {std::vector<EstadoCasilla>(size_t(n)), std::vector<EstadoCasilla>(size_t(n))};
    }
    static EstadoTablero de(const Tablero &t)
    {
        EstadoTablero e;
        e.terminos.reserve(t.terminos().size());
        e.definiciones.reserve(t.definiciones().size());
        for (const Casilla &c : t.terminos())
            e.terminos.push_back({c.marcada(), c.habilitada(), c.marca()});
        for (const Casilla &c : t.definiciones())
            e.definiciones.push_back({c.marcada(), c.habilitada(), c.marca()});
        return e;
    }
};

struct Foto
{
    int correctas = 0;
    int respondidas = 0;
    std::array<ItemCuestionario, catalogo::total> items {};
    std::array<std::optional<EstadoTablero>, catalogo::total> tableros {};
    bool puntajeAbierto = false; // the feedback window, as the screen knows it

    static Foto de(const Juego &juego, bool puntajeAbierto)
    {
        Foto f;
        f.correctas = juego.puntaje().correctas;
        f.respondidas = juego.puntaje().respondidas;
        for (int k = 1; k <= catalogo::total; ++k) {
            f.items[k - 1] = juego.item(k);
            if (const Tablero *t = juego.tablero(k))
                f.tableros[k - 1] = EstadoTablero::de(*t);
        }
        f.puntajeAbierto = puntajeAbierto;
        return f;
    }
    int activo() const
    {
        for (int k = 1; k <= catalogo::total; ++k)
            if (!items[k - 1].habilitado)
                return k;
        return 0;
    }
    std::vector<int> abiertos() const
    {
        std::vector<int> v;
        for (int k = 1; k <= catalogo::total; ++k)
            if (tableros[k - 1])
                v.push_back(k);
        return v;
    }
};

enum class Tipo {
    ClicTermino, // the player's click on a term box, enabled or not
    ClicDefinicion, // the player's click on a definition box, enabled or not
    Cargar, // cargarCuestionario(k): a picker's quiz line
    CargarPorMenu, // the quiz's menu item: a disabled item cannot be chosen
    Cerrar, // the quiz window's close box
    Siguiente, // "&Siguiente" in the feedback window
    Resultado, // "&Resultado": reads the counters
    CerrarResultado, // "&Cerrar" in the results window
    ResetearContador, // "&Resetear Contador"
};

struct Accion
{
    Tipo tipo = Tipo::Resultado;
    int k = 0;
    int fila = 0; // 1-based box row, for the clicks
    QString texto() const
    {
        switch (tipo) {
        case Tipo::ClicTermino:
            return QStringLiteral("clic término %1/%2").arg(k).arg(fila);
        case Tipo::ClicDefinicion:
            return QStringLiteral("clic definición %1/%2").arg(k).arg(fila);
        case Tipo::Cargar:
            return QStringLiteral("cargarCuestionario %1").arg(k);
        case Tipo::CargarPorMenu:
            return QStringLiteral("menú cuestionario %1").arg(k);
        case Tipo::Cerrar:
            return QStringLiteral("cerrar ventana %1").arg(k);
        case Tipo::Siguiente:
            return QStringLiteral("&Siguiente");
        case Tipo::Resultado:
            return QStringLiteral("&Resultado");
        case Tipo::CerrarResultado:
            return QStringLiteral("&Cerrar resultado");
        case Tipo::ResetearContador:
            return QStringLiteral("&Resetear Contador");
        }
        return {};
    }
};

enum class Desenlace { Ninguno, Correcta, Incorrecta, SinTermino };

struct Esperado
{
    Foto foto;
    QStringList registro; // the calls a recording screen sees, in order
    QStringList mensajes; // the texts of the modal messages, in order
    Desenlace desenlace = Desenlace::Ninguno;
    int recreado = 0; // the quiz whose window the board reset created afresh
    int paresNuevos = 0; // terms made available by boards created in this action
    bool reseteo = false; // a board reset ran
};

inline Esperado prever(const Foto &antes, const Accion &a)
{
    Esperado e;
    e.foto = antes;
    Foto &f = e.foto;
    auto mensaje = [&](const QString &t) {
        e.mensajes << t;
        e.registro << u"mensaje:" + t;
    };
    auto cerrarPuntaje = [&] {
        if (f.puntajeAbierto)
            e.registro << QStringLiteral("cerrarPuntaje");
        f.puntajeAbierto = false;
    };
    // The active quiz's board ends open: its picked terms used, every box clear and
    // enabled; a board whose window was closed comes back fresh.
    auto resetearActivo = [&] {
        const int k = f.activo();
        if (!k)
            return;
        e.reseteo = true;
        std::optional<EstadoTablero> &t = f.tableros[k - 1];
        if (!t) {
            t = EstadoTablero::fresco(k);
            e.recreado = k;
            e.paresNuevos += int(t->terminos.size());
            e.registro << QStringLiteral("mostrarCuestionario:%1:libre").arg(k);
        }
        for (EstadoCasilla &c : t->terminos) {
            if (c.marcada)
                c.marca = Marca::Usado;
            c.marcada = false;
            c.habilitada = true;
        }
        for (EstadoCasilla &c : t->definiciones) {
            c.marcada = false;
            c.habilitada = true;
        }
    };
    auto bloquear = [](EstadoTablero &t) {
        for (EstadoCasilla &c : t.terminos)
            c.habilitada = false;
        for (EstadoCasilla &c : t.definiciones)
            c.habilitada = false;
    };

    switch (a.tipo) {
    case Tipo::ClicTermino: {
        EstadoCasilla &c = f.tableros[a.k - 1]->terminos[a.fila - 1];
        if (!c.habilitada)
            break;
        if (c.marca == Marca::Usado)
            mensaje(kTextoRechazoTermino); // the box ends as it was: clear, enabled, used
        else {
            c.marcada = true;
            c.habilitada = false;
        }
        break;
    }
    case Tipo::ClicDefinicion: {
        EstadoTablero &t = *f.tableros[a.k - 1];
        if (!t.definiciones[a.fila - 1].habilitada)
            break;
        std::vector<int> marcados;
        for (size_t i = 0; i < t.terminos.size(); ++i)
            if (t.terminos[i].marcada)
                marcados.push_back(int(i) + 1);
        bloquear(t);
        t.definiciones[a.fila - 1].marcada = true;
        if (marcados.empty()) {
            e.desenlace = Desenlace::SinTermino;
            cerrarPuntaje();
            resetearActivo();
            break;
        }
        const bool bien = marcados.size() == 1 && contenido(a.k).filas[a.fila - 1].acepta.acepta(marcados[0]);
        e.desenlace = bien ? Desenlace::Correcta : Desenlace::Incorrecta;
        f.correctas += bien;
        f.respondidas += 1;
        f.puntajeAbierto = true;
        e.registro << (bien ? QStringLiteral("mostrarPuntaje:¡Correcto!:")
                            : QStringLiteral("mostrarPuntaje:¡Incorrecto!:"))
                        + QString::number(f.correctas)
                   << (bien ? QStringLiteral("sonar:Risita") : QStringLiteral("sonar:Nono"));
        break;
    }
    case Tipo::CargarPorMenu:
        if (!f.items[a.k - 1].habilitado)
            break;
        [[fallthrough]];
    case Tipo::Cargar:
        if (f.items[a.k - 1].marca == Marca::Usado) {
            mensaje(kTextoRechazoCuestionario);
            break;
        }
        for (ItemCuestionario &it : f.items)
            it.habilitado = true;
        f.items[a.k - 1] = {Marca::Usado, false};
        if (!f.tableros[a.k - 1]) {
            f.tableros[a.k - 1] = EstadoTablero::fresco(a.k);
            e.paresNuevos += int(f.tableros[a.k - 1]->terminos.size());
        }
        e.registro << QStringLiteral("mostrarCuestionario:%1:colocar").arg(a.k);
        break;
    case Tipo::Cerrar:
        e.registro << QStringLiteral("cerrarCuestionario:%1").arg(a.k);
        f.tableros[a.k - 1].reset();
        break;
    case Tipo::Siguiente:
        resetearActivo();
        cerrarPuntaje();
        break;
    case Tipo::Resultado:
    case Tipo::CerrarResultado:
        break;
    case Tipo::ResetearContador:
        f.correctas = f.respondidas = 0;
        for (ItemCuestionario &it : f.items)
            it = {Marca::Nuevo, true};
        for (int k = 1; k <= catalogo::total; ++k)
            if (f.tableros[k - 1]) {
                e.registro << QStringLiteral("cerrarCuestionario:%1").arg(k);
                f.tableros[k - 1].reset();
            }
        mensaje(kTextoContador);
        break;
    }
    return e;
}

namespace detalle {
inline QString s(const char *t) { return QString::fromUtf8(t); }
inline QString nombre(Marca m) { return m == Marca::Usado ? QStringLiteral("used") : QStringLiteral("new"); }
inline QString casilla(int k, const char *columna, size_t i)
{
    return QStringLiteral("quiz %1 %2 %3").arg(k).arg(QString::fromUtf8(columna)).arg(i + 1);
}
inline QString estado(const EstadoCasilla &c)
{
    return QStringLiteral("%1/%2/%3")
            .arg(s(c.marcada ? "ticked" : "clear"), s(c.habilitada ? "enabled" : "disabled"), nombre(c.marca));
}
} // namespace detalle

// The first difference between what the model expects and what the game holds.
inline QString diferencia(const Foto &esperada, const Foto &real)
{
    if (esperada.correctas != real.correctas || esperada.respondidas != real.respondidas)
        return QStringLiteral("counters %1/%2, expected %3/%4")
                .arg(real.correctas)
                .arg(real.respondidas)
                .arg(esperada.correctas)
                .arg(esperada.respondidas);
    if (esperada.puntajeAbierto != real.puntajeAbierto)
        return QStringLiteral("feedback window %1, expected %2")
                .arg(detalle::s(real.puntajeAbierto ? "open" : "closed"),
                     detalle::s(esperada.puntajeAbierto ? "open" : "closed"));
    for (int k = 1; k <= catalogo::total; ++k) {
        const ItemCuestionario &ie = esperada.items[k - 1];
        const ItemCuestionario &ir = real.items[k - 1];
        if (ie.marca != ir.marca || ie.habilitado != ir.habilitado)
            return QStringLiteral("item %1 is %2/%3, expected %4/%5")
                    .arg(k)
                    .arg(detalle::nombre(ir.marca), detalle::s(ir.habilitado ? "enabled" : "disabled"),
                         detalle::nombre(ie.marca), detalle::s(ie.habilitado ? "enabled" : "disabled"));
        const auto &te = esperada.tableros[k - 1];
        const auto &tr = real.tableros[k - 1];
        if (bool(te) != bool(tr))
            return QStringLiteral("quiz %1 window %2, expected %3")
                    .arg(k)
                    .arg(detalle::s(tr ? "open" : "closed"), detalle::s(te ? "open" : "closed"));
        if (!te || *te == *tr)
            continue;
        for (auto [columna, ve, vr] : {std::tuple {"term", &te->terminos, &tr->terminos},
                                       std::tuple {"definition", &te->definiciones, &tr->definiciones}}) {
            if (ve->size() != vr->size())
                return QStringLiteral("quiz %1 has %2 %3s, expected %4")
                        .arg(k)
                        .arg(vr->size())
                        .arg(QString::fromUtf8(columna))
                        .arg(ve->size());
            for (size_t i = 0; i < ve->size(); ++i)
                if (!((*ve)[i] == (*vr)[i]))
                    return detalle::casilla(k, columna, i) + u" is " + detalle::estado((*vr)[i]) + u", expected "
                            + detalle::estado((*ve)[i]);
        }
    }
    return {};
}

// What holds between any two actions. The counters are bounded by the terms made
// available in the counting period: each answer consumes a picked term of one board,
// and a board gives each term once. That is at most 940 unless the board reset has
// brought a closed active window back fresh within the period.
inline QString invariantes(const Foto &f, int paresDelPeriodo)
{
    if (!(0 <= f.correctas && f.correctas <= f.respondidas && f.respondidas <= paresDelPeriodo))
        return QStringLiteral("counters %1/%2 outside 0 <= correctas <= respondidas <= %3")
                .arg(f.correctas)
                .arg(f.respondidas)
                .arg(paresDelPeriodo);
    int deshabilitados = 0;
    for (int k = 1; k <= catalogo::total; ++k) {
        const ItemCuestionario &it = f.items[k - 1];
        if (!it.habilitado) {
            ++deshabilitados;
            if (it.marca != Marca::Usado)
                return QStringLiteral("item %1 disabled but not used").arg(k);
        }
        const auto &t = f.tableros[k - 1];
        if (!t)
            continue;
        if (it.marca != Marca::Usado)
            return QStringLiteral("quiz %1 open but its item is new").arg(k);
        for (size_t i = 0; i < t->terminos.size(); ++i) {
            const EstadoCasilla &c = t->terminos[i];
            if (c.marcada && c.habilitada)
                return detalle::casilla(k, "term", i) + u" ticked and enabled";
            if (c.marcada && c.marca == Marca::Usado)
                return detalle::casilla(k, "term", i) + u" ticked although used";
        }
        int definicionesMarcadas = 0;
        for (size_t i = 0; i < t->definiciones.size(); ++i) {
            const EstadoCasilla &c = t->definiciones[i];
            definicionesMarcadas += c.marcada;
            if (c.marca != Marca::Nuevo)
                return detalle::casilla(k, "definition", i) + u" marked used";
        }
        if (definicionesMarcadas > 1)
            return QStringLiteral("quiz %1 has %2 definitions ticked").arg(k).arg(definicionesMarcadas);
        if (definicionesMarcadas == 1) {
            for (const auto *col : {&t->terminos, &t->definiciones})
                for (const EstadoCasilla &c : *col)
                    if (c.habilitada)
                        return QStringLiteral("quiz %1 has a definition ticked but is not locked").arg(k);
        }
    }
    if (deshabilitados > 1)
        return QStringLiteral("%1 quiz items disabled").arg(deshabilitados);
    return {};
}

// Draws player actions from a seed. The mix changes in phases of a few hundred to a
// few thousand actions, so that a run has stretches of short counting periods and
// long ones in which every term and every quiz gets used up.
class Jugador
{
public:
    explicit Jugador(std::uint64_t semilla, bool conVentanas) : rng_(semilla), conVentanas_(conVentanas) { }

    int azar(int n) { return int(rng_() % std::uint64_t(n)); }
    bool probable(int porMil) { return azar(1000) < porMil; }

    Accion elegir(const Foto &f, bool resultadoAbierto)
    {
        if (--restantes_ <= 0)
            nuevaFase();
        if (reseteoPendiente_) {
            reseteoPendiente_ = false;
            return Accion {Tipo::ResetearContador};
        }
        const std::vector<int> abiertos = f.abiertos();
        for (int intento = 0; intento < 50; ++intento) {
            int r = azar(total_);
            int cual = 0;
            while (r >= pesos_[cual])
                r -= pesos_[cual++];
            if (std::optional<Accion> a = construir(Opcion(cual), f, abiertos, resultadoAbierto))
                return *a;
        }
        // This phase's mix has nothing to offer in this state.
        return *construir(Opcion::Cargar, f, abiertos, resultadoAbierto);
    }

private:
    enum class Opcion {
        Termino,
        TerminoNuevo,
        Definicion,
        DefinicionQueAcepta,
        Cargar,
        CargarFavorito,
        CargarNuevo,
        Cerrar,
        CerrarActivo,
        Siguiente,
        Resultado,
        CerrarResultado,
        ResetearContador,
        Estudiar,
        N
    };
    static constexpr int kOpciones = int(Opcion::N);

    void nuevaFase()
    {
        restantes_ = probable(100) ? 5000 + azar(20000) : 200 + azar(4000);
        constexpr std::array<int, kOpciones> base {300, 100, 150, 150, 30, 30, 30, 15, 10, 120, 10, 10, 2, 0};
        total_ = 0;
        for (int i = 0; i < kOpciones; ++i) {
            // Any kind of action but the ticks may be left out of a phase altogether.
            const bool fuera = i > int(Opcion::DefinicionQueAcepta) && probable(200);
            pesos_[i] = fuera ? 0 : base[i] / 4 + azar(base[i] * 2 + 1);
            total_ += pesos_[i];
        }
        const int reseteo = int(Opcion::ResetearContador);
        if (probable(400)) { // a long counting period: every quiz and term gets used up
            total_ -= pesos_[reseteo];
            pesos_[reseteo] = 0;
        }
        // A marathon, first of all and now and then: from a fresh counting period, nothing
        // is closed, and every quiz gets opened and stays open.
        if (primeraFase_ || probable(120)) {
            primeraFase_ = false;
            for (Opcion o : {Opcion::Cerrar, Opcion::CerrarActivo, Opcion::ResetearContador}) {
                total_ -= pesos_[int(o)];
                pesos_[int(o)] = 0;
            }
            for (Opcion o :
                 {Opcion::CargarNuevo, Opcion::TerminoNuevo, Opcion::DefinicionQueAcepta, Opcion::Siguiente}) {
                pesos_[int(o)] += 100;
                total_ += 100;
            }
            restantes_ = conVentanas_ ? 2000 + azar(3000) : 3000 + azar(12000);
            reseteoPendiente_ = true;
        }
        // A diligent player, now and then: from a fresh counting period, every quiz
        // opened and every term answered right, up to the last of the 940.
        if (probable(60)) {
            pesos_.fill(0);
            pesos_[int(Opcion::Estudiar)] = total_ = 1;
            restantes_ = 4000;
            reseteoPendiente_ = true;
        }
        if (total_ <= 0) {
            pesos_[0] = 1;
            total_ = 1;
        }
        for (int &k : favoritos_)
            k = 1 + azar(catalogo::total);
        preferirActivo_ = 300 + azar(650);
    }

    int tableroAlAzar(const Foto &f, const std::vector<int> &abiertos)
    {
        const int activo = f.activo();
        if (activo && f.tableros[activo - 1] && probable(preferirActivo_))
            return activo;
        return abiertos[size_t(azar(int(abiertos.size())))];
    }

    std::optional<Accion> construir(Opcion o, const Foto &f, const std::vector<int> &abiertos, bool resultadoAbierto)
    {
        const Tipo cargar = conVentanas_ && probable(700) ? Tipo::CargarPorMenu : Tipo::Cargar;
        switch (o) {
        case Opcion::Termino:
        case Opcion::Definicion: {
            if (abiertos.empty())
                return std::nullopt;
            const int k = tableroAlAzar(f, abiertos);
            const int n = int(f.tableros[k - 1]->terminos.size());
            return Accion {o == Opcion::Termino ? Tipo::ClicTermino : Tipo::ClicDefinicion, k, 1 + azar(n)};
        }
        case Opcion::TerminoNuevo: { // a term not answered yet, on the active board
            const int k = f.activo();
            if (!k || !f.tableros[k - 1])
                return std::nullopt;
            std::vector<int> filas;
            const EstadoTablero &t = *f.tableros[k - 1];
            for (size_t i = 0; i < t.terminos.size(); ++i)
                if (t.terminos[i].habilitada && t.terminos[i].marca != Marca::Usado)
                    filas.push_back(int(i) + 1);
            if (filas.empty())
                return std::nullopt;
            return Accion {Tipo::ClicTermino, k, filas[size_t(azar(int(filas.size())))]};
        }
        case Opcion::DefinicionQueAcepta: { // a player who knows the answer
            if (abiertos.empty())
                return std::nullopt;
            const int k = tableroAlAzar(f, abiertos);
            const EstadoTablero &t = *f.tableros[k - 1];
            std::vector<int> candidatas;
            for (size_t ti = 0; ti < t.terminos.size(); ++ti)
                if (t.terminos[ti].marcada)
                    for (int d = 1; d <= int(t.definiciones.size()); ++d)
                        if (contenido(k).filas[d - 1].acepta.acepta(int(ti) + 1))
                            candidatas.push_back(d);
            if (candidatas.empty())
                return std::nullopt;
            return Accion {Tipo::ClicDefinicion, k, candidatas[size_t(azar(int(candidatas.size())))]};
        }
        case Opcion::Cargar:
            return Accion {cargar, 1 + azar(catalogo::total)};
        case Opcion::CargarFavorito:
            return Accion {cargar, favoritos_[size_t(azar(int(favoritos_.size())))]};
        case Opcion::CargarNuevo: { // a quiz not opened yet in this counting period
            std::vector<int> nuevos;
            for (int k = 1; k <= catalogo::total; ++k)
                if (f.items[k - 1].marca != Marca::Usado)
                    nuevos.push_back(k);
            if (nuevos.empty())
                return std::nullopt;
            return Accion {cargar, nuevos[size_t(azar(int(nuevos.size())))]};
        }
        case Opcion::Cerrar:
            if (abiertos.empty())
                return std::nullopt;
            return Accion {Tipo::Cerrar, abiertos[size_t(azar(int(abiertos.size())))]};
        case Opcion::CerrarActivo: {
            const int k = f.activo();
            if (!k || !f.tableros[k - 1])
                return std::nullopt;
            return Accion {Tipo::Cerrar, k};
        }
        case Opcion::Siguiente: // the button lives in the feedback window
            if (!f.puntajeAbierto)
                return std::nullopt;
            return Accion {Tipo::Siguiente};
        case Opcion::Resultado:
            return Accion {Tipo::Resultado};
        case Opcion::CerrarResultado:
            if (!conVentanas_ || !resultadoAbierto)
                return std::nullopt;
            return Accion {Tipo::CerrarResultado};
        case Opcion::ResetearContador:
            return Accion {Tipo::ResetearContador};
        case Opcion::Estudiar: { // the next step of a player who answers everything right
            if (f.puntajeAbierto)
                return Accion {Tipo::Siguiente};
            const int k = f.activo();
            if (k && f.tableros[k - 1]) {
                const EstadoTablero &t = *f.tableros[k - 1];
                for (size_t i = 0; i < t.terminos.size(); ++i)
                    if (t.terminos[i].marcada)
                        for (int d = 1; d <= int(t.definiciones.size()); ++d)
                            if (contenido(k).filas[d - 1].acepta.acepta(int(i) + 1))
                                return Accion {Tipo::ClicDefinicion, k, d};
                for (size_t i = 0; i < t.terminos.size(); ++i)
                    if (t.terminos[i].habilitada && t.terminos[i].marca != Marca::Usado)
                        return Accion {Tipo::ClicTermino, k, int(i) + 1};
            }
            return construir(Opcion::CargarNuevo, f, abiertos, resultadoAbierto);
        }
        case Opcion::N:
            break;
        }
        return std::nullopt;
    }

    std::mt19937_64 rng_;
    bool conVentanas_;
    int restantes_ = 0;
    std::array<int, kOpciones> pesos_ {};
    int total_ = 1;
    std::array<int, 3> favoritos_ {};
    int preferirActivo_ = 500;
    bool reseteoPendiente_ = false;
    bool primeraFase_ = true;
};

// The seed and the number of actions of a run: TAVIRINDO_SEMILLA (a fresh one when
// unset) and TAVIRINDO_ACCIONES (porOmision when unset).
struct Corrida
{
    std::uint64_t semilla = 0;
    long long acciones = 0;
    static Corrida desdeEntorno(long long porOmision)
    {
        Corrida c;
        bool ok = false;
        const QByteArray s = qgetenv("TAVIRINDO_SEMILLA");
        c.semilla = s.isEmpty() ? 0 : s.toULongLong(&ok, 0);
        if (!ok)
            c.semilla = std::random_device {}() * 0x100000000ull + std::random_device {}();
        const QByteArray n = qgetenv("TAVIRINDO_ACCIONES");
        c.acciones = n.isEmpty() ? porOmision : n.toLongLong(&ok);
        if (!n.isEmpty() && !ok)
            c.acciones = porOmision;
        if (const QByteArray t = qgetenv("TAVIRINDO_TRAZA"); !t.isEmpty())
            c.traza.reset(std::fopen(t.constData(), "w"), [](FILE *f) { std::fclose(f); });
        return c;
    }
    // With TAVIRINDO_TRAZA=<file>, each action and the score after it, one line each: two
    // builds given the same seed can be compared with diff.
    void anotar(qint64 i, const Accion &a, const Foto &despues) const
    {
        if (traza)
            std::fprintf(traza.get(), "%lld %s %d/%d\n", static_cast<long long>(i), qPrintable(a.texto()),
                         despues.correctas, despues.respondidas);
    }
    std::shared_ptr<FILE> traza;
    // What a failing run prints: the action, what went wrong, how to replay it, and the
    // actions that led there.
    QString informe(qint64 accion, const QString &que, const QString &fallo, const QStringList &ultimas) const
    {
        return QStringLiteral("after action %1 (%2): %3\nreplay with TAVIRINDO_SEMILLA=%4 "
                              "TAVIRINDO_ACCIONES=%5\nlast actions:\n  %6")
                .arg(accion)
                .arg(que, fallo)
                .arg(semilla)
                .arg(accion + 1)
                .arg(ultimas.join(u"\n  "));
    }
    QString repetir() const
    {
        return QStringLiteral("TAVIRINDO_SEMILLA=%1 TAVIRINDO_ACCIONES=%2").arg(semilla).arg(acciones);
    }
};

} // namespace tavirindo::prueba
