// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/MemoryModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Holds the scheduler's formulas and applies them to one kana's state. answered() counts the
// learner days since the last answer and hands them to next(), which picks the first-answer,
// same-day, lapse or recall rule and then updates the difficulty. dueMs() turns stability into the
// start of a later day, which isDue() compares with the given moment. The state passed in is left
// unchanged; the new one is returned.
constexpr auto &w = MemoryModel::DefaultWeights;
constexpr double MinStability = 0.001;
constexpr double MsPerDay = 24.0 * 60 * 60 * 1000;

double decay() { return -w[20]; }

// Chosen so that R is 0.9 when the days equal the stability.
double factor() { return std::pow(0.9, 1 / decay()) - 1; }

double clampStability(double s) { return std::clamp(s, MinStability, double(MemoryModel::LongestIntervalDays)); }

double gradeValue(MemoryModel::Grade g) { return double(int(g)); }

double initialStability(MemoryModel::Grade g) { return std::max(w[int(g) - 1], 0.1); }

// Not clamped here: Easy gives 6.4133 - e^2.5002 + 1, about -4.8. next() clamps it for a first
// answer, while nextDifficulty() reverts towards the raw value.
double initialDifficulty(MemoryModel::Grade g) { return w[4] - std::exp((gradeValue(g) - 1) * w[5]) + 1; }

double nextDifficulty(double d, MemoryModel::Grade g)
{
    // Zero for Good, about +6.04 for Again and -3.02 for Easy. At d = 5 a lapse adds 6.04 * 5 / 9,
    // about 3.4, before the reversion.
    const double delta = -w[6] * (gradeValue(g) - 3);
    // Linear damping: the harder the kana already is, the less a lapse adds.
    const double damped = d + delta * (10 - d) / 9;
    // Mean reversion towards the difficulty of a first Easy.
    const double reverted = w[7] * initialDifficulty(MemoryModel::Grade::Easy) + (1 - w[7]) * damped;
    return std::clamp(reverted, 1.0, 10.0);
}

// At r = 1 the last exponential is 1 and stability does not grow; the lower the recall, the larger
// the gain from a right answer.
double recallStability(double d, double s, double r, MemoryModel::Grade g)
{
    const double hardPenalty = g == MemoryModel::Grade::Hard ? w[15] : 1;
    const double easyBonus = g == MemoryModel::Grade::Easy ? w[16] : 1;
    return clampStability(
        s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp((1 - r) * w[10]) - 1) * hardPenalty * easyBonus));
}

double lapseStability(double d, double s, double r)
{
    const double forgotten = clampStability(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp((1 - r) * w[14]));
    // A lapse always costs stability: at most the stability before it,
    // divided by e^(w17 * w18) (about 5 % less), whatever the forgetting
    // curve gives a kana long known.
    const double lapseCap = s / std::exp(w[17] * w[18]);
    return std::min(std::max(lapseCap, MinStability), forgotten);
}

double sameDayStability(double s, MemoryModel::Grade g)
{
    double growth = std::pow(s, -w[19]) * std::exp(w[17] * (gradeValue(g) - 3 + w[18]));
    // At s = 10 a same-day Good works out at about 0.90; the floor of 1 keeps Hard or better from
    // lowering stability.
    if (g >= MemoryModel::Grade::Hard)
        growth = std::max(growth, 1.0);
    return clampStability(s * growth);
}

} // namespace

MemoryModel::Grade MemoryModel::grade(bool right, bool hinted, std::chrono::milliseconds responseTime)
{
    if (!right)
        return Grade::Again;
    if (hinted)
        return Grade::Hard;
    return responseTime < FastAnswer ? Grade::Easy : Grade::Good;
}

double MemoryModel::retrievability(double stability, double days)
{
    // A moment before the last answer counts as 0 days, so recall stays at most 1.
    return std::pow(1 + factor() * std::max(days, 0.0) / stability, decay());
}

double MemoryModel::retrievability(const MemoryState &state, qint64 nowMs)
{
    if (state.isNew())
        return 0;
    return retrievability(state.stability, double(nowMs - state.lastAnswerMs) / MsPerDay);
}

MemoryState MemoryModel::next(const MemoryState &state, int days, Grade grade)
{
    if (state.isNew())
        return {initialStability(grade), std::clamp(initialDifficulty(grade), 1.0, 10.0), state.lastAnswerMs};

    const double s = state.stability;
    const double d = state.difficulty;
    MemoryState after = state;
    if (days <= 0)
        after.stability = sameDayStability(s, grade);
    else if (grade == Grade::Again)
        after.stability = lapseStability(d, s, retrievability(s, days));
    else
        after.stability = recallStability(d, s, retrievability(s, days), grade);
    after.difficulty = nextDifficulty(d, grade);
    return after;
}

MemoryState MemoryModel::answered(const MemoryState &state, qint64 atMs, Grade grade, const LearnerDays &calendar)
{
    if (state.isNew()) {
        MemoryState first = next(state, 0, grade);
        first.lastAnswerMs = atMs;
        return first;
    }
    MemoryState after = next(state, calendar.daysBetween(state.lastAnswerMs, atMs), grade);
    // Recall is read from the latest answer, wherever the clock was set.
    after.lastAnswerMs = std::max(state.lastAnswerMs, atMs);
    return after;
}

int MemoryModel::intervalDays(double stability)
{
    // factor() is built on the same 0.9, so this is 1 and the interval is the rounded stability:
    // 2.3065 gives 2 days, while 0.212 is raised to 1.
    const double modifier = (std::pow(DesiredRetention, 1 / decay()) - 1) / factor();
    return int(std::clamp(std::round(stability * modifier), 1.0, double(LongestIntervalDays)));
}

qint64 MemoryModel::dueMs(const MemoryState &state, const LearnerDays &calendar)
{
    return calendar.startOf(calendar.dayOf(state.lastAnswerMs) + intervalDays(state.stability));
}

bool MemoryModel::isDue(const MemoryState &state, qint64 nowMs, const LearnerDays &calendar)
{
    // Without the isNew() test, a kana never answered would count as last answered in 1970 and so
    // be due.
    return !state.isNew() && nowMs >= dueMs(state, calendar);
}
