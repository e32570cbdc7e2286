// SPDX-License-Identifier: GPL-3.0-or-later
// How evenly Classic Mode deals its cards.
//
// Opens Classic Mode with play time 1, presses Play and lets the window's
// own TGioco timer run on the real event loop.  A card is on screen the
// moment the timeout that began it has been handled.  Prints the error of each period
// against 3,000 ms (median and worst, in absolute value), how late the first
// card came after Play, and the drift of the last card: how far it lies from
// where Play and whole periods put it (1 s after Play, then every 3 s).
//
//   torvelin-bench-cards [CARDS]      (default: 100)
#include "BenchFigures.h"
#include "modes/ClassicModeUnt.h"
#include "rules/CardSchedule.h"
#include "ui/FlatButton.h"

#include <QApplication>
#include <QSpinBox>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

constexpr int PlayTime = 1;
constexpr double PeriodMs = PlayTime * 1000.0 + 2000.0;
constexpr double FirstCardMs = 1000.0;

double msBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int cards = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;

    // Frees itself when it closes, as it does in the program; quitting the
    // application closes it.
    auto *window = new TClassicModeFrm;
    window->show();
    auto *play = window->findChild<FlatButton *>(QStringLiteral("BGioca"));
    auto *stop = window->findChild<FlatButton *>(QStringLiteral("BStop"));
    auto *playTime = window->findChild<QSpinBox *>(QStringLiteral("QTime"));
    auto *gioco = window->findChild<QTimer *>(QStringLiteral("TGioco"));
    if (!play || !stop || !playTime || !gioco) {
        std::fprintf(stderr, "torvelin-bench-cards: Classic Mode has no BGioca, BStop, QTime or TGioco\n");
        return 2;
    }
    playTime->setValue(PlayTime);

    Steady::time_point playedAt;
    bool playing = false;
    std::vector<Steady::time_point> shown;
    // Connected after the window's own handler, so it runs once the window
    // has shown what the timeout brought; a card that has begun has a new
    // start.
    Clock::TimePoint lastStart{};
    QObject::connect(gioco, &QTimer::timeout, window, [&] {
        const CardSchedule::Card &card = window->card();
        if (!playing || window->schedule().state() != CardSchedule::State::Filling || card.start == lastStart)
            return;
        lastStart = card.start;
        shown.push_back(Steady::now());
        if (int(shown.size()) == cards) {
            playing = false;
            stop->click();
            QApplication::quit();
        }
    });
    QTimer::singleShot(0, window, [&] {
        playing = true;
        playedAt = Steady::now();
        play->click();
    });
    app.exec();

    std::vector<double> errors;
    for (std::size_t i = 1; i < shown.size(); ++i)
        errors.push_back(std::abs(msBetween(shown[i - 1], shown[i]) - PeriodMs));
    const Figures periodError = Figures::of(errors);
    const double firstLate = msBetween(playedAt, shown.front()) - FirstCardMs;
    const double drift = msBetween(playedAt, shown.back()) - FirstCardMs - double(cards - 1) * PeriodMs;
    std::printf("cards cards=%d period_ms=%.0f period_error_median_ms=%.2f period_error_max_ms=%.2f "
                "first_card_late_ms=%.2f last_card_drift_ms=%.2f\n",
                cards, PeriodMs, periodError.median, periodError.max, firstLate, drift);
    return 0;
}
