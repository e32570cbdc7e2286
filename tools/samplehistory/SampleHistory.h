// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ProgressStore.h"

#include <QList>

// A made-up learner who practises most days, meets the kana a row at a
// time, gets each one wrong less often and answers faster as it is drilled,
// now and then takes a hint, and mistakes kana for the ones they resemble.
// The same seed gives the same answers.
namespace SampleHistory {

struct Plan
{
    qint64 endMs = 0;     // the last answer is given shortly before this
    int days = 21;        // the days the history spans, ending on endMs's day
    int answers = 1500;   // about this many in all
    quint32 seed = 46;
};

QList<KeptAnswer> answers(const Plan &plan);

// Keeps the plan's answers in a new database at `file`; false when it
// cannot be made.
bool keep(const Plan &plan, const QString &file);

} // namespace SampleHistory
