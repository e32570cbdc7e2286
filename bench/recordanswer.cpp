// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping progress costs a drill.
//
// First the store alone: REPS answers recorded one after another through
// ProgressKeeper into a database in FOLDER (on the disk under test, with
// its write-ahead log synced at every commit), each one timed from the call
// to its return.  Then the drill window (offscreen), with progress kept and
// without: a right answer clicked, timed to the next kana's paint.  Prints
// the median and 99th percentile of each in milliseconds.  The database
// stays in FOLDER, laid out as the program's data folder, for the start-up
// benchmark with progress kept.
//
//   torvelin-bench-record [REPS] [FOLDER]     (default: 1000, ./record)
#include "BenchFigures.h"
#include "modes/DrillAnswerPad.h"
#include "modes/SimpleHiraModeUnt.h"
#include "rules/DrillState.h"
#include "sqlstore/SqlProgressStore.h"
#include "store/ProgressKeeper.h"
#include "speech/Voice.h"
#include "ui/FlatButton.h"
#include "ui/ImageControl.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace {

double percentile(std::vector<double> samples, double p)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[std::min(samples.size() - 1, std::size_t(p * samples.size()))];
}

void print(const char *what, const std::vector<double> &ms)
{
    std::printf("what=%s answers=%zu median_ms=%.3f p99_ms=%.3f max_ms=%.3f\n", what, ms.size(),
                Figures::of(ms).median, percentile(ms, 0.99), Figures::of(ms).max);
}

// The time from a click to the picture's next paint.
class PaintTimer : public QObject
{
public:
    explicit PaintTimer(QWidget *picture) { picture->installEventFilter(this); }
    QElapsedTimer since;
    double paintedMs = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintedMs < 0)
            paintedMs = double(since.nsecsElapsed()) / 1e6;
        return false;
    }
};

std::vector<double> clickToPaint(ProgressKeeper &keeper, int reps)
{
    TSimpleHiraModeFrm drill(Voice::program(), keeper);
    drill.show();
    DrillState &state = SimpleHiraModeState();
    drill.findChild<QPushButton *>(QStringLiteral("Reset"))->click();
    QCoreApplication::processEvents();
    PaintTimer timer(drill.findChild<ImageControl *>(QStringLiteral("IraImg")));
    std::vector<double> ms;
    for (int n = 0; n < reps; ++n) {
        auto *right = drill.findChild<FlatButton *>(DrillAnswerPad::buttonName(state.TargetIdx()));
        timer.paintedMs = -1;
        timer.since.start();
        right->click();
        while (timer.paintedMs < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ms.push_back(timer.paintedMs);
        // Whatever the answer left to do (the write) is done before the next.
        QCoreApplication::processEvents();
    }
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("record"));
    const QString file = folder.filePath(QStringLiteral("Torvelin/Torvelin/progress.sqlite"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile::remove(file);

    SqlProgressStore store;
    ProgressKeeper keeper([&store] { return &store; }, file, [] { return QDateTime::currentMSecsSinceEpoch(); });
    if (!keeper.keep()) {
        std::fprintf(stderr, "cannot keep progress in %s\n", qPrintable(file));
        return 1;
    }
    std::vector<double> record;
    for (int n = 0; n < reps; ++n) {
        const KeptAnswer answer{keeper.now(), DrillScript(n % 2), (n * 7) % 46, QStringLiteral("ka"), n % 4 != 0,
                                n % 5 == 0, true, 800 + n % 900};
        QElapsedTimer timer;
        timer.start();
        keeper.record(answer);
        record.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    print("record", record);

    const int clicks = std::max(20, reps / 10);
    print("click-to-paint-kept", clickToPaint(keeper, clicks));
    ProgressKeeper off([] { return nullptr; }, folder.filePath(QStringLiteral("none.sqlite")),
                       [] { return QDateTime::currentMSecsSinceEpoch(); });
    print("click-to-paint-off", clickToPaint(off, clicks));
    return 0;
}
