// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/LearnerDays.h"

#include <QtGlobal>

#include <array>
#include <chrono>

// How well a kana is remembered: its stability (the days after which it is
// recalled nine times in ten), its difficulty (1 to 10), and when it was
// last answered.  A kana never answered has no state yet.
struct MemoryState
{
    double stability = 0;
    double difficulty = 0;
    qint64 lastAnswerMs = 0; // milliseconds since the epoch, on the wall clock

    bool isNew() const { return stability == 0 && difficulty == 0; }
    friend bool operator==(const MemoryState &, const MemoryState &) = default;
};

// The Free Spaced Repetition Scheduler, version 6, with its published
// default weights: how likely a kana is recalled after a while (R), how an
// answer changes what is known of it, and when it is next due for a desired
// recall of 0.9.
//
// Time runs in days.  Between two answers, the learner's days count
// (LearnerDays: local dates changing at 4 a.m.): two answers on one such day
// are a same-day review, which changes stability by the short-term rule,
// and practice at about the same hour on two days is a day apart however
// the hours fall.  The recall predicted now reads the gap to the
// millisecond, so the Progress window's figures fall smoothly through a day.
//
// One review is one showing of a kana: the drill grades the showing by its
// first answer, and the answers after it are kept but change no memory.
//
// Nothing here reads a clock: every moment is passed in.
class MemoryModel
{
public:
    enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

    static constexpr std::array<double, 21> DefaultWeights{
        0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
        0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
        1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    static constexpr double DesiredRetention = 0.9;
    static constexpr int LongestIntervalDays = 36500;

    // An answer's grade: wrong is Again; right after a hint (the button, the
    // key or listening to the kana) is Hard; right within FastAnswer on the
    // drill's clock is Easy, since a kana read at a glance is known cold;
    // any other right answer is Good.
    static constexpr std::chrono::milliseconds FastAnswer{1500};
    static Grade grade(bool right, bool hinted, std::chrono::milliseconds responseTime);

    // Recall predicted after `days` (fractional) since the last answer.
    static double retrievability(double stability, double days);
    // Recall predicted at a moment; none (0) for a kana never answered.
    static double retrievability(const MemoryState &state, qint64 nowMs);

    // The state after one answer `days` learner days after the last one
    // (any days for a kana never answered).
    static MemoryState next(const MemoryState &state, int days, Grade grade);
    // The same, with the days between the two moments counted on the
    // learner's calendar.  The last answer's time never goes back: an
    // answer dated before it (a clock set back) is a same-day review.
    static MemoryState answered(const MemoryState &state, qint64 atMs, Grade grade,
                                const LearnerDays &calendar = LearnerDays::local());

    // Whole days until recall falls to the desired 0.9, at least one.
    static int intervalDays(double stability);
    // When the kana is next due: the start of the learner's day that lies
    // its interval after the day of its last answer.  The one rule for
    // "due now" and "next due"; none for a kana never answered.
    static qint64 dueMs(const MemoryState &state, const LearnerDays &calendar);
    static bool isDue(const MemoryState &state, qint64 nowMs, const LearnerDays &calendar);
};
