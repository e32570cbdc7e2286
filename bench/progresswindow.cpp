// SPDX-License-Identifier: GPL-3.0-or-later
// How long the Progress window takes to open over a year of practice, or
// over YEARS of it.
//
// Keeps a made-up learner's 100,000 answers over 365 days (the same every
// time: tools/samplehistory) in FOLDER/progress.sqlite, unless it is there
// already; with YEARS, the years before it are the same year's answers
// again, a year earlier each (copied in one transaction: kept one by one,
// as the drills keep them, a decade would take some twenty minutes).  Then
// REPS times opens the window as the program does: a fresh keeper that
// loads the store and opens the database (timed apart: the program does it
// at start-up), then the window built from what it reads, shown, until its
// first paint.  Each runs on the GUI thread in one go, so the time is also
// how long input waits.  Prints the window's median, least and most time
// in milliseconds, the database's size on disk and the median and most
// time the database took to open.
//
//   torvelin-bench-progress FOLDER [REPS [YEARS]]      (default: 15, 1)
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
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int YearAnswers = 100000;
constexpr int YearDays = 365;
constexpr qint64 YearMs = YearDays * 24LL * 3600 * 1000;

// Copies the year's answers `years - 1` times, each a year before the last.
bool addEarlierYears(const QString &file, int years)
{
    const QString name = QStringLiteral("bench-earlier-years");
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open() && db.transaction()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO answers (at_ms, script, kana, given, right, hinted, response_ms)"
                                         " SELECT at_ms - ?, script, kana, given, right, hinted, response_ms"
                                         " FROM answers WHERE at_ms > ? ORDER BY at_ms"));
            qint64 first = 0;
            QSqlQuery oldest(db);
            if (oldest.exec(QStringLiteral("SELECT min(at_ms) FROM answers")) && oldest.next())
                first = oldest.value(0).toLongLong();
            done = true;
            for (int year = 1; year < years && done; ++year) {
                query.bindValue(0, year * YearMs);
                query.bindValue(1, first - 1);
                done = query.exec();
            }
            done = done && db.commit();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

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
        std::fprintf(stderr, "usage: torvelin-bench-progress FOLDER [REPS [YEARS]]\n");
        return 2;
    }
    const QString file = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("progress.sqlite"));
    const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const int years = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!QFileInfo::exists(file)
        && !(SampleHistory::keep({now, YearDays, YearAnswers, KanaCount}, file) && addEarlierYears(file, years))) {
        std::fprintf(stderr, "torvelin-bench-progress: cannot make %s\n", qPrintable(file));
        return 1;
    }

    std::vector<double> samples, opens;
    int kept = 0;
    for (int r = 0; r < reps; ++r) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<SqlProgressStore> store;
        ProgressKeeper keeper([&store] { return (store = std::make_unique<SqlProgressStore>()).get(); }, file,
                              [now] { return now; });
        // The program opens its database at start-up, after its first
        // paint: the window finds it open.
        keeper.openIfKept();
        opens.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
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
    const Figures o = Figures::of(opens);
    std::printf("answers=%d opens=%zu median_ms=%.1f min_ms=%.1f max_ms=%.1f size_mib=%.1f store_open_median_ms=%.1f"
                " store_open_max_ms=%.1f\n",
                kept, samples.size(), f.median, f.min, f.max, onDisk(file) / 1048576.0, o.median, o.max);
    return 0;
}
