// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page as written: its data reads back whatever the texts, no text can end the
// element it sits in, the page's policy names exactly its own script and style.
#include "core/files/EscritorPaginaWeb.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

using namespace tavirindo;

namespace {

// Definition i is accepted by term i alone; the category and huella are fixed, since the tests
// only look at the texts.
TableroDePagina tablero(const QString &titulo, const QStringList &terminos, const QStringList &definiciones)
{
    TableroDePagina t;
    t.tablero.titulo = titulo;
    t.tablero.terminos = terminos;
    t.tablero.definiciones = definiciones;
    for (int i = 0; i < terminos.size(); ++i)
        t.tablero.acepta << QList<int> {i};
    t.categoria = QStringLiteral("Lista");
    t.huella = QStringLiteral("0123456789abcdef");
    return t;
}

// Returns the bytes between the first abre and the first cierra after it, or empty when either is
// missing.
QByteArray entre(const QByteArray &pagina, const QByteArray &abre, const QByteArray &cierra)
{
    const qsizetype a = pagina.indexOf(abre);
    const qsizetype b = pagina.indexOf(cierra, a + abre.size());
    return a < 0 || b < 0 ? QByteArray() : pagina.mid(a + abre.size(), b - a - abre.size());
}

} // namespace

class TstPaginaWeb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textosHostiles_data();
    void textosHostiles();
    void politicaDeContenido();
    void derechaAIzquierda();
    void milPares();
};

// Texts that try to close the script element, open a comment, carry markup or entities, break JSON
// with U+2028/U+2029, mix backslashes, or repeat the template's own markers.
void TstPaginaWeb::textosHostiles_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("cierre de script") << QStringLiteral("</script><script>alert(1)</script>");
    QTest::newRow("cierre en mayúsculas") << QStringLiteral("</SCRIPT >");
    QTest::newRow("comentario") << QStringLiteral("<!-- <script>");
    QTest::newRow("imagen") << QStringLiteral("<img src=x onerror=\"alert(1)\">");
    QTest::newRow("comillas y ampersand") << QStringLiteral("\"a\" & 'b' &amp; &lt;");
    QTest::newRow("separadores de línea") << QStringLiteral("a\u2028b\u2029c");
    QTest::newRow("barra invertida") << QStringLiteral("\\u003c \\ \"");
    QTest::newRow("marcas de la plantilla") << QStringLiteral("@DATOS@ @JS@ @CSP@");
}

void TstPaginaWeb::textosHostiles()
{
    QFETCH(QString, texto);
    // The same text goes in as title, first term and first definition, so each JSON field is
    // exercised.
    const QList<TableroDePagina> tableros {tablero(texto, {texto, QStringLiteral("b")}, {texto, QStringLiteral("d")})};
    const QByteArray datos = datosDePagina(texto, tableros);
    // The UTF-8 bytes of <, >, & and the two line separators must all be escaped in the data, yet
    // parsing below still yields the original text.
    for (const char *prohibido : {"<", ">", "&", "\xE2\x80\xA8", "\xE2\x80\xA9"})
        QVERIFY2(!datos.contains(prohibido), prohibido);
    const QJsonObject o = QJsonDocument::fromJson(datos).object();
    QCOMPARE(o.value(u"titulo").toString(), texto);
    const QJsonObject t = o.value(u"tableros").toArray().at(0).toObject();
    QCOMPARE(t.value(u"terminos").toArray().at(0).toString(), texto);
    QCOMPARE(t.value(u"definiciones").toArray().at(0).toString(), texto);

    // In the page: the data's element ends where it should, and the title is markup-free.
    const QByteArray pagina = paginaWeb(texto, tableros);
    // Exactly two closings: the data element's and the page's own script's; a third would mean a
    // text closed one.
    QCOMPARE(pagina.count("</script>"), 2);
    // The data element holds datosDePagina's bytes unchanged, so nothing else was inserted around
    // them.
    QCOMPARE(entre(pagina, "<script type=\"application/json\" id=\"datos\">", "</script>"), datos);
    const QByteArray titulo = entre(pagina, "<title>", "</title>");
    QVERIFY(!titulo.contains('<') && !titulo.contains('"'));
    QCOMPARE(pagina.count("<img"), 0);
}

// Only the page's own script and style may run: the policy holds their digests.
void TstPaginaWeb::politicaDeContenido()
{
    const QByteArray pagina = paginaWeb(QStringLiteral("T"), {tablero(QStringLiteral("T"), {QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), QStringLiteral("d")})});
    const QRegularExpression re(QStringLiteral("http-equiv=\"Content-Security-Policy\" content=\"([^\"]*)\""));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(pagina));
    QVERIFY(m.hasMatch());
    const QString csp = m.captured(1);
    // The policy lists hashes as 'sha256-' plus the base64 digest, so any change to the inline
    // script or style needs a matching change to the policy.
    auto digesto = [](const QByteArray &t) {
        return QString::fromLatin1("'sha256-" + QCryptographicHash::hash(t, QCryptographicHash::Sha256).toBase64() + '\'');
    };
    // The first bare "<script>" is the page's own script, since the data element's tag carries
    // attributes.
    const QByteArray js = entre(pagina, "<script>", "</script>");
    const QByteArray css = entre(pagina, "<style>", "</style>");
    QVERIFY(js.contains("textContent"));
    QVERIFY(css.contains("@media print"));
    QVERIFY(csp.startsWith(QStringLiteral("default-src 'none';")));
    QVERIFY2(csp.contains(QStringLiteral("script-src ") + digesto(js) + u';'), qPrintable(csp));
    QVERIFY2(csp.contains(QStringLiteral("style-src ") + digesto(css) + u';'), qPrintable(csp));
    QVERIFY(!csp.contains(QStringLiteral("unsafe")));
    // Nothing is loaded from outside the page: no URLs and no src attributes.
    QVERIFY(!pagina.contains("http://") && !pagina.contains("https://") && !pagina.contains(" src="));
    // The script must insert text only, through textContent, never through calls that parse HTML.
    QVERIFY(!js.contains("innerHTML") && !js.contains("insertAdjacentHTML") && !js.contains("document.write"));
}

void TstPaginaWeb::derechaAIzquierda()
{
    // Reads the dir attribute of the html element for a page whose title and first term are the
    // given text.
    const auto dir = [](const QString &titulo) {
        return entre(paginaWeb(titulo, {tablero(titulo, {titulo, QStringLiteral("b")}, {QStringLiteral("c"), QStringLiteral("d")})}),
                     "<html lang=\"es\" dir=\"", "\"");
    };
    QCOMPARE(dir(QStringLiteral("Capitales")), QByteArray("ltr"));
    // Arabic and Hebrew titles switch the page to right to left; a Latin title keeps it left to
    // right.
    QCOMPARE(dir(QStringLiteral("مفردات")), QByteArray("rtl"));
    QCOMPARE(dir(QStringLiteral("אוצר מילים")), QByteArray("rtl"));
}

// The size a teacher e-mails: a 1,000-pair list stays within 250 KB.
void TstPaginaWeb::milPares()
{
    QList<TableroDePagina> tableros;
    // 100 boards of 10 pairs give the 1,000 pairs; the limit is 250 × 1024 = 256,000 bytes.
    for (int b = 0; b < 100; ++b) {
        QStringList t, d;
        for (int i = 0; i < 10; ++i) {
            t << QStringLiteral("Término número %1").arg(b * 10 + i);
            d << QStringLiteral("Una definición de largo corriente, la %1.ª de la lista").arg(b * 10 + i);
        }
        tableros << tablero(QStringLiteral("Lista grande (%1 de 100)").arg(b + 1), t, d);
    }
    const QByteArray pagina = paginaWeb(QStringLiteral("Lista grande"), tableros);
    QVERIFY2(pagina.size() <= 250 * 1024, QByteArray::number(pagina.size()));
}

QTEST_GUILESS_MAIN(TstPaginaWeb)
#include "tst_pagina_web.moc"
