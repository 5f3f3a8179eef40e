// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check box rules the board rests on, and the board's own handlers, lock and
// reset, driven through a listener that records the outcomes.

#include "core/board/Tablero.h"

#include <QtTest>

using namespace tavirindo;

namespace {

// Tests the board's check boxes and the board built from one quiz's data: what a box notifies when
// ticked, how ticked terms and then a definition are judged, how a used term is refused, and how
// the reset unlocks the boxes and marks them. Oyente is the board's listener and appends one
// string for each verdict or message to registro, so each test compares that list with the outcome
// it expects. Each test builds a fresh Tablero from datosDe(k) with its own Oyente. It then drives
// the board only through clic, setMarcada, setMarca, setHabilitada and resetearCuestionario.
// indice finds a box by its title.
struct Oyente : Tablero::Oyente
{
    // Every outcome in the order the board reports it: a verdict word or a message's own text. A
    // test can then compare the whole sequence with one QCOMPARE, and extra or missing reports
    // show up as a different list.
    QStringList registro;
    // Optional hook run after "sin término" is recorded. It is empty unless a test sets it;
    // reseteoMarcaLosTerminos uses it to call back into the board from inside the board's own
    // notification.
    std::function<void()> alSinTermino;
    void respuestaCorrecta() override { registro << QStringLiteral("correcta"); }
    void respuestaIncorrecta() override { registro << QStringLiteral("incorrecta"); }
    void respuestaSinTermino() override
    {
        // Recorded before the hook runs, so anything the hook's nested calls record comes after
        // this entry in registro.
        registro << QStringLiteral("sin término");
        if (alSinTermino)
            alSinTermino();
    }
    // Messages go into the same list as the verdicts, so a test that expects only a verdict also
    // proves no message was shown; terminoUsadoRechazado counts them through the list's size.
    void mostrarMensaje(const QString &texto) override { registro << texto; }
};

// Position in cs of the first box whose title equals titulo, or -1 when none does. The title
// arrives as UTF-8 bytes and is decoded again before the comparison, so accented titles match
// exactly.
int indice(const std::deque<Casilla> &cs, const char *titulo)
{
    for (const Casilla &c : cs)
        if (c.titulo() == QString::fromUtf8(titulo))
            return c.fila() - 1;
    // -1 lets each caller fail through QVERIFY2 with the title it could not find, instead of
    // indexing out of range.
    return -1;
}

} // namespace

// Each private slot is one Qt Test function; a slot ending in _data fills the table its namesake
// fetches, and the namesake runs once per row.
class TstTablero : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reglasDeLaCasilla();
    void tableroNuevo();
    void juicio_data();
    void juicio();
    void matematica1SoloAceptaCero();
    void notificacionesDelTermino_data();
    void notificacionesDelTermino();
    void terminoUsadoRechazado();
    void reseteoMarcaLosTerminos();
    void reseteoDesmarcaTerminosAntesQueDefiniciones();
};

// Setting a new ticked state notifies nested, with the new state in place; the same
// state notifies nothing; a disabled box ignores the player but not the code.
void TstTablero::reglasDeLaCasilla()
{
    // A lone term box outside any board, so no board handler reacts to its signal and only the
    // lambda below sees it.
    Casilla c(Papel::Termino, QStringLiteral("Atila"), 1);
    QList<bool> vistos;
    // The lambda reads marcada() from the box the signal passes, so it records the state at
    // emission time; {true} after the first change proves the new state is stored before
    // notificada is emitted.
    QObject::connect(&c, &Casilla::notificada, [&](Casilla *x) { vistos << x->marcada(); });
    // A new box starts unticked, so setting false is no change and must emit nothing.
    c.setMarcada(false);
    QVERIFY(vistos.isEmpty());
    c.setMarcada(true);
    QCOMPARE(vistos, QList<bool> {true});
    c.setMarcada(true);
    QCOMPARE(vistos.size(), 1);
    c.setHabilitada(false);
    c.setMarca(Marca::Usado);
    QCOMPARE(vistos.size(), 1); // enabled flag and mark raise nothing
    // clic is the player's path and setMarcada is the code's; the box is still ticked from before,
    // so a true marcada() here together with no new entry shows the click was ignored.
    c.clic();
    QVERIFY(c.marcada());
    QCOMPARE(vistos.size(), 1); // disabled: the player's click does nothing
    c.setMarcada(false);
    QCOMPARE(vistos, (QList<bool> {true, false})); // code reaches a disabled box
    // Once re-enabled, a click on the now unticked box ticks it and notifies, which gives the
    // third entry.
    c.setHabilitada(true);
    c.clic();
    QCOMPARE(vistos, (QList<bool> {true, false, true}));
}

void TstTablero::tableroNuevo()
{
    Oyente o;
    Tablero t(90, datosDe(90), o); // Mitología 6: the smallest board
    // Board 90 gives four terms and four definitions.
    QCOMPARE(t.terminos().size(), size_t(4));
    QCOMPARE(t.definiciones().size(), size_t(4));
    for (const auto *col : {&t.terminos(), &t.definiciones()})
        for (const Casilla &c : *col) {
            QVERIFY(!c.marcada());
            QVERIFY(c.habilitada());
            QCOMPARE(c.marca(), Marca::Nuevo);
        }
    // Order follows datosDe(90): the first term and the fourth definition are checked by their
    // text.
    QCOMPARE(t.terminos()[0].titulo(), QStringLiteral("Bastet"));
    QCOMPARE(t.definiciones()[3].titulo(), QStringLiteral("Diosa del amor y la fertilidad"));
}

void TstTablero::juicio_data()
{
    // k picks the quiz data through datosDe. Each name in terminos is clicked in order before the
    // definicion is clicked. resultado is the single entry the listener must end with.
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("terminos");
    QTest::addColumn<QString>("definicion");
    QTest::addColumn<QString>("resultado");
    // clang-format off
    QTest::newRow("Historia 1: Aníbal, the Carthaginian") << 27 << QStringList{"Aníbal"} << "General y político cartaginés,cuya marcha sobre Roma desde Hispania a través de los Alpes entre el 218 y el 217 a.C. sigue siendo una de las hazañas más grandiosas de la historia militar" << "correcta";
    QTest::newRow("Historia 1: Abd al-Rahman I, the emirate") << 27 << QStringList{"Abd al-Rahman I"} << "Fundador del emirato independiente Omeya de al-Andalus" << "correcta";
    QTest::newRow("Historia 1: a definition in its own row") << 27 << QStringList{"Atila"} << "Rey de los hunos, conocido en Occidente como el 'azote de Dios', llamado Etzel por los alemanes y Ethele por los húngaros" << "correcta";
    QTest::newRow("Historia 1: another definition") << 27 << QStringList{"Atila"} << "Último soberano del Imperio inca" << "incorrecta";
    // No term ticked: clicking the definition alone gives "sin término", not a wrong answer.
    QTest::newRow("no term") << 27 << QStringList{} << "Último soberano del Imperio inca" << "sin término";
    // One ticked term that this definition does not accept makes the pick wrong, even though the
    // other ticked term is the accepted one.
    QTest::newRow("two terms, one accepted") << 27 << QStringList{"Atahualpa", "Atila"} << "Último soberano del Imperio inca" << "incorrecta";
    QTest::newRow("Matemática 1: 0 X 4 with 0") << 41 << QStringList{"0 X 4"} << "0" << "correcta";
    QTest::newRow("Matemática 1: 0 X 10 with 0") << 41 << QStringList{"0 X 10"} << "0" << "correcta";
    // Each of these terms is right with "0" on its own (matematica1SoloAceptaCero), yet ticking
    // both before the definition is judged wrong.
    QTest::newRow("Matemática 1: 0 X 4 and 0 X 5 with 0") << 41 << QStringList{"0 X 4", "0 X 5"} << "0" << "incorrecta";
    // A definition matching the term's other factor is not accepted: 0 X 4 is 0, not 4.
    QTest::newRow("Matemática 1: 0 X 4 with the decoy 4") << 41 << QStringList{"0 X 4"} << "4" << "incorrecta";
    QTest::newRow("Matemática 1: 0 X 7 with the decoy 7") << 41 << QStringList{"0 X 7"} << "7" << "incorrecta";
    QTest::newRow("Matemática 2: 1 X 0 with 0") << 42 << QStringList{"1 X 0"} << "0" << "correcta";
    // 1 X 1 is 1, so "0" is wrong on this board, unlike 1 X 0 in the row above.
    QTest::newRow("Matemática 2: 1 X 1 with 0") << 42 << QStringList{"1 X 1"} << "0" << "incorrecta";
    QTest::newRow("Matemática 11: 10 X 10 with 100") << 51 << QStringList{"10 X 10"} << "100" << "correcta";
    // The superscript ³ is part of the term's title; indice's UTF-8 round trip keeps it intact for
    // the comparison.
    QTest::newRow("Matemática 13: 10 cubed with 1000") << 53 << QStringList{"10 ³"} << "1000" << "correcta";
    // Two terms share the definition Ninguno, and each is judged right alone.
    QTest::newRow("Astronomía 1: Mercurio with Ninguno") << 1 << QStringList{"Mercurio"} << "Ninguno" << "correcta";
    QTest::newRow("Astronomía 1: Venus with Ninguno") << 1 << QStringList{"Venus"} << "Ninguno" << "correcta";
    QTest::newRow("Astronomía 1: Plutón with the decoy Baco") << 1 << QStringList{"Plutón"} << "Baco" << "incorrecta";
    QTest::newRow("Astronomía 1: Baco with no term") << 1 << QStringList{} << "Baco" << "sin término";
    // indice compares titles exactly, so this row spells the definition with the blank before the
    // comma.
    QTest::newRow("Astronomía 1: blank before the comma") << 1 << QStringList{"Urano"} << "Oberon ,Titania, Umbriel, Ariel, Miranda y otros" << "correcta";
    QTest::newRow("Miscelánia 3: Pararrayos, Franklin") << 56 << QStringList{"Pararrayos"} << "Benjamin Franklin" << "correcta";
    QTest::newRow("Miscelánia 3: Lente bifocal, Franklin") << 56 << QStringList{"Lente bifocal"} << "Benjamin Franklin" << "correcta";
    QTest::newRow("Miscelánia 3: Submarino, the decoy Kant") << 56 << QStringList{"Submarino"} << "Paul Kant" << "incorrecta";
    QTest::newRow("Miscelánia 3: Submarino, Bushnell") << 56 << QStringList{"Submarino"} << "David Bushnell" << "correcta";
    QTest::newRow("Miscelánia 5: Telar de patrones, Jacquard") << 58 << QStringList{"Telar de patrones"} << "Joseph Marie Jacquard" << "correcta";
    // Two definitions accept Telar de patrones, while Halminton does not accept Telar Jacquard in
    // the next row.
    QTest::newRow("Miscelánia 5: Telar de patrones, Halminton") << 58 << QStringList{"Telar de patrones"} << "George Halminton" << "correcta";
    QTest::newRow("Miscelánia 5: Telar Jacquard, Halminton") << 58 << QStringList{"Telar Jacquard"} << "George Halminton" << "incorrecta";
    QTest::newRow("Miscelánia 18: gas lamp, Langmuir") << 71 << QStringList{"Lámpara incandescente rellena de gas"} << "Irving Langmuir" << "correcta";
    QTest::newRow("Miscelánia 18: gas lamp, Wilsson") << 71 << QStringList{"Lámpara incandescente rellena de gas"} << "John Wilsson" << "correcta";
    QTest::newRow("Miscelánia 18: tube, Wilsson") << 71 << QStringList{"Tubo de electrones multirrejilla"} << "John Wilsson" << "incorrecta";
    QTest::newRow("Miscelánia 24: satellite, China") << 77 << QStringList{"Satélite de comunicaciones"} << "Científicos del gobierno de China" << "incorrecta";
    QTest::newRow("Miscelánia 24: satellite, EEUU") << 77 << QStringList{"Satélite de comunicaciones"} << "Científicos del gobierno de EEUU" << "correcta";
    QTest::newRow("Miscelánia 24: reactor, EEUU") << 77 << QStringList{"Reactor atómico enfriado por sodio"} << "Científicos del gobierno de EEUU" << "correcta";
    // The C++ literal holds three characters: %, - and one backslash.
    QTest::newRow("Miscelánia 31: the backslash") << 84 << QStringList{"%-\\"} << "Destruído" << "correcta";
    QTest::newRow("Mitología 1: Venus, the gardens") << 85 << QStringList{"Venus"} << "Diosa de los jardines y de los campos" << "correcta";
    QTest::newRow("Mitología 1: Venus, love") << 85 << QStringList{"Venus"} << "Dios del amor" << "incorrecta";
    QTest::newRow("Mitología 2: Tierra") << 86 << QStringList{"Tierra"} << "Madre tierra" << "correcta";
    QTest::newRow("Mitología 4: Gaya") << 88 << QStringList{"Gaya"} << "Madre tierra" << "correcta";
    QTest::newRow("Mitología 6: Bastet") << 90 << QStringList{"Bastet"} << "Diosa del amor y la fertilidad" << "correcta";
    // The same term and definition on two boards, judged right on each.
    QTest::newRow("Geografía 3: Birmania") << 7 << QStringList{"Birmania"} << "Rangún" << "correcta";
    QTest::newRow("Geografía 13: Birmania") << 17 << QStringList{"Birmania"} << "Rangún" << "correcta";
    // clang-format on
}

// The player ticks the terms, then the definition: the board locks and judges.
void TstTablero::juicio()
{
    QFETCH(int, k);
    QFETCH(QStringList, terminos);
    QFETCH(QString, definicion);
    Oyente o;
    Tablero t(k, datosDe(k), o);
    for (const QString &termino : terminos) {
        // The QString goes through UTF-8 because indice takes a char pointer and decodes it again.
        const int i = indice(t.terminos(), termino.toUtf8().constData());
        QVERIFY2(i >= 0, qPrintable(termino));
        // Each term is clicked as the player would, so it goes through the board's handler, which
        // ticks and disables it.
        t.terminos()[i].clic();
        QVERIFY(t.terminos()[i].marcada());
        QVERIFY(!t.terminos()[i].habilitada()); // a pick is final
    }
    const int d = indice(t.definiciones(), definicion.toUtf8().constData());
    QVERIFY2(d >= 0, qPrintable(definicion));
    // Clicking the definition makes the board judge. registro must hold exactly one entry, so the
    // term clicks before it reported nothing.
    t.definiciones()[d].clic();
    QFETCH(QString, resultado);
    QCOMPARE(o.registro, QStringList {resultado});
}

// Every term of the table of zero against every definition: only "0" is right.
void TstTablero::matematica1SoloAceptaCero()
{
    // Board 41 has at least 11 terms and 11 definitions. A fresh board for each pair is needed
    // because a judged board locks every box.
    for (int t = 0; t < 11; ++t)
        for (int d = 0; d < 11; ++d) {
            Oyente o;
            Tablero tablero(41, datosDe(41), o);
            tablero.terminos()[t].clic();
            tablero.definiciones()[d].clic();
            // The expected verdict is read from the definition's title, so the check holds
            // whatever order datosDe(41) lists the definitions in.
            const bool cero = tablero.definiciones()[d].titulo() == QStringLiteral("0");
            QCOMPARE(o.registro, QStringList {cero ? QStringLiteral("correcta") : QStringLiteral("incorrecta")});
        }
}

void TstTablero::notificacionesDelTermino_data()
{
    // The *Antes columns set the term's state before the final step; the *Despues columns and
    // mensajes are compared with QTEST, and mensajes counts registro's entries.
    QTest::addColumn<bool>("marcadoAntes");
    QTest::addColumn<bool>("habilitadoAntes");
    QTest::addColumn<Marca>("marcaAntes");
    QTest::addColumn<bool>("porElJugador"); // a click, or code unticking the box
    QTest::addColumn<bool>("marcadoDespues");
    QTest::addColumn<bool>("habilitadoDespues");
    QTest::addColumn<Marca>("marcaDespues");
    QTest::addColumn<int>("mensajes");
    constexpr Marca nuevo = Marca::Nuevo;
    constexpr Marca usado = Marca::Usado;
    // A new term picked: ticked and disabled, with no message, since nothing is judged before a
    // definition.
    QTest::newRow("the player picks a new term") << false << true << nuevo << true << true << false << nuevo << 0;
    // A used term ticked by the player is refused: it ends unticked and enabled, with one message.
    QTest::newRow("the player ticks a used term") << false << true << usado << true << false << true << usado << 1;
    // Code unticking a picked, disabled term marks it Usado and leaves it disabled; this is the
    // case the reset goes through.
    QTest::newRow("the reset unticks a picked term") << true << false << nuevo << false << false << false << usado << 0;
    // An already used, disabled box unticked by code comes back enabled. This is the state a
    // refused tick ends in, after the handler unticks the box and that untick reaches the handler
    // again.
    QTest::newRow("the nested run of a refusal") << true << false << usado << false << false << true << usado << 0;
}

// The four kinds of notification a term's handler sees, and what each leaves.
void TstTablero::notificacionesDelTermino()
{
    QFETCH(bool, marcadoAntes);
    QFETCH(bool, habilitadoAntes);
    QFETCH(Marca, marcaAntes);
    QFETCH(bool, porElJugador);
    Oyente o;
    Tablero t(27, datosDe(27), o);
    // A reference into the board's own deque, so the changes below act on the box the board's
    // handler watches.
    Casilla &real = t.terminos()[0];
    if (marcadoAntes)
        real.clic(); // picked through the handler: ticked and disabled
    // The mark and the enabled flag are forced after the pick. Neither raises a notification
    // (reglasDeLaCasilla), so the handler does not see these changes.
    real.setMarca(marcaAntes);
    real.setHabilitada(habilitadoAntes);
    // Only this last step notifies the term's handler.
    if (porElJugador)
        real.clic();
    else
        real.setMarcada(false);
    QTEST(real.marcada(), "marcadoDespues");
    QTEST(real.habilitada(), "habilitadoDespues");
    QTEST(real.marca(), "marcaDespues");
    // No definition is clicked, so any entry here can only be a message.
    QTEST(int(o.registro.size()), "mensajes");
}

void TstTablero::terminoUsadoRechazado()
{
    Oyente o;
    Tablero t(27, datosDe(27), o);
    Casilla &atila = t.terminos()[8];
    Casilla &otro = t.terminos()[0];
    // Marked used before any click; setMarca notifies nothing, so the board meets the mark only
    // when the box is ticked.
    atila.setMarca(Marca::Usado);
    // otro is picked first, so the test can check that refusing the used term leaves another pick
    // ticked and disabled.
    otro.clic(); // a picked term beside it
    atila.clic();
    QCOMPARE(o.registro, QStringList {QStringLiteral("Esta pregunta no se puede volver a realizar")});
    QVERIFY(!atila.marcada());
    QVERIFY(atila.habilitada());
    QCOMPARE(atila.marca(), Marca::Usado);
    QVERIFY(otro.marcada());
    QVERIFY(!otro.habilitada());
    // The refused box stayed enabled, so a second tick reaches the handler again and is refused
    // again.
    atila.clic();
    QCOMPARE(o.registro.size(), 2); // refused again, one message per tick
}

// After a judged answer the reset clears and enables every box and uses the terms
// that were ticked; unticking the definition judges again and finds no term.
void TstTablero::reseteoMarcaLosTerminos()
{
    Oyente o;
    Tablero t(27, datosDe(27), o);
    // resets counts the hook's runs, profundidad counts how many hook calls are open at once, and
    // maxima keeps the largest value profundidad reached.
    int resets = 0, profundidad = 0, maxima = 0;
    o.alSinTermino = [&] {
        ++resets;
        maxima = std::max(maxima, ++profundidad);
        t.resetearCuestionario(); // as the active-quiz reset does, nested
        --profundidad;
    };
    // Two terms and one definition: the answer is judged wrong and every box locks.
    t.terminos()[0].clic();
    t.terminos()[3].clic();
    t.definiciones()[5].clic();
    QCOMPARE(o.registro, QStringList {QStringLiteral("incorrecta")});
    for (const auto *col : {&t.terminos(), &t.definiciones()})
        for (const Casilla &c : *col)
            QVERIFY(!c.habilitada()); // locked

    // The reset unticks the definition, and the board judges that untick with no term ticked. The
    // resulting "sin término" runs the hook, which resets once more from inside the outer reset.
    t.resetearCuestionario();
    QCOMPARE(o.registro, (QStringList {QStringLiteral("incorrecta"), QStringLiteral("sin término")}));
    QCOMPARE(resets, 1);
    QCOMPARE(maxima, 1); // one reset inside the outer one: two deep, never more
    for (const auto *col : {&t.terminos(), &t.definiciones()})
        for (const Casilla &c : *col) {
            QVERIFY(!c.marcada());
            QVERIFY(c.habilitada());
        }
    // Board 27 has at least 10 terms. Only the two that were ticked, positions 0 and 3, turn
    // Usado.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(t.terminos()[i].marca(), (i == 0 || i == 3) ? Marca::Usado : Marca::Nuevo);
    // The reset never marks definitions as used.
    for (const Casilla &d : t.definiciones())
        QCOMPARE(d.marca(), Marca::Nuevo);
}

// The unticked definition is judged once more: if a term were still ticked then, the
// answer would count twice.
void TstTablero::reseteoDesmarcaTerminosAntesQueDefiniciones()
{
    Oyente o;
    Tablero t(41, datosDe(41), o);
    // Term 10 with definition 7 (the "0") is judged right.
    t.terminos()[10].clic();
    t.definiciones()[7].clic(); // "0"
    QCOMPARE(o.registro, QStringList {QStringLiteral("correcta")});
    // Terms are unticked first. If they were not, the untick of definition 7 would find term 10
    // still ticked and log "correcta" a second time; the expected list has "sin término" instead.
    t.resetearCuestionario();
    QCOMPARE(o.registro, (QStringList {QStringLiteral("correcta"), QStringLiteral("sin término")}));
}

// QTEST_APPLESS_MAIN creates no application object: these tests use only QObject signals and no
// widgets.
QTEST_APPLESS_MAIN(TstTablero)
#include "tst_tablero.moc"
