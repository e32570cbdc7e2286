// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleHistory.h"

#include "kana/GenLibsUnt.h"
#include "sqlstore/SqlProgressStore.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <random>

namespace SampleHistory {

namespace {

constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 HourMs = 60LL * 60 * 1000;

// Pairs of kana that learners take for one another, both ways.
constexpr std::pair<int, int> Alike[] = {{0, 4},   {1, 39}, {6, 10}, {7, 28},  {9, 21}, {11, 17},
                                         {12, 32}, {15, 20}, {22, 33}, {23, 41}, {24, 8}, {43, 23}};

int alikeOf(int kana, std::mt19937 &random)
{
    for (const auto &[a, b] : Alike) {
        if (a == kana)
            return b;
        if (b == kana)
            return a;
    }
    return std::uniform_int_distribution<int>(0, KanaCount - 1)(random);
}

} // namespace

QList<KeptAnswer> answers(const Plan &plan)
{
    std::mt19937 random(plan.seed);
    std::uniform_real_distribution<double> chance(0, 1);
    // Practised on about four days in five, the last week without a gap.
    QList<int> practised;
    for (int day = 0; day < plan.days; ++day) {
        if (day >= plan.days - 7 || chance(random) < 0.8)
            practised.append(day);
    }
    const int perDay = std::max(1, plan.answers / int(std::max<qsizetype>(1, practised.size())));
    std::array<int, KanaCount> seen[2]{};
    QList<KeptAnswer> all;
    const qint64 firstDay = plan.endMs - plan.days * DayMs;
    for (int day : practised) {
        // A new row every couple of days at first, all eleven within a third
        // of the history.
        const int rows = std::clamp(1 + day * KanaRowCount * 3 / std::max(1, plan.days), 1, KanaRowCount);
        const int reach = KanaRows[rows - 1].last;
        const int count = std::max(1, int(perDay * (0.5 + chance(random))));
        qint64 at = firstDay + day * DayMs + qint64((17 + 4 * chance(random)) * HourMs);
        for (int n = 0; n < count; ++n) {
            KeptAnswer a;
            a.script = chance(random) < 0.6 ? DrillScript::Hiragana : DrillScript::Katakana;
            a.kana = std::uniform_int_distribution<int>(0, reach - 1)(random);
            int &times = seen[int(a.script)][a.kana];
            // Wrong one time in two at first, one in twenty once drilled, the
            // katakana a little harder.
            const double wrong = 0.05 + 0.45 * std::exp(-times / 5.0) + (a.script == DrillScript::Katakana ? 0.04 : 0);
            a.right = chance(random) >= wrong;
            a.hinted = chance(random) < 0.25 * std::exp(-times / 8.0);
            a.given = a.right ? romajiText(HiraRomaji, a.kana) : romajiText(HiraRomaji, alikeOf(a.kana, random));
            a.responseMs = int(900 + 2600 * std::exp(-times / 15.0) + 500 * chance(random));
            at += qint64(a.responseMs) + 400;
            a.atMs = std::min(at, plan.endMs - 1000);
            ++times;
            all.append(a);
        }
    }
    return all;
}

bool keep(const Plan &plan, const QString &file)
{
    QFile::remove(file);
    SqlProgressStore store;
    if (!store.open(file, true, plan.endMs).ok())
        return false;
    for (const KeptAnswer &a : answers(plan)) {
        if (!store.record(a).ok())
            return false;
    }
    return true;
}

} // namespace SampleHistory
