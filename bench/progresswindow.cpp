// SPDX-License-Identifier: GPL-3.0-or-later
// How long the Progress window takes to open over a year of practice.
//
// Keeps a made-up learner's 100,000 answers over 365 days (the same every
// time: tools/samplehistory) in FOLDER/progress.sqlite, unless it is there
// already, then REPS times opens the window as the program does: a fresh
// keeper that loads the store and opens the database, the window built from
// what it reads, shown, until its first paint.  Prints the median, least and
// most time in milliseconds and the database's size on disk.
//
//   torvelin-bench-progress FOLDER [REPS]      (default: 15)
#include "BenchFigures.h"
#include "SampleHistory.h"
#include "progress/ProgressFrm.h"
#include "sqlstore/SqlProgressStore.h"
#include "store/ProgressKeeper.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPaintEvent>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Answers = 100000;
constexpr int Days = 365;

// Stops the clock at the window's first paint.
class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

qint64 onDisk(const QString &file)
{
    qint64 size = 0;
    for (const QString &part : {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")})
        size += QFileInfo(part).size();
    return size;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: torvelin-bench-progress FOLDER [REPS]\n");
        return 2;
    }
    const QString file = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("progress.sqlite"));
    const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!QFileInfo::exists(file) && !SampleHistory::keep({now, Days, Answers, 46}, file)) {
        std::fprintf(stderr, "torvelin-bench-progress: cannot make %s\n", qPrintable(file));
        return 1;
    }

    std::vector<double> samples;
    int kept = 0;
    for (int r = 0; r < reps; ++r) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<SqlProgressStore> store;
        ProgressKeeper keeper([&store] { return (store = std::make_unique<SqlProgressStore>()).get(); }, file,
                              [now] { return now; });
        auto *window = new TProgressFrm(keeper);
        FirstPaint probe;
        window->installEventFilter(&probe);
        window->show();
        while (!probe.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        samples.push_back(clock.nsecsElapsed() / 1e6);
        kept = keeper.answerCount();
        delete window;
    }
    const Figures f = Figures::of(samples);
    std::printf("answers=%d opens=%zu median_ms=%.1f min_ms=%.1f max_ms=%.1f size_mib=%.1f\n", kept, samples.size(),
                f.median, f.min, f.max, onDisk(file) / 1048576.0);
    return 0;
}
