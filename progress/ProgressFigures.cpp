// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressFigures.h"

#include <algorithm>
#include <cmath>

namespace ProgressFigures {

// Works out the progress figures from lists the caller has read, and keeps no state between calls.
// The functions on kana ask MemoryModel about each one's memory and give numbers in ascending
// order, while those on days compare plain day numbers.
QList<int> dueNow(const QList<KanaProgress> &facts, qint64 nowMs, const LearnerDays &calendar)
{
    QList<int> due;
    for (const KanaProgress &f : facts) {
        if (MemoryModel::isDue(f.memory, nowMs, calendar))
            due.append(f.kana);
    }
    std::sort(due.begin(), due.end());
    return due;
}

int seenCount(const QList<KanaProgress> &facts)
{
    return int(std::count_if(facts.begin(), facts.end(), [](const KanaProgress &f) { return !f.memory.isNew(); }));
}

QList<int> weakest(const QList<KanaProgress> &facts, qint64 nowMs, int count)
{
    struct Weakness
    {
        int kana;
        double recall;
        double wrongShare;
    };
    QList<Weakness> seen;
    for (const KanaProgress &f : facts) {
        if (f.memory.isNew())
            continue;
        // Breaks ties in recall: 3 right of 4 answers gives 0.25.
        const double wrong = f.answers > 0 ? double(f.answers - f.right) / f.answers : 0;
        seen.append({f.kana, MemoryModel::retrievability(f.memory, nowMs), wrong});
    }
    std::stable_sort(seen.begin(), seen.end(), [](const Weakness &a, const Weakness &b) {
        return a.recall != b.recall ? a.recall < b.recall : a.wrongShare > b.wrongShare;
    });
    QList<int> kana;
    for (qsizetype i = 0; i < std::min<qsizetype>(count, seen.size()); ++i)
        kana.append(seen[i].kana);
    // The order of weakness has done its work in choosing the first `count`; the caller gets the
    // kana by number.
    std::sort(kana.begin(), kana.end());
    return kana;
}

int streak(const QList<DayTally> &days, qint64 today)
{
    QList<qint64> practised;
    for (const DayTally &d : days) {
        if (d.answers > 0)
            practised.append(d.day);
    }
    // With days 98 and 99 practised and today 100, counting starts at 99 and gives 2; without 99
    // as well it gives 0.
    qint64 day = practised.contains(today) ? today : today - 1;
    int run = 0;
    while (practised.contains(day)) {
        ++run;
        --day;
    }
    return run;
}

QList<DayTally> lastDays(const QList<DayTally> &days, qint64 today)
{
    QList<DayTally> all;
    for (qint64 day = today - HistoryDays + 1; day <= today; ++day)
        all.append({day, 0, 0});
    for (const DayTally &d : days) {
        // For today 100 the list starts at day 71: day 71 goes to place 0, day 100 to place 29,
        // and day 70 falls out at -1.
        const qint64 place = d.day - (today - HistoryDays + 1);
        if (place >= 0 && place < HistoryDays)
            all[place] = d;
    }
    return all;
}

} // namespace ProgressFigures
