// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/FirstPaintProbe.h"

#include <QByteArray>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

void FirstPaintProbe::watch(QWidget *window)
{
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("TORVELIN_BENCH_PAINT_FD", &ok);
    if (ok && fd >= 0)
        new FirstPaintProbe(fd, window);
}

FirstPaintProbe::FirstPaintProbe(int fd, QWidget *window)
    : QObject(window)
    , m_fd(fd)
{
    // Whatever the program starts later must not hold the pipe open.
    qunsetenv("TORVELIN_BENCH_PAINT_FD");
    window->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The paint event is only beginning here.  A queued call runs once
        // the whole window has been painted and its backing store flushed to
        // the display.
        QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintProbe::report()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "paint %lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // A benchmark that stopped listening costs nothing but this write.
    [[maybe_unused]] const ssize_t written = ::write(m_fd, line, size_t(length));
    ::close(m_fd);
    deleteLater();
}
