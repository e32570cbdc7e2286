// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The learner's progress for the tests of the drills that look at other
// things: a keeper with no database part and no file, so that nothing is
// ever read or written; the answers of the runs on screen are held in
// memory, as when the learner has not chosen to keep progress.

#include "store/ProgressKeeper.h"

inline ProgressKeeper &unkeptProgress()
{
    static ProgressKeeper keeper([] { return nullptr; }, QString(), [] { return qint64(0); });
    return keeper;
}
