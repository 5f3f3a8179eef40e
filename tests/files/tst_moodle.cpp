// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list's matching questions for Moodle, read back: Moodle XML by QXmlStreamReader,
// GIFT by a small reader of its own below, and Moodle's rules for a matching question.
#include "Ayudas.h"

#include "core/files/Emparejamiento.h"
#include "core/files/EscritorMoodle.h"
#include "core/files/Tableros.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QtTest>

using namespace tavirindo;

namespace {

// One matching question as read back from a written file; both readers fill the title, the text
// and the pairs, only leerXml fills mezcla and sobrantes.
struct Leida
{
    QString titulo;
    QString enunciado;
    QString mezcla; // shuffleanswers
    QList<Par> pares;
    // Definitions that came in a subquestion with empty text, which is how Moodle XML carries an
    // answer that matches no term.
    QStringList sobrantes;
};

// The category read from the file plus its matching questions in file order, so the test can
// compare them by index with the boards.
struct Archivo
{
    QString categoria;
    QList<Leida> preguntas;
};

// Walks start elements only: a question element sets tipo from its type attribute, and only a
// matching one appends a new Leida, whose fields the later child elements fill until the next
// question.
Archivo leerXml(const QByteArray &datos)
{
    Archivo a;
    QXmlStreamReader xml(datos);
    Leida *actual = nullptr;
    QString tipo;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto nombre = xml.name();
        // The root element is skipped so it never reaches the field branches below.
        if (nombre == u"quiz")
            continue;
        if (nombre == u"question") {
            tipo = xml.attributes().value(QStringLiteral("type")).toString();
            if (tipo == u"matching") {
                a.preguntas.append(Leida {});
                // The pointer is taken again after each append, since appending may move the
                // list's elements.
                actual = &a.preguntas.last();
            }
            continue;
        }
        // The category is taken only inside a question of type category; its value sits in a child
        // element, so the reader steps into that child before reading text.
        if (tipo == u"category" && nombre == u"category") {
            xml.readNextStartElement();
            a.categoria = xml.readElementText();
        } else if (actual && nombre == u"name") {
            xml.readNextStartElement();
            actual->titulo = xml.readElementText();
        } else if (actual && nombre == u"questiontext") {
            xml.readNextStartElement();
            actual->enunciado = xml.readElementText();
        } else if (actual && nombre == u"shuffleanswers") {
            // Unlike name and questiontext, shuffleanswers holds its value directly, with no child
            // element.
            actual->mezcla = xml.readElementText();
        } else if (actual && nombre == u"subquestion") {
            // Reads text, then answer, then the answer's own text child, in that order; a term
            // read as empty turns the definition into a decoy instead of a pair.
            xml.readNextStartElement(); // text
            const QString termino = xml.readElementText();
            xml.readNextStartElement(); // answer
            xml.readNextStartElement(); // its text
            const QString definicion = xml.readElementText();
            if (termino.isEmpty())
                actual->sobrantes << definicion;
            else
                actual->pares.append({termino, definicion});
        }
    }
    // A parse error is only warned about; the partly filled Archivo is still returned, so the
    // comparisons in the test fail instead.
    if (xml.hasError())
        qWarning() << xml.errorString();
    return a;
}

// GIFT as Moodle reads it: a backslash takes the next character as it is (\n is a line
// break); "::name::", the text, then "{ =term -> definition ... }".
QString sinEscapes(QStringView s)
{
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is; "C\\:\\\\dos"
        // gives back "C:\\dos".
        if (s[i] == u'\\' && i + 1 < s.size()) {
            ++i;
            r += s[i] == u'n' ? QChar(u'\n') : s[i];
        } else {
            r += s[i];
        }
    }
    return r;
}

// Where c stands in s from desde, not escaped; -1 when it does not.
qsizetype buscar(QStringView s, QStringView c, qsizetype desde = 0)
{
    // Skipping the character after a backslash means "a\\=b=c" searched for "=" returns 4, not 2;
    // a match must fit wholly inside s.
    for (qsizetype i = desde; i + c.size() <= s.size(); ++i) {
        if (s[i] == u'\\') {
            ++i;
            continue;
        }
        if (s.sliced(i, c.size()) == c)
            return i;
    }
    return -1;
}

// Lines starting with "//" are dropped and a $CATEGORY line sets the category; the rest is split
// on blank lines, one question per block, and any block missing its name, braces or an arrow makes
// the whole result empty.
Archivo leerGift(const QString &texto)
{
    Archivo a;
    QString sinComentarios;
    for (const QString &linea : texto.split(u'\n')) {
        if (linea.startsWith(u"//"))
            continue;
        if (linea.startsWith(u"$CATEGORY:")) {
            // Ten is the length of "$CATEGORY:", so the category starts right after the colon.
            a.categoria = linea.mid(10).trimmed();
            continue;
        }
        sinComentarios += linea + u'\n';
    }
    // SkipEmptyParts and the isEmpty check below together skip runs of blank lines between
    // questions.
    for (const QString &bloque : sinComentarios.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        const QStringView q = QStringView(bloque).trimmed();
        if (q.isEmpty())
            continue;
        Leida l;
        // The search starts at 2 so the opening "::" is not taken for the one that ends the name.
        const qsizetype finNombre = buscar(q, u"::", 2);
        if (!q.startsWith(u"::") || finNombre < 0)
            return {};
        l.titulo = sinEscapes(q.sliced(2, finNombre - 2));
        const qsizetype abre = buscar(q, u"{", finNombre);
        const qsizetype cierra = buscar(q, u"}", abre);
        if (abre < 0 || cierra < 0)
            return {};
        // The question text is whatever lies between the name's closing "::" and the unescaped
        // "{", trimmed.
        l.enunciado = sinEscapes(q.sliced(finNombre + 2, abre - finNombre - 2).trimmed());
        const QStringView respuestas = q.sliced(abre + 1, cierra - abre - 1);
        // Each answer runs from an unescaped "=" to the next one or to the closing brace, and "->"
        // splits term from definition; " =a -> b =c -> d " gives the pairs (a, b) and (c, d).
        qsizetype i = buscar(respuestas, u"=");
        while (i >= 0) {
            const qsizetype siguiente = buscar(respuestas, u"=", i + 1);
            const QStringView una = respuestas.sliced(i + 1, (siguiente < 0 ? respuestas.size() : siguiente) - i - 1);
            const qsizetype flecha = buscar(una, u"->");
            if (flecha < 0)
                return {};
            l.pares.append({sinEscapes(una.first(flecha).trimmed()), sinEscapes(una.sliced(flecha + 2).trimmed())});
            i = siguiente;
        }
        a.preguntas << l;
    }
    return a;
}

// Pair i reads "Término i" and "Definición i", each with extra appended; n = 2 gives "Término
// 1"/"Definición 1" and "Término 2"/"Definición 2".
ListaDePares lista(const QString &titulo, int n, const QString &extra = {})
{
    ListaDePares l {titulo, {}};
    for (int i = 1; i <= n; ++i)
        l.pares.append({QStringLiteral("Término %1").arg(i) + extra, QStringLiteral("Definición %1").arg(i) + extra});
    return l;
}

// Sorting the texts lets a comparison ignore which board a pair landed on and its order there.
QStringList ordenados(const QList<Par> &pares)
{
    QStringList t = pruebas::textos(pares);
    t.sort();
    return t;
}

} // namespace

class TstMoodle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cadaParSeLee_data();
    void cadaParSeLee();
    void escapesGift_data();
    void escapesGift();
    void terminoRepetido();
    void menosDeDosTerminos();
    void definicionesSobrantes();
};

// Each list is run once per format, XML first, then GIFT.
void TstMoodle::cadaParSeLee_data()
{
    QTest::addColumn<ListaDePares>("lista");
    QTest::addColumn<bool>("gift");
    const ListaDePares maestra = lista(QStringLiteral("Vocabulario de 3.º B"), 23);
    // Titles and texts with XML markup, CDATA ends, every GIFT special character, an arrow inside
    // a definition, a line break and a character outside the BMP; the slash in the title also
    // exercises the category's doubling.
    ListaDePares hostil {QStringLiteral("Lo </question> & \"raro\" / ]]>"),
                         {{QStringLiteral("</text><script>x</script>"), QStringLiteral("<img src=x onerror=alert(1)>")},
                          {QStringLiteral("A & B \"c\" 'd'"), QStringLiteral("]]> <![CDATA[ x")},
                          {QStringLiteral("~=#{}:\\"), QStringLiteral("a -> b = c {d} #e ~f :g")},
                          {QStringLiteral("Línea\nsegunda"), QStringLiteral("π ≈ 3,14 🙂")}}};
    for (const bool gift : {false, true}) {
        const char *formato = gift ? "GIFT" : "XML";
        QTest::addRow("%s: 23 pares, 3 tableros", formato) << maestra << gift;
        QTest::addRow("%s: textos hostiles", formato) << hostil << gift;
        QTest::addRow("%s: dos pares", formato) << lista(QStringLiteral("Dos"), 2) << gift;
    }
}

// Every pair of the list comes back, each board a question named after it, the category
// after the list.
void TstMoodle::cadaParSeLee()
{
    QFETCH(ListaDePares, lista);
    QFETCH(bool, gift);
    // Any warning from emparejamientoDe means a pair was left out, which would make the final
    // comparison meaningless, so these lists must produce none.
    const QList<TableroDeArchivo> tableros = tablerosDe(lista);
    const Emparejamiento e = emparejamientoDe(tableros);
    QVERIFY2(e.avisos.isEmpty(), qPrintable(e.avisos.join(u'\n')));
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(gift ? escribirGift(b, lista.titulo, e.preguntas) : escribirMoodleXml(b, lista.titulo, e.preguntas));
    // The GIFT reader takes UTF-8 text, while the XML reader gets the raw bytes and decodes them
    // itself.
    const Archivo a = gift ? leerGift(QString::fromUtf8(b.data())) : leerXml(b.data());

    // In the expected category path every "/" of the title is doubled, since a single slash
    // separates the levels after $course$/top/.
    QString categoria = lista.titulo;
    categoria.replace(u'/', QStringLiteral("//"));
    QCOMPARE(a.categoria, QStringLiteral("$course$/top/") + categoria);
    // One question per board, in board order, as the titles are compared by index.
    QCOMPARE(a.preguntas.size(), tableros.size());
    QList<Par> todos;
    for (int i = 0; i < a.preguntas.size(); ++i) {
        const Leida &p = a.preguntas.at(i);
        QCOMPARE(p.titulo, tableros.at(i).titulo);
        QCOMPARE(p.enunciado, kEnunciadoDeEmparejamiento);
        // GIFT has no shuffle setting, so only the XML output is checked for it.
        if (!gift)
            QCOMPARE(p.mezcla, QStringLiteral("1"));
        QVERIFY(p.pares.size() >= kSubpreguntasMinimas);
        todos += p.pares;
    }
    // Equal sorted lists mean no pair was lost, added or altered on the way out and back.
    QCOMPARE(ordenados(todos), ordenados(lista.pares));
}

void TstMoodle::escapesGift_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("escrito");
    QTest::newRow("tilde") << QStringLiteral("a~b") << QStringLiteral("a\\~b");
    QTest::newRow("igual") << QStringLiteral("x=1") << QStringLiteral("x\\=1");
    QTest::newRow("numeral") << QStringLiteral("#5") << QStringLiteral("\\#5");
    QTest::newRow("llaves") << QStringLiteral("{a}") << QStringLiteral("\\{a\\}");
    QTest::newRow("dos puntos") << QStringLiteral("Nota: 10") << QStringLiteral("Nota\\: 10");
    QTest::newRow("barra invertida") << QStringLiteral("C:\\dos") << QStringLiteral("C\\:\\\\dos");
    QTest::newRow("salto de línea") << QStringLiteral("uno\ndos") << QStringLiteral("uno\\ndos");
    QTest::newRow("sin nada especial") << QStringLiteral("Río <b> & \"más\"") << QStringLiteral("Río <b> & \"más\"");
}

void TstMoodle::escapesGift()
{
    QFETCH(QString, texto);
    QFETCH(QString, escrito);
    QCOMPARE(escaparGift(texto), escrito);
    // The round trip both ways: escaparGift must give exactly escrito, and sinEscapes must turn it
    // back into texto.
    QCOMPARE(sinEscapes(escrito), texto);
}

// A term twice on one board is written once, and the teacher is told which.
void TstMoodle::terminoRepetido()
{
    // "Banco" and "banco" differ only in case, yet the test expects them merged into one term.
    const ListaDePares l {QStringLiteral("Repetidos"),
                          {{QStringLiteral("Banco"), QStringLiteral("Asiento")},
                           {QStringLiteral("Mar"), QStringLiteral("Agua salada")},
                           {QStringLiteral("banco"), QStringLiteral("Donde se guarda el dinero")},
                           {QStringLiteral("Sol"), QStringLiteral("Estrella")}}};
    const Emparejamiento e = emparejamientoDe(tablerosDe(l));
    QCOMPARE(e.preguntas.size(), 1);
    const QList<Par> &pares = e.preguntas[0].pares;
    QCOMPARE(pares.size(), 3);
    // The first spelling is kept; which definition it keeps is not fixed, so either is accepted.
    QCOMPARE(pares[0].termino, QStringLiteral("Banco"));
    QVERIFY(pares[0].definicion == u"Asiento" || pares[0].definicion == u"Donde se guarda el dinero");
    QCOMPARE(pruebas::textos(pares.mid(1)),
             (QStringList {QStringLiteral("Mar = Agua salada"), QStringLiteral("Sol = Estrella")}));
    QVERIFY(e.preguntas[0].sobrantes.isEmpty()); // the other meaning is no wrong answer
    QCOMPARE(e.avisos.size(), 1);
    QVERIFY2(e.avisos[0].contains(QStringLiteral("«Banco»")), qPrintable(e.avisos[0]));
}

void TstMoodle::menosDeDosTerminos()
{
    // Both pairs share one term, so after merging only one term remains and no question can be
    // made.
    const ListaDePares l {QStringLiteral("Uno solo"),
                          {{QStringLiteral("Banco"), QStringLiteral("Asiento")},
                           {QStringLiteral("Banco"), QStringLiteral("Donde se guarda el dinero")}}};
    const Emparejamiento e = emparejamientoDe(tablerosDe(l));
    QVERIFY(e.preguntas.isEmpty());
    // Only the last warning is checked, since the merge may add one of its own before it.
    QVERIFY(e.avisos.last().contains(QStringLiteral("menos de dos")));
}

// A built-in board's decoys: extra answers in Moodle XML (a subquestion without text);
// GIFT has none, and says so.
void TstMoodle::definicionesSobrantes()
{
    TableroDeArchivo t;
    t.titulo = QStringLiteral("Con señuelo");
    t.terminos = {QStringLiteral("3 X 4"), QStringLiteral("2 X 5")};
    t.definiciones = {QStringLiteral("10"), QStringLiteral("13"), QStringLiteral("12")};
    // acepta is indexed by definition and lists the terms each accepts: "10" goes with term 1,
    // "13" with none, so it becomes a decoy, and "12" with term 0.
    t.acepta = {{1}, {}, {0}};
    const Emparejamiento e = emparejamientoDe({t});
    QVERIFY(e.avisos.isEmpty());
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QVERIFY(escribirMoodleXml(b, t.titulo, e.preguntas));
    const Archivo a = leerXml(b.data());
    QCOMPARE(a.preguntas.size(), 1);
    // Pairs come back in term order, and the decoy is left out of them.
    QCOMPARE(pruebas::textos(a.preguntas[0].pares),
             (QStringList {QStringLiteral("3 X 4 = 12"), QStringLiteral("2 X 5 = 10")}));
    QCOMPARE(a.preguntas[0].sobrantes, QStringList {QStringLiteral("13")});
    // One warning for the decoy that GIFT cannot carry.
    QCOMPARE(avisosDeGift(e.preguntas).size(), 1);
}

QTEST_GUILESS_MAIN(TstMoodle)
#include "tst_moodle.moc"
