// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into a program, ends it at the end of its first complete paint of a window
// and prints that moment on standard output ("pintado <ns>", CLOCK_MONOTONIC), so that
// the launcher, which notes the same clock just before it starts the process, gets the
// time from process start to first paint. The program's own main() runs unchanged.

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class Sonda : public QObject
{
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            pintado_ = true;
        if (dentro_ || (e->type() != QEvent::Expose && e->type() != QEvent::UpdateRequest))
            return false;
        // The window paints its widgets and hands the result over inside this call.
        dentro_ = true;
        o->event(e);
        dentro_ = false;
        if (pintado_) {
            timespec t {};
            clock_gettime(CLOCK_MONOTONIC, &t);
            std::printf("pintado %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            std::fflush(stdout);
            _exit(0);
        }
        return true;
    }

private:
    bool pintado_ = false;
    bool dentro_ = false;
};

void instalarSonda() { QCoreApplication::instance()->installEventFilter(new Sonda); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(instalarSonda)
