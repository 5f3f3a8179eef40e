// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review boxes as a table: histories of one pair and the day they are looked at.

#include "core/learning/Cajas.h"
#include "core/learning/Cuaderno.h"

#include <QTest>

using namespace tavirindo;
using namespace tavirindo::aprendizaje;

// Registers both types with Qt's meta-type system so that QTest::addColumn and QFETCH can carry a
// list of Intento and a RespuestaDada as row data.
Q_DECLARE_METATYPE(tavirindo::aprendizaje::Intento)
Q_DECLARE_METATYPE(tavirindo::RespuestaDada)

namespace {

// The list every answer made by en belongs to unless another is passed; paresDeUnaRespuesta also
// registers it as the origin of Aníbal's pair and expects its title back for a review board.
const ListaDelPar kHistoria1 {QStringLiteral("Historia"), 1, QStringLiteral("Personajes de la historia I"), {}};

// An answer at a local time written as the files write it, offset included.
Intento en(const char *isoLocal, bool correcta, const QString &termino = QStringLiteral("Aníbal"),
           const QString &definicion = QStringLiteral("General cartaginés"), const ListaDelPar &lista = kHistoria1)
{
    // Qt::ISODate keeps the written offset, so t carries both the instant and the writer's own UTC
    // offset; the east-of-UTC row shows the day rules depend on that offset.
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(isoLocal), Qt::ISODate);
    // Q_ASSERT is checked only in debug builds, so a mistyped timestamp passes unnoticed in a
    // release build.
    Q_ASSERT(t.isValid());
    // The instant is stored as milliseconds since the epoch in UTC, read back later as msUtc, with
    // the offset in seconds beside it so the answer's local day can be recovered.
    return {t.toMSecsSinceEpoch(), t.offsetFromUtc(), lista, termino, definicion, correcta};
}

// Plain calendar days for hoy and vence; they carry no time or zone, so the day an answer falls on
// is settled by the answer's own offset alone.
QDate dia(const char *iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

} // namespace

// Each slot builds histories in memory and checks cajasDe, pendientes, progresoPorLista and
// paresDe on them, with no window involved, hence QTEST_GUILESS_MAIN.
class TestCajas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reglas_data();
    void reglas();
    void listaEditada();
    void pendientesEnOrden();
    void progresoDeCadaLista();
    void paresDeUnaRespuesta_data();
    void paresDeUnaRespuesta();
};

void TestCajas::reglas_data()
{
    QTest::addColumn<QList<Intento>>("historial");
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<int>("caja");
    QTest::addColumn<QDate>("vence"); // null once learned
    QTest::addColumn<bool>("pendiente");

    // Monday 2 March at 10:00, UTC−3; most rows start from this one answer and vary only the day
    // asked about.
    const char *lunes = "2026-03-02T10:00:00-03:00";
    // A miss puts the pair in box 1 due the next calendar day, so on the day of the miss itself it
    // is not yet pending.
    QTest::addRow("miss: box 1, not due the same day")
            << QList {en(lunes, false)} << dia("2026-03-02") << 1 << dia("2026-03-03") << false;
    QTest::addRow("miss: due the next day")
            << QList {en(lunes, false)} << dia("2026-03-03") << 1 << dia("2026-03-03") << true;
    QTest::addRow("miss: still due days later")
            << QList {en(lunes, false)} << dia("2026-03-20") << 1 << dia("2026-03-03") << true;
    // A first answer that is right skips box 1: box 2 is due three days later, 2 → 5 March, so on
    // the 4th it still waits.
    QTest::addRow("first met and right: box 2, not due after two days")
            << QList {en(lunes, true)} << dia("2026-03-04") << 2 << dia("2026-03-05") << false;
    QTest::addRow("first met and right: due after three days")
            << QList {en(lunes, true)} << dia("2026-03-05") << 2 << dia("2026-03-05") << true;
    // The interval counts from the last answer: right on 3 March in box 2 gives 3 + 3 = 6 March.
    QTest::addRow("miss then right: up to box 2")
            << QList {en(lunes, false), en("2026-03-03T09:00:00-03:00", true)} << dia("2026-03-05") << 2
            << dia("2026-03-06") << false;
    // A second right answer reaches box 3, due seven days after it, 5 + 7 = 12 March, and pending
    // on exactly that day.
    QTest::addRow("right twice: box 3, due after seven days")
            << QList {en(lunes, true), en("2026-03-05T09:00:00-03:00", true)} << dia("2026-03-12") << 3
            << dia("2026-03-12") << true;
    QTest::addRow("box 3 not due on the sixth day")
            << QList {en(lunes, true), en("2026-03-05T09:00:00-03:00", true)} << dia("2026-03-11") << 3
            << dia("2026-03-12") << false;
    // A right answer in box 3 marks the pair learned: vence is a null QDate and the pair is never
    // pending, checked here a year later.
    QTest::addRow("right in box 3: learned, never due")
            << QList {en(lunes, true), en("2026-03-05T09:00:00-03:00", true), en("2026-03-12T09:00:00-03:00", true)}
            << dia("2027-03-12") << int(Aprendido) << QDate() << false;
    // A miss from box 3, and likewise from learned two rows below, sends the pair back to box 1,
    // due the next day.
    QTest::addRow("miss in box 3: back to box 1")
            << QList {en(lunes, true), en("2026-03-05T09:00:00-03:00", true), en("2026-03-12T09:00:00-03:00", false)}
            << dia("2026-03-13") << 1 << dia("2026-03-13") << true;
    QTest::addRow("learned, then right again: stays learned")
            << QList {en(lunes, true), en("2026-03-05T09:00:00-03:00", true), en("2026-03-12T09:00:00-03:00", true),
                      en("2026-04-01T09:00:00-03:00", true)}
            << dia("2026-05-01") << int(Aprendido) << QDate() << false;
    QTest::addRow("learned, then a miss: box 1 again")
            << QList {en(lunes, true), en("2026-03-05T09:00:00-03:00", true), en("2026-03-12T09:00:00-03:00", true),
                      en("2026-04-01T09:00:00-03:00", false)}
            << dia("2026-04-02") << 1 << dia("2026-04-02") << true;
    // Both answers fall on 2 March, so box 2 counts its three days from that day: due and pending
    // on the 5th.
    QTest::addRow("miss and right in one sitting: box 2 from that day")
            << QList {en(lunes, false), en("2026-03-02T10:05:00-03:00", true)} << dia("2026-03-05") << 2
            << dia("2026-03-05") << true;
    // Midnight, local time: 23:59:59 is still Monday, 00:00:00 is Tuesday.
    QTest::addRow("a second before midnight counts for that day")
            << QList {en("2026-03-02T23:59:59-03:00", false)} << dia("2026-03-03") << 1 << dia("2026-03-03") << true;
    // At 00:00:00 the answer belongs to 3 March, so it is due on the 4th and not yet on the 3rd.
    QTest::addRow("midnight starts the next day")
            << QList {en("2026-03-03T00:00:00-03:00", false)} << dia("2026-03-03") << 1 << dia("2026-03-04") << false;
    // 01:00 at UTC+2 is still 2 March in UTC, yet the answer counts for the writer's 3 March and
    // is due on the 4th.
    QTest::addRow("the writer's own day, east of UTC")
            << QList {en("2026-03-03T01:00:00+02:00", false)} << dia("2026-03-03") << 1 << dia("2026-03-04") << false;
    // A clock set back: answers are taken in the order of their times, and one dated
    // after today is due today rather than hidden until that date.
    QTest::addRow("clock set back: an answer dated after today is due today")
            << QList {en("2026-03-10T10:00:00-03:00", true)} << dia("2026-03-05") << 2 << dia("2026-03-05") << true;
    // Sorted by time, the 5 March miss comes before the 10 March right answer despite the list
    // order: box 2, due 13 March, so not pending on the 11th.
    QTest::addRow("clock set back: answers taken in the order of their times")
            << QList {en("2026-03-10T10:00:00-03:00", true), en("2026-03-05T10:00:00-03:00", false)}
            << dia("2026-03-11") << 2 << dia("2026-03-13") << false;
    // Answers with the same instant keep the list's order, miss then right, so the pair ends in
    // box 2 due 5 March rather than in box 1.
    QTest::addRow("answers of one second: in the order given")
            << QList {en(lunes, false), en(lunes, true)} << dia("2026-03-03") << 2 << dia("2026-03-05") << false;
}

void TestCajas::reglas()
{
    QFETCH(QList<Intento>, historial);
    QFETCH(QDate, hoy);
    QFETCH(int, caja);
    QFETCH(QDate, vence);
    QFETCH(bool, pendiente);

    // Every row holds answers about one term and one definition in one list, so exactly one pair
    // must come out.
    const Cajas cajas = cajasDe(historial);
    QCOMPARE(cajas.pares().size(), 1);
    const EstadoDePar &p = cajas.pares().constFirst();
    QCOMPARE(int(p.caja), caja);
    // vence takes hoy because an answer dated after today makes the due day depend on the day
    // asked about.
    QCOMPARE(p.vence(hoy), vence);
    QCOMPARE(p.pendiente(hoy), pendiente);
    QCOMPARE(cuantosPendientes(cajas, hoy), pendiente ? 1 : 0);
    // respuestas counts every answer in the history, misses and answers after learning included.
    QCOMPARE(p.respuestas, historial.size());
}

// Editing other rows of a list changes its boards' fingerprints and numbering; its pairs
// keep their boxes. A pair whose definition was edited is another pair.
void TestCajas::listaEditada()
{
    // All four answers are right; antes and despues differ only in the board's numbered title and
    // its fingerprint.
    const QDateTime lunes = QDateTime::fromString(QStringLiteral("2026-03-02T10:00:00-03:00"), Qt::ISODate);
    RespuestaDada antes;
    antes.cuestionario = {QStringLiteral("Lista"), 0, QStringLiteral("Capitales (1 de 2)"), QStringLiteral("aaaa")};
    antes.terminos = {QStringLiteral("Francia")};
    antes.esperadas = {QStringLiteral("París")};
    antes.definicion = QStringLiteral("París");
    antes.veredicto = Veredicto::Correcta;
    RespuestaDada despues = antes;
    despues.cuestionario = {QStringLiteral("Lista"), 0, QStringLiteral("Capitales (2 de 3)"), QStringLiteral("bbbb")};
    RespuestaDada otraDefinicion = despues;
    otraDefinicion.esperadas = {QStringLiteral("París, a orillas del Sena")};
    otraDefinicion.definicion = otraDefinicion.esperadas.constFirst();
    RespuestaDada otraLista = despues;
    otraLista.cuestionario.titulo = QStringLiteral("Países de Europa");

    QList<Intento> h;
    // nullptr means no origins table, as for ordinary boards; the later answers come three days
    // on, when box 2 is due, so the first pair climbs to box 3.
    h << paresDe(antes, nullptr, lunes) << paresDe(despues, nullptr, lunes.addDays(3))
      << paresDe(otraDefinicion, nullptr, lunes.addDays(3)) << paresDe(otraLista, nullptr, lunes.addDays(3));
    const Cajas cajas = cajasDe(h);
    // Four answers, three pairs: the renumbered board joins the first, while the edited definition
    // and the other list each start a pair of their own.
    QCOMPARE(cajas.pares().size(), 3);
    // The key is built from the bare list title and an empty fingerprint, so the "(n de m)" suffix
    // and the board's fingerprint play no part in it.
    const EstadoDePar *p = cajas.par(ListaDelPar {QStringLiteral("Lista"), 0, QStringLiteral("Capitales"), {}}.clave(),
                                     QStringLiteral("Francia"), QStringLiteral("París"));
    QVERIFY(p);
    QCOMPARE(p->caja, Caja3);
    QCOMPARE(p->lista.titulo, QStringLiteral("Capitales"));
    // The edited definition and the other list each have one right answer, which leaves them in
    // box 2.
    for (const EstadoDePar &otro : cajas.pares())
        if (&otro != p)
            QCOMPARE(otro.caja, Caja2);
}

void TestCajas::pendientesEnOrden()
{
    // Due days follow the rules above; Escipión's third right answer leaves the pair learned, so
    // it never appears among the pending.
    const QList<Intento> h {
        en("2026-03-09T10:00:00-03:00", false, QStringLiteral("Julio César")), // due 10th
        en("2026-03-02T10:00:00-03:00", true, QStringLiteral("Aníbal")), // due 5th
        en("2026-03-09T08:00:00-03:00", false, QStringLiteral("Nerón")), // due 10th, answered earlier
        en("2026-03-10T10:00:00-03:00", false, QStringLiteral("Calígula")), // due 11th: not yet
        en("2026-03-01T10:00:00-03:00", true, QStringLiteral("Escipión")),
        en("2026-03-02T10:00:00-03:00", true, QStringLiteral("Escipión")),
        en("2026-03-09T10:00:00-03:00", true, QStringLiteral("Escipión")), // learned
    };
    const Cajas cajas = cajasDe(h);
    QStringList orden;
    for (const EstadoDePar &p : pendientes(cajas, dia("2026-03-10")))
        orden << p.termino;
    // The oldest due day comes first, Aníbal on the 5th; Nerón and Julio César share the 10th and
    // go by answer time, 08:00 before 10:00; Calígula, due the 11th, is left out.
    QCOMPARE(orden, (QStringList {QStringLiteral("Aníbal"), QStringLiteral("Nerón"), QStringLiteral("Julio César")}));
}

void TestCajas::progresoDeCadaLista()
{
    const ListaDelPar capitales {QStringLiteral("Lista"), 0, QStringLiteral("Capitales"), {}};
    const QList<Intento> h {
        en("2026-03-02T10:00:00-03:00", false, QStringLiteral("Aníbal")),
        en("2026-03-02T10:01:00-03:00", true, QStringLiteral("Nerón")),
        en("2026-03-02T10:02:00-03:00", true, QStringLiteral("Francia"), QStringLiteral("París"), capitales),
        en("2026-03-05T10:02:00-03:00", true, QStringLiteral("Francia"), QStringLiteral("París"), capitales),
        en("2026-03-12T10:02:00-03:00", true, QStringLiteral("Francia"), QStringLiteral("París"), capitales),
        en("2026-03-02T10:03:00-03:00", true, QStringLiteral("Italia"), QStringLiteral("Roma"), capitales),
        en("2026-03-06T10:03:00-03:00", true, QStringLiteral("Italia"), QStringLiteral("Roma"), capitales),
    };
    // On 12 March Aníbal (box 1, due the 3rd) and Nerón (box 2, due the 5th) are pending; Francia
    // is learned on the 12th, and Italia sits in box 3, due the 13th.
    const QList<ProgresoDeLista> r = progresoPorLista(cajasDe(h), dia("2026-03-12"));
    QCOMPARE(r.size(), 2);
    QCOMPARE(r[0].lista.titulo, kHistoria1.titulo);
    QCOMPARE(r[0].pares, 2);
    // enCaja is indexed from zero, enCaja[0] for box 1 up to enCaja[2] for box 3; learned pairs
    // are counted apart in aprendidos.
    QCOMPARE(r[0].enCaja[0], 1);
    QCOMPARE(r[0].enCaja[1], 1);
    QCOMPARE(r[0].enCaja[2], 0);
    QCOMPARE(r[0].aprendidos, 0);
    QCOMPARE(r[0].pendientes, 2);
    QCOMPARE(r[1].lista.titulo, QStringLiteral("Capitales"));
    QCOMPARE(r[1].pares, 2);
    QCOMPARE(r[1].enCaja[2], 1);
    QCOMPARE(r[1].aprendidos, 1);
    QCOMPARE(r[1].pendientes, 0);
}

// Which pairs one answer touches.
void TestCajas::paresDeUnaRespuesta_data()
{
    QTest::addColumn<RespuestaDada>("respuesta");
    QTest::addColumn<bool>("deRepaso");
    // Each touched pair is flattened as list title, term, definition and its verdict, in the order
    // paresDe returns them.
    QTest::addColumn<QStringList>("pares"); // "list|term|definition|+" or "-"

    RespuestaDada bien;
    bien.cuestionario = {QStringLiteral("Historia"), 1, kHistoria1.titulo, {}};
    bien.terminos = {QStringLiteral("Aníbal")};
    bien.esperadas = {QStringLiteral("General cartaginés")};
    bien.definicion = QStringLiteral("General cartaginés");
    bien.veredicto = Veredicto::Correcta;
    QTest::addRow("right") << bien << false
                           << QStringList {QStringLiteral("Personajes de la historia I|Aníbal|General cartaginés|+")};

    RespuestaDada mal = bien;
    mal.definicion = QStringLiteral("Emperador romano");
    mal.veredicto = Veredicto::Incorrecta;
    // A miss is charged to the ticked term's own pair, with its expected definition, not to the
    // definition chosen.
    QTest::addRow("miss: the term's own pair")
            << mal << false << QStringList {QStringLiteral("Personajes de la historia I|Aníbal|General cartaginés|-")};

    RespuestaDada dos = mal;
    dos.terminos = {QStringLiteral("Aníbal"), QStringLiteral("Nerón")};
    dos.esperadas = {QStringLiteral("General cartaginés"), QStringLiteral("Emperador romano")};
    dos.definicion = QStringLiteral("Emperador romano");
    // With two terms ticked the whole answer is wrong, so Nerón is missed too, even though the
    // chosen definition is his expected one.
    QTest::addRow("two terms ticked: both missed")
            << dos << false
            << QStringList {QStringLiteral("Personajes de la historia I|Aníbal|General cartaginés|-"),
                            QStringLiteral("Personajes de la historia I|Nerón|Emperador romano|-")};

    // An empty expected definition marks a term with no pair on the board; it yields no Intento,
    // while Aníbal beside it is still missed.
    RespuestaDada sinPareja = mal;
    sinPareja.terminos = {QStringLiteral("Aníbal"), QStringLiteral("Señuelo")};
    sinPareja.esperadas = {QStringLiteral("General cartaginés"), QString()};
    QTest::addRow("a term without a pair on the board: no pair")
            << sinPareja << false << QStringList {QStringLiteral("Personajes de la historia I|Aníbal|General cartaginés|-")};

    RespuestaDada ninguno = bien;
    ninguno.terminos.clear();
    ninguno.esperadas.clear();
    ninguno.veredicto = Veredicto::SinTermino;
    QTest::addRow("no term ticked: no pair") << ninguno << false << QStringList();

    RespuestaDada lista = bien;
    lista.cuestionario = {QStringLiteral("Lista"), 0, QStringLiteral("Capitales (2 de 3)"), QStringLiteral("ab12")};
    // For a list's board the numbering suffix is dropped from the title, which listaEditada relies
    // on to merge renumbered boards.
    QTest::addRow("a list's board: the list's title")
            << lista << false << QStringList {QStringLiteral("Capitales|Aníbal|General cartaginés|+")};

    RespuestaDada repaso = bien;
    repaso.cuestionario = {QStringLiteral("Lista"), 0, QStringLiteral("Repaso del día (1 de 2)"), QStringLiteral("cd34")};
    // A review board's pairs go back to the list they came from, looked up in origenes by term and
    // definition, so kHistoria1's title comes out rather than the review board's.
    QTest::addRow("a review board: the pair's own list")
            << repaso << true << QStringList {QStringLiteral("Personajes de la historia I|Aníbal|General cartaginés|+")};
}

void TestCajas::paresDeUnaRespuesta()
{
    QFETCH(RespuestaDada, respuesta);
    QFETCH(bool, deRepaso);
    QFETCH(QStringList, pares);

    Origenes origenes;
    origenes.insert(claveDeOrigen(QStringLiteral("Aníbal"), QStringLiteral("General cartaginés")), kHistoria1);
    QStringList obtenidos;
    const QDateTime ahora = QDateTime::currentDateTime();
    // Only the review row passes the origins table; every other row passes nullptr.
    for (const Intento &i : paresDe(respuesta, deRepaso ? &origenes : nullptr, ahora)) {
        obtenidos << i.lista.titulo + u'|' + i.termino + u'|' + i.definicion + u'|' + (i.correcta ? u'+' : u'-');
        // Every Intento is stamped with the instant handed to paresDe, so the comparison can be
        // exact.
        QCOMPARE(i.msUtc, ahora.toMSecsSinceEpoch());
    }
    QCOMPARE(obtenidos, pares);
}

QTEST_GUILESS_MAIN(TestCajas)
#include "tst_cajas.moc"
