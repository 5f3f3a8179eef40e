// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Exportar página web..." and "Exportar para Moodle..." through the frame and the list
// editor: what they act on, the chooser they ask, the file and the message they leave.

#include "core/files/EscritorMoodle.h"
#include "core/game/Juego.h"
#include "support/MarcoDePrueba.h"
#include "ui/base/ExportarLista.h"
#include "ui/base/TiposDeArchivo.h"
#include "ui/editor/Editores.h"
#include "ui/editor/VentanaEditor.h"
#include "ui/frame/Archivos.h"
#include "ui/frame/MarcoPrincipal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavirindo;
using namespace tavirindo::prueba;

namespace {

// Builds a semicolon-separated list: a header row, then n numbered pairs, each ended by a newline.
// For example, lista(2) gives the header, then "término 1;definición 1", then "término
// 2;definición 2".
QByteArray lista(int n)
{
    QByteArray d = "Término;Definición\n";
    for (int i = 1; i <= n; ++i)
        d += "término " + QByteArray::number(i) + ";definición " + QByteArray::number(i) + '\n';
    return d;
}

// Succeeds only when the file opens and every byte is written; a short write counts as a failure.
bool escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// The boards a written page carries.
QJsonObject datosDeLaPagina(const QString &ruta)
{
    // An unreadable file gives an empty object, so the later comparisons fail instead of crashing.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray p = f.readAll();
    const QByteArray abre = "<script type=\"application/json\" id=\"datos\">";
    // The JSON starts at the first byte after the opening tag and runs up to the first closing
    // script tag after that point.
    const qsizetype a = p.indexOf(abre) + abre.size();
    return QJsonDocument::fromJson(p.mid(a, p.indexOf("</script>", a) - a)).object();
}

} // namespace

// The frame, the fake dialogs (dialogos_) and the message recorder (mensajero_) all come from
// MarcoDePrueba; each test talks to the program only through them.
class TstExportarWeb : public QObject, protected MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Dropping the frame here makes the next init build a fresh one, so no test sees another's
    // quiz or enabled actions.
    void cleanup() { marco_.reset(); }
    void paginaDelCuestionarioAlFrente_data();
    void paginaDelCuestionarioAlFrente();
    void moodleDelCuestionarioAlFrente_data();
    void moodleDelCuestionarioAlFrente();
    void soloConUnCuestionario();
    void desdeElEditor();

private:
    Juego &juego() { return marco_->escritorio().juego(); }
    // Finds an action by its object name and gives null if none has that name;
    // soloConUnCuestionario checks for null before using one.
    QAction *accion(const char *nombre) { return marco_->findChild<QAction *>(QString::fromLatin1(nombre)); }
    // The 23-pair list opened, its second board in front; its boards' numbers.
    QList<int> abrirLista();
    // A new folder is made for every test in init, which also discards the previous one.
    std::unique_ptr<QTemporaryDir> tmp_;
};

void TstExportarWeb::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    // Points the XDG data locations into this test's folder, so what the frame reads or keeps
    // there starts empty each time. It is set before abrirMarco so the frame sees it.
    qputenv("XDG_DATA_HOME", tmp_->filePath(QStringLiteral("datos")).toUtf8());
    qputenv("XDG_DATA_DIRS", tmp_->filePath(QStringLiteral("compartidos")).toUtf8());
    QVERIFY(abrirMarco());
}

QList<int> TstExportarWeb::abrirLista()
{
    // The file name without its extension is the title that the chooser titles and exported files
    // are expected to carry.
    const QString ruta = tmp_->filePath(QStringLiteral("Vocabulario de 3.º B.csv"));
    // An empty list on failure is caught by each caller's check for three boards.
    if (!escribir(ruta, lista(23)) || !marco_->archivos().abrirPorNombre(ruta))
        return {};
    const QList<int> ks = marco_->archivos().tablerosDelArchivo(ruta);
    // The tests expect 23 pairs to come out as three boards; only then is the second one put in
    // front.
    if (ks.size() == 3)
        juego().cargarCuestionario(ks[1]);
    return ks;
}

void TstExportarWeb::paginaDelCuestionarioAlFrente_data()
{
    QTest::addColumn<bool>("deArchivo");
    QTest::newRow("Personajes de la historia I") << false;
    QTest::newRow("a teacher's 23 pairs, its second board in front") << true;
}

// The page holds the quiz in front: a built-in one as it is; a file's board as the whole
// list under its own title. Each board carries the name the class results give it.
void TstExportarWeb::paginaDelCuestionarioAlFrente()
{
    QFETCH(bool, deArchivo);
    // The built-in case is a single board, number 27.
    QList<int> ks {27};
    QString titulo;
    if (deArchivo) {
        ks = abrirLista();
        QCOMPARE(ks.size(), 3);
        titulo = QStringLiteral("Vocabulario de 3.º B");
    } else {
        marco_->itemCuestionario(27)->trigger();
        titulo = juego().datos(27).titulo;
    }
    const QString ruta = tmp_->filePath(QStringLiteral("tarea"));
    // Queues the answer the fake chooser gives. The second field picks the file type, and 0 is the
    // first one offered.
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, 0});
    accion("mnuCuestionariosExportar_pagina_web")->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(dialogos_.pedidosDestino[0].titulo, QStringLiteral("Exportar página web «%1»").arg(titulo));
    QCOMPARE(dialogos_.pedidosDestino[0].filtro, tipos::paginaWeb.filtro());
    QCOMPARE(mensajero_.textos.size(), 1);
    QVERIFY2(mensajero_.textos[0].startsWith(QStringLiteral("Se exportó la página web «tarea.html»")),
             qPrintable(mensajero_.textos[0]));

    // The chosen path has no extension, so the export adds ".html", as the message at 288 also
    // shows.
    const QJsonObject datos = datosDeLaPagina(ruta + u".html");
    QCOMPARE(datos.value(u"titulo").toString(), titulo);
    const QJsonArray tableros = datos.value(u"tableros").toArray();
    // The page's boards follow the same order as ks, and each matches the game's own data and the
    // identity that identidadDe gives it.
    QCOMPARE(tableros.size(), ks.size());
    for (int i = 0; i < ks.size(); ++i) {
        const DatosDeTablero d = juego().datos(ks[i]);
        const IdentidadDeCuestionario id = identidadDe(ks[i], d);
        const QJsonObject t = tableros[i].toObject();
        QCOMPARE(t.value(u"titulo").toString(), d.titulo);
        QCOMPARE(t.value(u"categoria").toString(), id.categoria);
        QCOMPARE(t.value(u"numero").toInt(), id.numero);
        QCOMPARE(t.value(u"huella").toString(), id.huella);
        QCOMPARE(t.value(u"terminos").toVariant().toStringList(), d.terminos);
        QCOMPARE(t.value(u"definiciones").toVariant().toStringList(), d.definiciones);
    }
}

void TstExportarWeb::moodleDelCuestionarioAlFrente_data()
{
    QTest::addColumn<bool>("gift");
    QTest::newRow("Moodle XML") << false;
    QTest::newRow("GIFT") << true;
}

void TstExportarWeb::moodleDelCuestionarioAlFrente()
{
    QFETCH(bool, gift);
    QCOMPARE(abrirLista().size(), 3);
    const QString ruta = tmp_->filePath(QStringLiteral("banco"));
    // Index 1 gives GIFT and 0 gives Moodle XML, as the extension opened below shows.
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, gift ? 1 : 0});
    accion("mnuCuestionariosExportar_para_Moodle")->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    QCOMPARE(dialogos_.pedidosDestino[0].titulo, QStringLiteral("Exportar para Moodle «Vocabulario de 3.º B»"));
    QFile f(ruta + (gift ? u".gift" : u".xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    if (gift) {
        // Three boards give three questions, and the 23 pairs give 23 matches across them.
        QCOMPARE(texto.count(QStringLiteral("::Vocabulario de 3.º B (")), 3);
        QCOMPARE(texto.count(QStringLiteral(" -> ")), 23);
    } else {
        QCOMPARE(texto.count(QStringLiteral("<question type=\"matching\">")), 3);
        QCOMPARE(texto.count(QStringLiteral("<subquestion")), 23);
        QVERIFY(texto.contains(QStringLiteral("$course$/top/Vocabulario de 3.º B")));
    }
    QCOMPARE(mensajero_.textos.size(), 1);
    // The message counts the questions written, one per board.
    QVERIFY2(mensajero_.textos[0].contains(QStringLiteral("3 preguntas")), qPrintable(mensajero_.textos[0]));
}

// Like the other exports, enabled while there is a quiz to act on.
void TstExportarWeb::soloConUnCuestionario()
{
    QAction *web = accion("mnuCuestionariosExportar_pagina_web");
    QAction *moodle = accion("mnuCuestionariosExportar_para_Moodle");
    QVERIFY(web && moodle);
    // Both actions are disabled before any quiz has been opened.
    QVERIFY(!web->isEnabled() && !moodle->isEnabled());
    marco_->itemCuestionario(27)->trigger();
    QVERIFY(web->isEnabled() && moodle->isEnabled());
    accion("mnuCuestionariosResetear_Contador")->trigger();
    // QTRY is used because the actions may only be disabled once the event loop has run.
    QTRY_VERIFY(!web->isEnabled() && !moodle->isEnabled());
}

// The editor's list as the game plays it: the same boards, the same names in the results.
void TstExportarWeb::desdeElEditor()
{
    const QList<int> ks = abrirLista();
    QCOMPARE(ks.size(), 3);
    // The editor is opened on the file's first board, yet it still exports the whole list.
    VentanaEditor *editor = marco_->editores().editar(ks[0], marco_->archivos().rutaDeTablero(ks[0]));
    QVERIFY(editor);
    QAction *web = editor->findChild<QAction *>(QStringLiteral("accExportar_pagina_web"));
    QVERIFY(web);
    // This path already ends in ".html", so the page is read at exactly this path.
    const QString ruta = tmp_->filePath(QStringLiteral("desde el editor.html"));
    dialogos_.destinos.push_back(Dialogos::Destino {ruta, 0});
    web->trigger();
    QCOMPARE(dialogos_.pedidosDestino.size(), 1);
    const QJsonArray tableros = datosDeLaPagina(ruta).value(u"tableros").toArray();
    QCOMPARE(tableros.size(), 3);
    // All three boards are exported, not just the one being edited, with the same fingerprints the
    // game uses.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tableros[i].toObject().value(u"huella").toString(), identidadDe(ks[i], juego().datos(ks[i])).huella);

    QAction *moodle = editor->findChild<QAction *>(QStringLiteral("accExportar_para_Moodle"));
    QVERIFY(moodle);
    const QString banco = tmp_->filePath(QStringLiteral("banco.gift"));
    // Index 1 selects GIFT here too; the path already carries its extension.
    dialogos_.destinos.push_back(Dialogos::Destino {banco, 1});
    moodle->trigger();
    QVERIFY(QFile::exists(banco));
}

QTEST_MAIN(TstExportarWeb)
#include "tst_exportar_web.moc"
