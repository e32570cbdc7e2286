// SPDX-License-Identifier: GPL-3.0-or-later
// How well the drill clock keeps time.
//
// Opens the hiragana drill, presses Start and lets the window's own Tempo
// timer run on the real event loop.  For each mark given in seconds it
// prints how much later than that many seconds after Start the time label
// first showed the mark's reading, against a steady clock read just before
// Start; and how late the ticks came.
//
//   torvelin-bench-clock [SECONDS...]      (default: 60)
#include "BenchFigures.h"
#include "modes/SimpleHiraModeUnt.h"
#include "store/ProgressKeeper.h"
#include "ui/ShadowLabel.h"
#include "speech/Voice.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The seconds an "Elapsed Time: HH:MM:SS" label reads, or -1.
long long labelSeconds(const QString &text)
{
    static const QRegularExpression reading(QStringLiteral(R"((\d+):(\d\d):(\d\d)$)"));
    const QRegularExpressionMatch match = reading.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toLongLong() * 3600 + match.captured(2).toLongLong() * 60
            + match.captured(3).toLongLong();
}

// The text of the time label, whichever kind of label the window uses.
QString labelText(const QWidget *label)
{
    if (const auto *plain = qobject_cast<const QLabel *>(label))
        return plain->text();
    if (const auto *shadowed = qobject_cast<const ShadowLabel *>(label))
        return shadowed->text();
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<long long> marks;
    for (int i = 1; i < argc; ++i)
        marks.push_back(std::atoll(argv[i]));
    if (marks.empty())
        marks.push_back(60);
    std::sort(marks.begin(), marks.end());

    // Frees itself when it closes, as it does in the program; quitting the
    // application closes it.  It speaks and keeps as the program's own.
    auto *window = new TSimpleHiraModeFrm(Voice::program(), ProgressKeeper::instance());
    window->show();
    auto *start = window->findChild<QPushButton *>(QStringLiteral("Reset"));
    auto *tempo = window->findChild<QTimer *>(QStringLiteral("Tempo"));
    auto *label = window->findChild<QWidget *>(QStringLiteral("TimeLabel"));
    if (!start || !tempo || !label) {
        std::fprintf(stderr, "torvelin-bench-clock: the drill window has no Reset, Tempo or TimeLabel\n");
        return 2;
    }

    Steady::time_point startedAt;
    std::vector<double> tickLateness;
    std::size_t nextMark = 0;
    // Connected after the window's own handler, so the label already shows
    // this tick's reading.
    QObject::connect(tempo, &QTimer::timeout, window, [&] {
        const Steady::time_point now = Steady::now();
        const double elapsedMs = msBetween(startedAt, now);
        tickLateness.push_back(elapsedMs - 1000.0 * double(tickLateness.size() + 1));
        const long long seconds = labelSeconds(labelText(label));
        while (nextMark < marks.size() && seconds >= marks[nextMark]) {
            std::printf("clock mark_s=%lld reading=\"%s\" error_ms=%.2f\n", marks[nextMark],
                        qPrintable(labelText(label)), elapsedMs - 1000.0 * double(marks[nextMark]));
            std::fflush(stdout);
            ++nextMark;
        }
        if (nextMark == marks.size())
            QApplication::quit();
    });
    QTimer::singleShot(0, window, [&] {
        startedAt = Steady::now();
        start->click();
    });
    app.exec();

    const Figures late = Figures::of(tickLateness);
    std::printf("clock ticks=%zu tick_late_median_ms=%.2f tick_late_min_ms=%.2f tick_late_max_ms=%.2f\n",
                tickLateness.size(), late.median, late.min, late.max);
    return 0;
}
