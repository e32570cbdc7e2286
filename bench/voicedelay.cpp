// SPDX-License-Identifier: GPL-3.0-or-later
// How long a kana takes to be heard.
//
// Listens to what the sound server's sink plays, given as raw 16-bit mono
// samples on standard input (parec of the sink's monitor), and asks the
// program's voice to say each clip in turn, every one after the last has
// died away, as a window asks it: Voice::program().say().  For each
// request it prints the time from the call to the clip's first sample in the
// sink, and how long the call held its caller, the window that asked (it
// returns at once; the voice's answer that the clip is on its way comes
// later):
//
//   voice request=1 clip=ka delay_ms=182.31 call_ms=75.02
//
// The first request of a run is the cold one: it starts the voice's
// process, which loads Qt Multimedia and connects to the sound server.  The
// later ones find all that in place.
//
//   parec --raw --format=s16le --channels=1 --rate=RATE ... | torvelin-bench-voice RATE CLIP...
//
// A sample's moment is when its block of the recording arrived, less the
// samples that follow it in that block: the recorder's small blocks bound
// the error.  The clips begin with some milliseconds of digital silence; the
// first sample heard is the first that is not zero, and the silence before
// it in the clip is taken off the figure.
#include "kana/KanaSounds.h"
#include "speech/Voice.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

using Steady = std::chrono::steady_clock;

double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The digital silence a clip begins with, in samples: what the sink plays
// before the first sample this benchmark can hear.
int leadingSilence(const QString &clip)
{
    QFile file(clip);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (data < 0)
        return 0;
    int zeros = 0;
    for (qsizetype at = data + 8; at + 1 < bytes.size() && bytes[at] == 0 && bytes[at + 1] == 0; at += 2)
        ++zeros;
    return zeros;
}

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "torvelin-bench-voice: %s\n", why);
    std::fflush(stdout);
    std::_Exit(1);
}

// Reads the sink's samples on a thread of its own, so that its moments are
// taken as the samples come even while the main thread starts the voice.
// It tells the main thread, through its event loop, when the recording
// flows, when a request was first heard and when the sink fell quiet again.
class SinkListener
{
public:
    explicit SinkListener(int rate)
        : m_rate(rate)
    {
    }

    std::function<void()> onFlowing;
    std::function<void(Steady::time_point)> onHeard;
    std::function<void()> onQuiet;

    void start(QObject *context)
    {
        std::thread([this, context] { read(context); }).detach();
    }

    // The next sample that is not zero is the answer to a request.
    void listen()
    {
        std::lock_guard lock(m_mutex);
        m_listening = true;
    }

private:
    void read(QObject *context)
    {
        // A twentieth of a second at a time at most: the recorder sends
        // smaller blocks still.
        std::vector<qint16> block(size_t(m_rate / 20));
        qint64 count = 0;
        qint64 lastSound = -1;
        bool flowing = false;
        bool waitingForQuiet = false;
        for (;;) {
            const ssize_t got = ::read(STDIN_FILENO, block.data(), block.size() * sizeof(qint16));
            const Steady::time_point arrived = Steady::now();
            if (got <= 0)
                post(context, [] { fail("the recording ended"); });
            const qint64 samples = got / qint64(sizeof(qint16));
            for (qint64 i = 0; i < samples; ++i) {
                if (block[size_t(i)] == 0)
                    continue;
                lastSound = count + i;
                std::lock_guard lock(m_mutex);
                if (m_listening) {
                    m_listening = false;
                    waitingForQuiet = true;
                    const auto heardAt = arrived
                            - std::chrono::duration_cast<Steady::duration>(
                                    std::chrono::duration<double>(double(samples - 1 - i) / m_rate));
                    post(context, [this, heardAt] { onHeard(heardAt); });
                }
            }
            count += samples;
            if (!flowing && count >= m_rate / 5) {
                flowing = true;
                post(context, [this] { onFlowing(); });
            }
            // A tenth of a second without a sound: the clip has ended.
            if (waitingForQuiet && count - lastSound >= m_rate / 10) {
                waitingForQuiet = false;
                post(context, [this] { onQuiet(); });
            }
        }
    }

    template<typename F>
    static void post(QObject *context, F f)
    {
        QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
    }

    const int m_rate;
    std::mutex m_mutex;
    bool m_listening = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const int rate = arguments.value(0).toInt();
    const QStringList clips = arguments.mid(1);
    if (rate <= 0 || clips.isEmpty()) {
        std::fprintf(stderr, "usage: torvelin-bench-voice RATE CLIP...   (the sink's samples on standard input)\n");
        return 2;
    }

    SinkListener listener(rate);
    qsizetype next = 0;
    Steady::time_point requestedAt;
    double callMs = 0;
    // A request the sink never plays fails the run rather than hanging it.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setInterval(10000);
    QObject::connect(&deadline, &QTimer::timeout, &app, [] { fail("a clip was not heard within 10 s"); });

    const auto request = [&] {
        if (next == clips.size()) {
            QCoreApplication::quit();
            return;
        }
        listener.listen();
        deadline.start();
        requestedAt = Steady::now();
        Voice::program().say(clips[next], &app, [](bool onItsWay) {
            if (!onItsWay)
                fail("the voice says it cannot play");
        });
        callMs = msBetween(requestedAt, Steady::now());
    };
    listener.onFlowing = request;
    listener.onHeard = [&](Steady::time_point heardAt) {
        deadline.stop();
        const QString clip = clips[next];
        const double lead = 1000.0 * leadingSilence(clipPath(clip)) / rate;
        std::printf("voice request=%lld clip=%s delay_ms=%.2f call_ms=%.2f\n", static_cast<long long>(next + 1),
                    qPrintable(clip), msBetween(requestedAt, heardAt) - lead, callMs);
        std::fflush(stdout);
        ++next;
    };
    listener.onQuiet = request;
    listener.start(&app);
    return app.exec();
}
