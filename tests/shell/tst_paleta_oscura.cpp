// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under a dark desktop palette (light text on dark surfaces), every window that paints a
// colour of its own behind its text still shows that text: each label and button of the
// quiz windows, the feedback and results windows, the pickers, the about window and the
// splash against what is painted behind it, at a contrast of at least 4.5 to 1.

#include "support/Cuestionarios.h"
#include "support/MarcoDePrueba.h"
#include "ui/frame/VentanaAcerca.h"
#include "ui/frame/VentanaInicio.h"
#include "ui/pickers/Selectores.h"
#include "ui/pickers/VentanaMenu.h"
#include "ui/pickers/VentanaSelector.h"
#include "ui/quiz/CasillaVista.h"
#include "ui/score/VentanaMarcador.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiArea>
#include <QtTest>
#include <cmath>

using namespace tavirindo;
using namespace tavirindo::prueba;

class TstPaletaOscura : public QObject, protected prueba::MarcoDePrueba
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { QVERIFY(abrirMarco()); }
    void cleanup() { marco_.reset(); }
    void textoSobreCadaFondo_data();
    void textoSobreCadaFondo();
};

namespace {

// A dark desktop theme: light text on dark windows, buttons and fields.
QPalette paletaOscura()
{
    QPalette p;
    const QColor oscuro(0x35, 0x35, 0x35), claro(0xF0, 0xF0, 0xF0);
    for (auto rol : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
        p.setColor(rol, oscuro);
    for (auto rol : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        p.setColor(rol, claro);
    p.setColor(QPalette::Light, oscuro.lighter(150));
    p.setColor(QPalette::Midlight, oscuro.lighter(120));
    p.setColor(QPalette::Dark, oscuro.darker(150));
    p.setColor(QPalette::Mid, oscuro.darker(120));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

double luminancia(const QColor &c)
{
    auto lineal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}

double contraste(const QColor &a, const QColor &b)
{
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is painted behind a widget's text: a button paints its own face (its Button
// colour); a label shows the nearest widget under it that fills its background.
QColor fondoDe(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w))
        return w->palette().color(QPalette::Active, QPalette::Button);
    for (const QWidget *debajo = w; debajo; debajo = debajo->parentWidget())
        if (debajo->autoFillBackground())
            return debajo->palette().color(QPalette::Active, debajo->backgroundRole());
    return w->palette().color(QPalette::Active, QPalette::Window);
}

// Every shown label and button with text in ventana, against what is behind it: how many
// it checked, and in *falta the first whose contrast is too low.
int revisar(const QWidget *ventana, QString *falta)
{
    int vistos = 0;
    for (const QWidget *w : ventana->findChildren<const QWidget *>()) {
        const auto *etiqueta = qobject_cast<const QLabel *>(w);
        const auto *boton = qobject_cast<const QAbstractButton *>(w);
        if (!w->isVisible() || !((etiqueta && !etiqueta->text().isEmpty()) || (boton && !boton->text().isEmpty())))
            continue;
        ++vistos;
        const QColor texto = w->palette().color(QPalette::Active, boton ? QPalette::ButtonText : QPalette::WindowText);
        const QColor fondo = fondoDe(w);
        const double c = contraste(texto, fondo);
        if (c < 4.5 && falta->isEmpty())
            *falta = QStringLiteral("%1: %2 on %3, %4 to 1")
                             .arg(w->objectName(), texto.name(), fondo.name())
                             .arg(c, 0, 'f', 2);
    }
    return vistos;
}

enum class Ventana { Cuestionario, Puntaje, Resultado, Menu, Selector, Acerca, Inicio };

} // namespace

void TstPaletaOscura::initTestCase() { QApplication::setPalette(paletaOscura()); }

void TstPaletaOscura::textoSobreCadaFondo_data()
{
    QTest::addColumn<Ventana>("ventana");
    QTest::addColumn<int>("cual"); // a quiz, or a picker's category
    for (int k : {1, 20, 27, 41, 56, 90})
        QTest::addRow("quiz window %d", k) << Ventana::Cuestionario << k;
    QTest::newRow("feedback window") << Ventana::Puntaje << kHistoria1;
    QTest::newRow("results window") << Ventana::Resultado << 0;
    QTest::newRow("category picker") << Ventana::Menu << 0;
    for (int c = 0; c < 6; ++c)
        QTest::addRow("quiz picker %d", c) << Ventana::Selector << c;
    QTest::newRow("about window") << Ventana::Acerca << 0;
    QTest::newRow("splash") << Ventana::Inicio << 0;
}

void TstPaletaOscura::textoSobreCadaFondo()
{
    QFETCH(Ventana, ventana);
    QFETCH(int, cual);
    QPointer<VentanaAcerca> acerca;
    std::unique_ptr<VentanaInicio> inicio;
    QWidget *w = nullptr;
    switch (ventana) {
    case Ventana::Cuestionario:
        w = abrir(cual);
        break;
    case Ventana::Puntaje: {
        VentanaCuestionario *v = abrir(cual);
        QTest::mouseClick(v->terminos()[0], Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(v->definiciones()[0], Qt::LeftButton, {}, QPoint(4, 4));
        w = esc().ventanaPuntaje();
        break;
    }
    case Ventana::Resultado:
        esc().mostrarResultado();
        w = esc().ventanaResultado();
        break;
    case Ventana::Menu:
        marco_->selectores().mostrarMenu();
        w = marco_->selectores().ventanaMenu();
        break;
    case Ventana::Selector:
        marco_->selectores().mostrarSelector(cual);
        w = marco_->selectores().selector(cual);
        break;
    case Ventana::Acerca:
        w = VentanaAcerca::mostrar(marco_->area(), acerca);
        break;
    case Ventana::Inicio:
        inicio = std::make_unique<VentanaInicio>([] {});
        inicio->setAttribute(Qt::WA_DeleteOnClose, false);
        inicio->show();
        w = inicio.get();
        break;
    }
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QString falta;
    QVERIFY(revisar(w, &falta) > 0);
    QVERIFY2(falta.isEmpty(), qPrintable(falta));
}

QTEST_MAIN(TstPaletaOscura)
#include "tst_paleta_oscura.moc"
