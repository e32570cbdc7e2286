// SPDX-License-Identifier: GPL-3.0-or-later
//
// Tells the start-up benchmark when the program's first window reached the
// screen.  Linked into the benchmark builds of Torvelin and of the minimal
// Qt window it is compared with; neither program's code knows of it: it
// starts itself with the application object.
//
// The benchmark starts the program with TORVELIN_BENCH_PAINT_FD naming a
// file descriptor it reads from.  Once the first top-level window's first
// paint has been handed to the display, the probe writes one line there,
// "paint <CLOCK_MONOTONIC in ns>", and closes the descriptor.  Without the
// variable it does nothing, so a benchmark build still runs as usual.
//
// The benchmark blocks on the pipe, so knowing the moment costs the program
// one event filter until that paint and one write, and nobody polls.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(int fd)
        : QObject(QCoreApplication::instance())
        , m_fd(fd)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The paint event is only beginning here.  A queued call runs
            // once the whole window has been painted and its backing store
            // flushed to the display.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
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

    int m_fd;
};

void startProbe()
{
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("TORVELIN_BENCH_PAINT_FD", &ok);
    if (!ok || fd < 0)
        return;
    // Whatever the program starts later must not hold the pipe open.
    qunsetenv("TORVELIN_BENCH_PAINT_FD");
    new FirstPaintProbe(fd);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
