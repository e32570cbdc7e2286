// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QList>

// The figures the Progress window shows, worked out from what the store
// keeps: plain values and functions, with "now" always passed in.
namespace ProgressFigures {

inline constexpr int HistoryDays = 30;
inline constexpr int WeakestCount = 10;

// The kana due now (MemoryModel::isDue: the day their interval ends has
// come).  A kana never answered is new, not due.  Gojuon order.
QList<int> dueNow(const QList<KanaProgress> &facts, qint64 nowMs, const LearnerDays &calendar);
// The kana answered so far.
int seenCount(const QList<KanaProgress> &facts);
// Up to `count` answered kana with the lowest recall now, the ones most
// often wrong first among equals; in gojuon order.
QList<int> weakest(const QList<KanaProgress> &facts, qint64 nowMs, int count = WeakestCount);

// Days practised in a row up to today, on the learner's days (LearnerDays)
// as the store counts them.  A streak that ran to yesterday
// still stands while today is not over.
int streak(const QList<DayTally> &days, qint64 today);

// One bar of the history: the day's answers and how many were right, for
// each of the HistoryDays days ending today, the oldest first.
QList<DayTally> lastDays(const QList<DayTally> &days, qint64 today);

} // namespace ProgressFigures
