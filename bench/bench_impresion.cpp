// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The largest booklet, Miscelánias (31 quizzes and six key pages), painted into a PDF
// in memory: what the teacher waits for after "Imprimir categoría". Goal: 2 s at most.

#include "core/worksheet/HojaDe.h"
#include "ui/print/Cuadernillo.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>

using namespace tavirindo;

class BenchImpresion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cuadernilloMiscelanias();
};

void BenchImpresion::cuadernilloMiscelanias()
{
    constexpr int kMiscelanias = 4;
    const QList<Hoja> hojas = hojasDeCategoria(kMiscelanias);
    QCOMPARE(hojas.size(), 31);
    qint64 bytes = 0;
    QBENCHMARK
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter escritor(&buffer);
            escritor.setPageSize(QPageSize(QPageSize::A4));
            QCOMPARE(pintarHojas(escritor, hojas, true), Pintura::Hecha);
        }
        bytes = buffer.size();
    }
    QVERIFY(bytes > 0);
}

QTEST_MAIN(BenchImpresion)
#include "bench_impresion.moc"
