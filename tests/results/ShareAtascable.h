// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A real file system that stops answering (FUSE, as a hard-mounted share whose server is
// down): every call into it waits, uninterruptibly, while it is jammed. Needs
// TAVIRINDO_FS_ATASCABLE, the path of fs_atascable.py.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace tavirindo::prueba {

class ShareAtascable
{
public:
    ShareAtascable()
    {
        if (!QFileInfo(QStringLiteral("/dev/fuse")).isWritable()
            || QStandardPaths::findExecutable(QStringLiteral("fusermount3")).isEmpty()) {
            motivo_ = QStringLiteral("no FUSE here (fuse3)");
            return;
        }
        QDir().mkpath(real());
        QDir().mkpath(montaje());
        fs_.start(QStringLiteral(TAVIRINDO_FS_ATASCABLE), {real(), montaje(), QStringLiteral("--atasco"), atasco()});
        const QDeadlineTimer plazo(10000);
        while (!montado() && fs_.state() != QProcess::NotRunning && !plazo.hasExpired())
            QTest::qWait(50);
        if (!montado())
            motivo_ = u"the FUSE file system did not start (python3-fusepy): " + QString::fromUtf8(fs_.readAllStandardError());
    }
    ~ShareAtascable()
    {
        QFile::remove(atasco());
        // A writer may still be closing its file in it for a moment; then the share is
        // let go of lazily, never left mounted.
        const QDeadlineTimer plazo(5000);
        bool suelto = false;
        while (!(suelto = QProcess::execute(QStringLiteral("fusermount3"), {QStringLiteral("-u"), montaje()}) == 0)
               && !plazo.hasExpired())
            QTest::qWait(100);
        if (!suelto)
            QProcess::execute(QStringLiteral("fusermount3"), {QStringLiteral("-u"), QStringLiteral("-z"), montaje()});
        fs_.waitForFinished(5000);
    }

    // Empty when mounted; otherwise why not, for QSKIP.
    const QString &motivo() const { return motivo_; }
    QString real() const { return dir_.filePath(QStringLiteral("real")); } // what the share shows
    QString montaje() const { return dir_.filePath(QStringLiteral("share")); }
    // The server goes down, or is back.
    bool atascar(bool si)
    {
        if (!si)
            return QFile::remove(atasco());
        QFile f(atasco());
        return f.open(QIODevice::WriteOnly);
    }

private:
    QString atasco() const { return dir_.filePath(QStringLiteral("atasco")); }
    bool montado() const
    {
        QFile m(QStringLiteral("/proc/mounts"));
        return m.open(QIODevice::ReadOnly) && QString::fromUtf8(m.readAll()).contains(montaje());
    }

    QTemporaryDir dir_;
    QProcess fs_;
    QString motivo_;
};

} // namespace tavirindo::prueba
